"""«Собрать данные» against the demo site: the opponent dialog opens with the id it keeps, and
what the user types replaces it, so "733" and Enter fetch club 733's pages (not 7330's). A
second collection opens with 733 kept and replaces it the same way."""

import re

from desktop import check, run

DIALOG_TITLE = "Начать сбор данных..."


def requested_clubs(s):
    return [int(m) for m in re.findall(r"cuid=(-?\d+)", s.log_text("demo-site.log"))]


def collect(s, main, typed):
    before = s.windows()
    s.click_control(main, "Button7")  # «Собрать данные»
    dialog = s.find_window(DIALOG_TITLE)
    dialog.activate()
    s.type(typed)
    s.key("Return")
    # The end of the collection says so in a message box, or says what failed.
    done = s.wait_for(lambda: [w for w in s.windows() if w not in before and
                               w != dialog.wid], "the collection's closing message", 20)
    s.x("xdotool", "windowactivate", str(done[0]))
    s.settle()
    s.key("Return")
    s.wait_for(lambda: done[0] not in s.windows(), "the message closed")


def test(s):
    s.demo_site()
    main = s.first_start()

    collect(s, main, "733")
    clubs = requested_clubs(s)
    check(733 in clubs, "no page of club 733 was asked for; the site saw cuid=%s" % clubs)
    check(set(clubs) == {520, 733}, "the site was asked for clubs %s, not only the own 520 "
          "and the typed 733" % sorted(set(clubs)))

    first = len(clubs)
    collect(s, main, "733")
    again = requested_clubs(s)[first:]
    check(733 in again, "the second collection asked for no page of club 733: cuid=%s" % again)
    check(set(again) == {520, 733}, "the second collection asked for clubs %s, not 520 and "
          "the typed 733" % sorted(set(again)))
    s.quit_program(main, unsaved=True)


run(test)
