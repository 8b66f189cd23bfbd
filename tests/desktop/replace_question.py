"""Qt's own dialogs speak the window's language: saving over an existing season («Сохранить
как…», which always asks for the file) asks whether to replace it, and the Russian answer «Да»
(Alt+Д, its mnemonic only in the Russian text) replaces the file, while «Нет» (Alt+Н) keeps it.
The Windows program's dialogs are the system's, in the system's language: under Wine the same
answers are given in its words."""

from desktop import check, run


def save_over(s, main, name, answer):
    before = s.windows()
    s.click_control(main, "Button8")
    dialog = s.new_window(before, "the save dialog")
    # The system's dialog under Wine speaks the system's language, not the window's.
    if not s.args.wine:
        check(dialog.name() == "Сохранить как",
              "the save dialog is titled «%s», not in Russian" % dialog.name())
    dialog.activate()
    s.settle(0.5)
    s.type(name)
    s.key("Return")
    question = s.new_window({**before, dialog.wid: ""}, "the question whether to replace " + name)
    s.answer_replace(question, answer)
    s.wait_for(lambda: question.wid not in s.windows(), "the question answered")
    return dialog


def test(s):
    season, main = s.open_season("sample.kom", "сезон.kom")
    s.arrow(main, "UpDown5", up=True)  # the shown match's price, 28 -> 29

    dialog = save_over(s, main, "сезон.kom", False)
    # Нет goes back to the file dialog, which the user then leaves.
    dialog.activate()
    s.key("Escape")
    s.wait_for(lambda: dialog.wid not in s.windows(), "the save dialog closed")
    check(s.forecast(season)["matches"][6]["Price"] == 28, "«Нет» replaced the file")

    save_over(s, main, "сезон.kom", True)
    s.wait_for(lambda: s.forecast(season)["matches"][6]["Price"] == 29,
               "the file replaced by «Да», with the price 29", 10)
    s.quit_program(main)


run(test)
