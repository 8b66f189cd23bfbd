"""Where the price adviser opens: on a screen too narrow for both windows side by side, where it
covers the main window the least it can, wholly on the screen (the harness's screen, where
whatever place covers all of it, and a wider one, adviser_place_middle, where the place
matters); on a wide screen (adviser_place_wide) beside the main window, covering nothing of it.
The places are the window manager's frames, read with xwininfo and xprop."""

from desktop import check, run

ADVISER_TITLE = "Подбор цены"


def overlap(a, b):
    ax, ay, aw, ah = a
    bx, by, bw, bh = b
    w = min(ax + aw, bx + bw) - max(ax, bx)
    h = min(ay + ah, by + bh) - max(ay, by)
    return w * h if w > 0 and h > 0 else 0


def open_adviser(s):
    """The main window on a fixture season and the adviser opened from it by F9: both frames."""
    _, main = s.open_season("season12.kom", "сезон.kom")
    s.key("F9")
    adviser = s.find_window(ADVISER_TITLE)
    s.settle(0.5)
    return main, main.frame(), adviser.frame()


def on_screen(s, frame):
    x, y, w, h = frame
    return x >= 0 and y >= 0 and x + w <= s.screen[0] and y + h <= s.screen[1]


def test(s):
    main, main_frame, adviser_frame = open_adviser(s)
    check(on_screen(s, adviser_frame), "the adviser %s is not wholly on the %dx%d screen"
          % (adviser_frame, s.screen[0], s.screen[1]))
    _, _, w, h = adviser_frame
    check(w + main_frame[2] > s.screen[0],
          "the screen has room for both side by side: this test is for one that has not")
    covered = overlap(adviser_frame, main_frame)
    # Every place of the adviser's size on the screen, to the pixel: none covers less.
    least = min(overlap((x, y, w, h), main_frame)
                for x in range(0, s.screen[0] - w + 1) for y in range(0, s.screen[1] - h + 1))
    # The program places the frame it knows of, the system's; under Wine the window manager
    # draws a thinner one, and the window could lie that much further out.
    _, _, known_w, known_h = s.layout("Form6")["Form6"]
    slack = abs(known_w - w) * main_frame[3] + abs(known_h - h) * main_frame[2]
    check(covered <= least + slack,
          "the adviser %s covers %d pixels of the main window %s; at best it would cover %d"
          % (adviser_frame, covered, main_frame, least))
    s.key("Escape")
    s.quit_program(main)


def test_wide(s):
    main, main_frame, adviser_frame = open_adviser(s)
    check(on_screen(s, adviser_frame), "the adviser %s is not wholly on the %dx%d screen"
          % (adviser_frame, s.screen[0], s.screen[1]))
    check(overlap(adviser_frame, main_frame) == 0,
          "the adviser %s covers the main window %s on a %dx%d screen"
          % (adviser_frame, main_frame, s.screen[0], s.screen[1]))
    mx, my, mw, mh = main_frame
    ax, ay, aw, ah = adviser_frame
    # Beside it: right against one of its sides, at its height as far as the screen allows.
    check(ax in range(mx + mw, mx + mw + 16) or ax + aw in range(mx - 15, mx + 1),
          "the adviser %s is not beside the main window %s" % (adviser_frame, main_frame))
    check(abs(ay - my) <= 16 or ay + ah >= s.screen[1] - 16,
          "the adviser %s is not at the main window's height %s" % (adviser_frame, main_frame))
    s.key("Escape")
    s.quit_program(main)


if __name__ == "__main__":
    run(test)
