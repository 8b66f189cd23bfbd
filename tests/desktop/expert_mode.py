"""Expert mode behind an access code set with `zardi-ticket set-access-code`: a wrong code leaves
the window as it was, the right one typed at the next try opens the mode, which shows itself in
the attendance field's hint (the additive estimate in place of "Max. N") from the next price
change on."""

from desktop import Failure, Window, check, run

PASSWORD_TITLE = "Пароль"
CODE = "Зарди-2026"


def tooltip(s, main, name):
    """The attendance field's hint as the user sees it, the pointer resting on the field: the
    tooltip's pixels."""
    s.mouse_away()
    s.pause(1.0)
    before = set(s.all_windows())
    left, top, w, h = s.layout("Edit42")["Edit42"]
    cx, cy, _, _ = main.client()
    s.x("xdotool", "mousemove", str(cx + left + w // 2), str(cy + top + h // 2))
    tip = s.wait_for(lambda: [t for t in s.all_windows() if t not in before],
                     "the attendance field's hint", 10)[0]
    s.settle(0.5)
    x, y, w, h = Window(s, tip).client()
    shot = s.screenshot(name + ".png")
    pixels = s.crop(shot, x, y, w, h, name + ".ppm")
    s.mouse_away()
    s.wait_for(lambda: tip not in s.all_windows(), "the hint gone")
    return pixels


def enter_code(s, main, code):
    """The code typed into the password dialog and OK pressed; whether a message box followed
    (a refused code may say so)."""
    s.click_control(main, "Label5", repeat=2)  # a double click on «Место в Ч»
    dialog = s.find_window(PASSWORD_TITLE)
    dialog.activate()
    before = s.windows()
    s.type(code)
    s.key("Return")
    s.wait_for(lambda: not dialog.visible(), "the password dialog closed")
    try:
        message = s.new_window(before, "a message", 1.5)
    except Failure:
        return False
    message.activate()
    s.key("Return")
    s.wait_for(lambda: message.wid not in s.windows(), "the message closed")
    return True


def test(s):
    code, _, err = s.window_cli("set-access-code", stdin=(CODE + "\n").encode())
    check(code == 0, "set-access-code failed: %s" % err)
    main = s.first_start()
    s.click_control(main, "Button1")  # «Ручной»: «Место в Ч» answers a double click

    locked = tooltip(s, main, "locked")

    enter_code(s, main, "Зарди-2025")
    s.arrow(main, "UpDown5", up=True)
    check(tooltip(s, main, "wrong") == locked,
          "after a wrong code and a price change the attendance hint is not the locked one")

    check(not enter_code(s, main, CODE), "the right code at the second try was answered with "
          "a message box, as a refused one")
    s.arrow(main, "UpDown5", up=True)
    check(tooltip(s, main, "right") != locked,
          "the right code at the second try did not open expert mode: the attendance hint is "
          "still the locked one after a price change")
    s.quit_program(main, unsaved=True)


run(test)
