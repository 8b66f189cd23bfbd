"""The window manager's frames: the windows of a fixed size (the main window, the team dialog,
the opponent dialog) offer no maximize, which would do nothing to them; the price adviser, which
may be resized, does. What a window offers is what openbox lists in its allowed actions."""

from desktop import SETUP_TITLE, check, run

ADVISER_TITLE = "Подбор цены"
OPPONENT_TITLE = "Начать сбор данных..."
MAXIMIZE = "_NET_WM_ACTION_MAXIMIZE_HORZ"


def allowed(s, window):
    return s.x("xprop", "-id", str(window.wid), "_NET_WM_ALLOWED_ACTIONS")


def test(s):
    s.start_program()
    main = s.main_window()
    setup = s.find_window(SETUP_TITLE)
    check(MAXIMIZE not in allowed(s, setup),
          "the team dialog offers maximize: %s" % allowed(s, setup))
    s.click_control(setup, "Form3.Button1")
    s.wait_for(lambda: not setup.visible(), "the team dialog closed")
    main.activate()
    check(MAXIMIZE not in allowed(s, main),
          "the fixed main window offers maximize: %s" % allowed(s, main))

    s.click_control(main, "Button7")
    opponent = s.find_window(OPPONENT_TITLE)
    check(MAXIMIZE not in allowed(s, opponent),
          "the opponent dialog offers maximize: %s" % allowed(s, opponent))
    s.key("Escape")
    s.wait_for(lambda: not opponent.visible(), "the opponent dialog closed")

    main.activate()
    s.key("F9")
    adviser = s.find_window(ADVISER_TITLE)
    check(MAXIMIZE in allowed(s, adviser),
          "the resizable adviser offers no maximize: %s" % allowed(s, adviser))
    s.key("Escape")
    s.wait_for(lambda: not adviser.visible(), "the adviser closed")
    s.quit_program(main)


run(test)
