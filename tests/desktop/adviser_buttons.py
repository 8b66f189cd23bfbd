"""The price adviser under a window manager's title bar: its buttons lie inside its window and
on the screen, where the user can see and press them."""

import subprocess

from desktop import SCREEN, check, run

ADVISER_TITLE = "Подбор цены"


def colours_in(s, shot, x, y, w, h):
    out = subprocess.run(["convert", shot, "-crop", "%dx%d+%d+%d" % (w, h, x, y), "+repage",
                          "-format", "%k", "info:"], env=s.env, capture_output=True,
                         check=True, timeout=30)
    return int(out.stdout.decode().strip())


def test(s):
    _, main = s.open_season("season12.kom", "сезон.kom")
    s.key("F9")
    adviser = s.find_window(ADVISER_TITLE)
    s.settle(0.5)
    cx, cy, cw, ch = adviser.client()
    fx, fy, fw, fh = adviser.frame()
    check(fy >= 0 and fx >= 0 and fx + fw <= SCREEN[0] and fy + fh <= SCREEN[1],
          "the adviser's window (%d,%d %dx%d with its frame) is not wholly on the %dx%d screen"
          % (fx, fy, fw, fh, SCREEN[0], SCREEN[1]))
    shot = s.screenshot("adviser.png")
    places = s.layout("Form6.Button1", "Form6.Button2")
    for name, caption in (("Form6.Button1", "Применить константу"),
                          ("Form6.Button2", "Закрыть")):
        left, top, w, h = places[name]
        check(left >= 0 and top >= 0 and left + w <= cw and top + h <= ch,
              "«%s» (%d,%d %dx%d) is not inside the adviser's client area of %dx%d below the "
              "title bar" % (caption, left, top, w, h, cw, ch))
        # Drawn there: a button's face, frame and caption, not one flat colour.
        check(colours_in(s, shot, cx + left, cy + top, w, h) > 4,
              "nothing like a button is drawn where «%s» should be" % caption)

    # Pressed where it is drawn, each does its work: a question before the constant changes,
    # and the window closed.
    before = s.windows()
    s.click_control(adviser, "Form6.Button1")
    question = s.new_window(before, "the question before the constant is applied")
    question.activate()
    s.key("Escape")
    s.wait_for(lambda: question.wid not in s.windows(), "the question closed")
    s.click_control(adviser, "Form6.Button2")
    s.wait_for(lambda: not adviser.visible(), "the adviser closed by «Закрыть»")
    s.quit_program(main)


run(test)
