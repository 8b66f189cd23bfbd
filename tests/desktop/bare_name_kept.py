"""A name typed without ".kom" in the save dialog («Сохранить как…», Qt's own dialog, typed key by
key on the Russian layout) is the season file that name makes: when another season's file has
it, the program asks «Файл "NAME.kom" уже существует. Заменить его?», and «Нет» leaves that file
byte for byte as it was (once it was replaced without a word). The name has neither «д» nor «з»,
which Wine's own dialog does not take."""

import os
import shutil

from desktop import check, run


def test(s):
    season = os.path.join(s.work, "сезон.kom")
    other = os.path.join(s.work, "ротор24.kom")
    shutil.copyfile(os.path.join(s.args.data, "sample.kom"), season)
    shutil.copyfile(os.path.join(s.args.data, "season12.kom"), other)
    with open(season, "rb") as f:
        season_bytes = f.read()
    with open(other, "rb") as f:
        other_bytes = f.read()

    s.start_program(season)
    main = s.main_window()
    main.activate()
    s.arrow(main, "UpDown5", up=True)  # the shown match's price, 28 -> 29

    before = s.windows()
    s.click_control(main, "Button8")
    dialog = s.new_window(before, "the save dialog")
    dialog.activate()
    s.settle(0.5)
    s.type("ротор24")
    s.key("Return")
    question = s.new_window({**before, dialog.wid: ""},
                            "the program's question whether to replace ротор24.kom")
    check(question.name() == "zardi-ticket",
          "the question is titled «%s», not as the program's own boxes" % question.name())
    question.activate()
    buttons = s.buttons(question)
    check(len(buttons) == 2, "the question has %d buttons, not Да / Нет" % len(buttons))
    question.click(*buttons[1])
    s.wait_for(lambda: question.wid not in s.windows() and dialog.wid not in s.windows(),
               "the question and the save dialog closed by Нет")
    s.pause(1.0)
    with open(other, "rb") as f:
        check(f.read() == other_bytes, "«Нет» still wrote over the other season's ротор24.kom")
    with open(season, "rb") as f:
        check(f.read() == season_bytes, "«Нет» wrote the season's own file")
    check(not os.path.exists(os.path.join(s.work, "ротор24")), "a file without .kom was written")
    s.quit_program(main, unsaved=True)


run(test)
