"""Two programs on one season: this window loads it, another program adds a match and saves it,
then this window steps a price and saves («Сохранить», into the file it loaded). The save asks
«Файл … изменён другой программой после загрузки. Перезаписать?» with Да / Нет: Нет leaves the
other program's season in the file, Да (at the next save) writes this window's."""

import os
import shutil

from desktop import check, run


def matches(s, path):
    return len(s.forecast(path)["matches"])


def save_over(s, main):
    """«Сохранить», which writes the season's own file at once; the windows before the program's
    own question comes."""
    before = s.windows()
    s.click_control(main, "Button5")
    return before


def test(s):
    name = "сезон.kom"
    season = os.path.join(s.work, name)
    shutil.copyfile(os.path.join(s.args.data, "sample.kom"), season)
    check(matches(s, season) == 7, "the fixture does not hold 7 matches")

    s.start_program(season)
    main = s.main_window()
    main.activate()

    # The other program: the same season loaded, a match added, saved over the file.
    other = os.path.join(s.root, "other.scn")
    with open(other, "w", encoding="utf-8") as f:
        f.write("answer open %s\nclick Button3\nclick Button4\nclick Button5\n"
                "expect Label45.Caption \"8\"\n" % season)
    code, out, err = s.cli("script", other)
    check(code == 0, "the other program's scenario failed: %s%s" % (out, err))
    theirs = open(season, "rb").read()
    check(matches(s, season) == 8, "the other program did not save its 8 matches")

    s.arrow(main, "UpDown5", up=True)
    before = save_over(s, main)
    question = s.new_window(before, "the question whether to overwrite the changed file")
    question.activate()
    buttons = s.buttons(question)
    check(len(buttons) == 2, "the question has %d buttons, not Да / Нет" % len(buttons))
    question.click(*buttons[1])
    s.wait_for(lambda: question.wid not in s.windows(), "the question closed by Нет")
    s.settle(0.5)
    check(open(season, "rb").read() == theirs,
          "Нет still wrote over the season the other program saved")

    before = save_over(s, main)
    question = s.new_window(before, "the question again at the next save")
    question.activate()
    question.click(*s.buttons(question)[0])
    s.wait_for(lambda: matches(s, season) == 7, "this window's season saved after Да")
    check(s.forecast(season)["matches"][6]["Price"] == 29,
          "the saved season does not hold this window's price step")
    s.quit_program(main)


run(test)
