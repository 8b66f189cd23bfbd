"""«Загрузить» after an edit: the question whether to save comes first («Нет» here), then the open
dialog; the dialog left with Escape changes nothing at all: no second question, no reload, and
the edit is still there, so that «Сохранить» writes it into the season's file."""


from desktop import check, run


def test(s):
    season, main = s.open_season("sample.kom", "сезон.kom")
    s.arrow(main, "UpDown5", up=True)  # the shown match's price, 28 -> 29

    before = s.windows()
    s.click_control(main, "Button3")
    question = s.new_window(before, "the question whether to save the edit")
    s.x("xdotool", "windowactivate", str(question.wid))
    s.settle(0.5)
    buttons = s.buttons(question)
    check(len(buttons) == 3, "the question has %d buttons, not Да / Нет / Отмена" % len(buttons))
    question.click(*buttons[1])
    dialog = s.new_window({**before, question.wid: ""}, "the open dialog after Нет")
    dialog.activate()
    s.settle(0.5)
    s.key("Escape")
    s.wait_for(lambda: dialog.wid not in s.windows(), "the open dialog closed by Escape")
    s.pause(1.0)
    extra = [w for w in s.windows() if w not in before]
    check(not extra, "a window came after the cancelled open dialog: %s" %
          [s.windows()[w] for w in extra])

    main.activate()
    s.click_control(main, "Button5")
    s.wait_for(lambda: s.forecast(season)["matches"][6]["Price"] == 29,
               "the edit saved into the season's file after the cancelled dialog", 10)
    s.quit_program(main)


run(test)
