"""A new match's opponent, typed in by hand, is still the new match's after a look at the match
before it: «Добавить», the name typed, the match selector down and up again."""

import os

from desktop import check, run


def opponent_of_new_match(s, path):
    season = s.forecast(path)
    check(season["header"]["MatchCount"] == 8,
          "%s holds %d matches, not the 7 loaded and the one added" %
          (os.path.basename(path), season["header"]["MatchCount"]))
    return season["matches"][7]["OpponentName"]


def test(s):
    season, main = s.open_season("sample.kom", "сезон.kom")
    s.click_control(main, "Button1")  # «Ручной»: the opponent's name is typed in
    s.click_control(main, "Button4")  # «Добавить»
    s.replace_text(main, "Edit4", "Ротор")
    s.click_control(main, "Edit6")  # the name's field is left, as the user moves on

    # (Names without «д»: Wine's own file dialog ends the program at that letter, under Wine's
    # OpenType shaping of its dialog font.)
    before = s.save_as(main, "сначала.kom")
    check(opponent_of_new_match(s, before) == "Ротор",
          "the typed name did not reach the new match: %r" % opponent_of_new_match(s, before))

    s.arrow(main, "UpDown6", up=False)
    s.arrow(main, "UpDown6", up=True)
    after = s.save_as(main, "потом.kom")
    name = opponent_of_new_match(s, after)
    check(name == "Ротор", "after a look at match 7 the new match's opponent is %r, not the "
          "typed «Ротор»" % name)
    s.quit_program(main)


run(test)
