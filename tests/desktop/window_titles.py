"""The dialogs show their whole titles: the team dialog's and the opponent dialog's title bars,
as the window manager draws them, hold the same letters as the title drawn on a window wide
enough for it (the main window, given the dialog's title for the while). A title the window
manager had to shorten ("Заполн...нные...") has other letters. Letters are the pixels of the
active title's text colour (white in openbox's theme, where the buttons' marks are a shade
darker), compared from where they start."""

from desktop import MAIN_TITLE, SETUP_TITLE, check, run

OPPONENT_TITLE = "Начать сбор данных..."


def title_letters(s, window, name):
    """The letters of the window's title bar as it is drawn while the window is active: the set of
    its white pixels, counted from the leftmost and topmost of them."""
    window.activate()
    s.mouse_away()
    s.settle(0.5)
    x, y, w, _ = window.frame()
    _, cy, _, _ = window.client()
    pixels = s.crop(s.screenshot(name + ".png"), x, y, w, cy - y, name + ".ppm")
    _, size, _, data = pixels.split(b"\n", 3)
    width, height = (int(v) for v in size.split())
    white = {(i % width, i // width) for i in range(width * height)
             if data[3 * i:3 * i + 3] == b"\xff\xff\xff"}
    check(white, "no letters in the title bar of «%s»" % name)
    left = min(p[0] for p in white)
    top = min(p[1] for p in white)
    return {(px - left, py - top) for px, py in white}


def rename(s, window, title):
    """Gives the window another title, as the window manager reads it (UTF-8)."""
    s.x("xprop", "-id", str(window.wid), "-f", "_NET_WM_NAME", "8u", "-set", "_NET_WM_NAME",
        title)
    s.wait_for(lambda: window.name() == title, "the window titled «%s»" % title)


def drawn_in_full(s, main, title, name):
    """The letters of TITLE on the main window, which is wide enough for it."""
    rename(s, main, title)
    letters = title_letters(s, main, name)
    rename(s, main, MAIN_TITLE)
    return letters


def test(s):
    s.start_program()
    main = s.main_window()
    setup = s.find_window(SETUP_TITLE)
    shown = title_letters(s, setup, "team-dialog")
    s.click_control(setup, "Form3.Button1")
    s.wait_for(lambda: not setup.visible(), "the team dialog closed")
    check(shown == drawn_in_full(s, main, SETUP_TITLE, "team-title"),
          "the team dialog (%d pixels wide) does not show its whole title «%s»"
          % (setup.frame()[2], SETUP_TITLE))

    main.activate()
    s.click_control(main, "Button7")
    opponent = s.find_window(OPPONENT_TITLE)
    shown = title_letters(s, opponent, "opponent-dialog")
    width = opponent.frame()[2]
    s.key("Escape")
    s.wait_for(lambda: not opponent.visible(), "the opponent dialog closed")
    check(shown == drawn_in_full(s, main, OPPONENT_TITLE, "opponent-title"),
          "the opponent dialog (%d pixels wide) does not show its whole title «%s»"
          % (width, OPPONENT_TITLE))
    s.quit_program(main)


if __name__ == "__main__":
    run(test)
