"""A first start in an empty folder: the team dialog's Ok, manual input, one match typed in by
hand, saved; after a restart the program shows and stores exactly that season again."""

import os

from desktop import SETUP_TITLE, Failure, check, run



def test(s):
    main = s.first_start()

    main.activate()
    s.click_control(main, "Button1")  # «Ручной»
    typed = [("Edit5", "95,5"), ("Edit7", "20,1"), ("Edit4", "Ротор-2"), ("Edit6", "101,25"),
             ("Edit8", "30,2"), ("Edit9", "88,4"), ("Edit16", "25"), ("Edit42", "21000"),
             ("Edit19", "2500")]
    for edit, text in typed:
        s.replace_text(main, edit, text)
    for _ in range(3):
        s.arrow(main, "UpDown5", up=True)

    first = s.save_as(main, "сезон.kom")
    with open(first, "rb") as f:
        saved = f.read()
    stored = s.forecast(first)
    check(stored["header"]["MatchCount"] == 1, "match count %s" % stored["header"]["MatchCount"])
    m = stored["matches"][0]
    want = {"OpponentName": "Ротор-2", "OwnSS14": 95.5, "OwnSZ17": 20.1, "OpponentSS14": 101.25,
            "OpponentSZ17": 30.2, "LeagueSS14": 88.4, "Stadium": 25, "Attendance": 21000,
            "Price": 13}
    for field, value in want.items():
        check(m[field] == value, "the saved match's %s is %r, typed %r" % (field, m[field], value))
    check(m["Forecast"] > 0, "the typed match has no forecast: %r" % m["Forecast"])
    check(stored["header"]["Constant"] == 2500, "constant %s" % stored["header"]["Constant"])

    s.quit_program(main)
    check(os.path.exists(os.path.join(s.work, "tools.dat")), "no memo tools.dat was written")

    # The next start finds the season through the memo and shows it; saved again, it is the
    # same file byte for byte, so every shown value went back unchanged.
    s.start_program()
    main = s.main_window()
    s.pause(1.0)
    check(SETUP_TITLE not in s.windows().values(),
          "the team dialog came again although the season was remembered")
    main.activate()
    again = s.save_as(main, "после.kom")
    with open(again, "rb") as f:
        resaved = f.read()
    if resaved != saved:
        diff = [i for i in range(min(len(saved), len(resaved))) if saved[i] != resaved[i]]
        raise Failure("the season saved after the restart differs from the one before it "
                      "(%d and %d bytes, first differences at %s)" % (len(saved), len(resaved),
                                                                      diff[:8]))
    check(s.forecast(again) == stored, "the forecast after the restart differs")
    s.quit_program(main)


run(test)
