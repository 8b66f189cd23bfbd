"""The windows that can be resized, the price adviser and the report viewer, open wholly on the
screen; made smaller than their content by the window manager, they show scroll bars, which,
pressed where the user presses them, bring the content's far corner into view; grown back, the
window is as it was, without bars. What is seen is compared in screenshots: the far corner of
the window at its full size is nowhere in the small window before it is scrolled, and there
after."""

from desktop import check, run

ADVISER_TITLE = "Подбор цены"
VIEWER_TITLE = "Домашние матчи команды..."
SMALL = (420, 300)
# A window at its full size may be a few pixels larger than its content reaches (a frame thinner
# than the layout's): the far corner is taken this far inside.
EDGE = 6


class Pixels:
    """A part of a screenshot: the client area of a window."""

    def __init__(self, s, window, name):
        x, y, w, h = window.client()
        data = s.crop(s.screenshot(name + ".png"), x, y, w, h, name + ".ppm")
        header, size, _, self.data = data.split(b"\n", 3)
        check(header == b"P6", "an unreadable screenshot")
        self.w, self.h = (int(v) for v in size.split())

    def row(self, x, y, w):
        start = (y * self.w + x) * 3
        return self.data[start:start + w * 3]

    def patch(self, x, y, w, h):
        return [self.row(x, y + i, w) for i in range(h)]

    def finds(self, patch):
        """Whether the patch (rows of pixels) is anywhere in here: a few rows of it exactly, the
        rest but for a pixel in a hundred (a button's corner may be drawn a shade otherwise
        where the window was painted in parts)."""
        width = len(patch[0]) // 3
        tried = set()
        for k in (0, len(patch) // 3, 2 * len(patch) // 3):
            for y in range(k, self.h - len(patch) + k + 1):
                line = self.row(0, y, self.w)
                at = line.find(patch[k])
                while at >= 0:
                    place = (at // 3, y - k)
                    if at % 3 == 0 and place not in tried:
                        tried.add(place)
                        seen = self.patch(place[0], place[1], width, len(patch))
                        if differing(seen, patch) * 100 <= width * len(patch):
                            return True
                    at = line.find(patch[k], at + 1)
        return False


def differing(a, b):
    """How many pixels differ between two equal-sized lists of rows."""
    count = 0
    for ra, rb in zip(a, b):
        if ra != rb:
            count += sum(1 for i in range(0, len(ra), 3) if ra[i:i + 3] != rb[i:i + 3])
    return count


def far_corner(full):
    """The content's bottom right corner at the full size, inside the window's edges."""
    w, h = 300, 150
    patch = full.patch(full.w - EDGE - w, full.h - EDGE - h, w, h)
    check(len(set(b"".join(patch)[i:i + 3] for i in range(0, w * h * 3, 3))) > 1,
          "the window's far corner is one flat colour: nothing to find it by")
    return patch


def shrink_and_scroll(s, window, name):
    x, y, w, h = window.frame()
    check(x >= 0 and y >= 0 and x + w <= s.screen[0] and y + h <= s.screen[1],
          "the %s (%d,%d %dx%d with its frame) is not wholly on the %dx%d screen"
          % (name, x, y, w, h, s.screen[0], s.screen[1]))
    s.mouse_away()
    s.settle(0.5)
    full = Pixels(s, window, name + "-full")
    corner = far_corner(full)

    s.x("xdotool", "windowsize", str(window.wid), str(SMALL[0]), str(SMALL[1]))
    s.wait_for(lambda: window.client()[2:] == SMALL, "the %s made %dx%d" % ((name,) + SMALL))
    s.settle()
    s.mouse_away()
    s.settle(0.5)
    small = Pixels(s, window, name + "-small")
    check(not small.finds(corner), "the %s's far corner shows before it is scrolled" % name)
    # The vertical bar along the right edge, the horizontal one along the bottom: pressed near
    # their ends (before the arrows) until they go no further.
    w, h = SMALL
    window.click(w - 6, h - 45, repeat=8)
    window.click(w - 45, h - 6, repeat=8)
    s.mouse_away()
    s.settle(0.5)
    scrolled = Pixels(s, window, name + "-scrolled")
    check(scrolled.finds(corner),
          "the %s's far corner was not brought into view by its scroll bars" % name)

    s.x("xdotool", "windowsize", str(window.wid), str(full.w), str(full.h))
    s.wait_for(lambda: window.client()[2:] == (full.w, full.h), "the %s grown back" % name)
    s.settle()
    s.mouse_away()
    s.settle(0.5)
    again = Pixels(s, window, name + "-again")
    rows = lambda p: [p.row(0, y, p.w) for y in range(p.h)]
    # A bar left would differ in some thousands of pixels, content still scrolled in most.
    check(differing(rows(again), rows(full)) * 1000 <= full.w * full.h,
          "grown back, the %s does not show what it showed at first (bars left, or the content "
          "still scrolled)" % name)


def test(s):
    _, main = s.open_season("season12.kom", "сезон.kom")
    s.key("F9")
    adviser = s.find_window(ADVISER_TITLE)
    s.settle(0.5)
    shrink_and_scroll(s, adviser, "adviser")
    adviser.activate()
    s.key("Escape")
    s.wait_for(lambda: not adviser.visible(), "the adviser closed")

    main.activate()
    s.click_control(main, "Button2")
    viewer = s.find_window(VIEWER_TITLE)
    s.settle(0.5)
    shrink_and_scroll(s, viewer, "report viewer")
    s.quit_program(main)


run(test)
