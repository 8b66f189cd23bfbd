"""Closing the window with edits that are not saved asks «Сохранить изменения в сезоне …?» with
Да / Нет / Отмена, drawn in that order: Отмена (or Escape) keeps the window and the program as they
were, Нет ends the program without saving, Да saves into the season's file (naming it in the save
dialog when the program asks for the file, as its «Сохранить» does) and ends it."""

import os
import shutil

from desktop import Window, check, run


def price_of(s, path):
    return s.forecast(path)["matches"][6]["Price"]


def close_and_ask(s, main):
    """The window manager's close with unsaved edits; the question's window."""
    before = s.windows()
    s.close_main(main)

    def asked():
        if s.program_proc.poll() is not None:
            return "ended"
        return [w for w in s.windows() if w not in before]

    found = s.wait_for(asked, "a question or the program's end", 10)
    check(found != "ended", "the program ended at the close without asking whether to save the "
          "unsaved edits (exit code %s)" % s.program_proc.returncode)
    question = found[0]
    s.x("xdotool", "windowactivate", str(question))
    s.settle(0.5)
    return question


def edited(s, season):
    s.start_program(season)
    main = s.main_window()
    main.activate()
    s.arrow(main, "UpDown5", up=True)  # the shown match's price, 28 -> 29
    return main


def press(s, question, which):
    """Clicks the question's button number WHICH (0 Да, 1 Нет, 2 Отмена, as drawn)."""
    window = Window(s, question)
    buttons = s.buttons(window)
    check(len(buttons) == 3, "the question has %d buttons, not Да / Нет / Отмена" % len(buttons))
    window.click(*buttons[which])


def kept(s, main, question, season, original, memo, how):
    s.wait_for(lambda: question not in s.windows(), "the question closed by " + how)
    s.pause(1.0)
    check(s.program_proc.poll() is None, "the program ended after " + how)
    check(main.visible(), "the main window is gone after " + how)
    check(not os.path.exists(memo), "the program wrote its memo at %s as if it were ending" % how)
    with open(season, "rb") as f:
        check(f.read() == original, "the season's file changed after " + how)


def test(s):
    season = os.path.join(s.work, "сезон.kom")
    shutil.copyfile(os.path.join(s.args.data, "sample.kom"), season)
    with open(season, "rb") as f:
        original = f.read()
    memo = os.path.join(s.work, "tools.dat")
    check(price_of(s, season) == 28, "the fixture's last match is not at 28$")

    main = edited(s, season)
    # Отмена, and Escape as the window's own cancel: nothing ends, nothing is written.
    question = close_and_ask(s, main)
    s.key("Escape")
    kept(s, main, question, season, original, memo, "Escape")
    question = close_and_ask(s, main)
    press(s, question, 2)
    kept(s, main, question, season, original, memo, "Отмена")

    # Нет: the program ends and the file stays as it was.
    question = close_and_ask(s, main)
    press(s, question, 1)
    code = s.program_ended()
    check(code == 0, "after Нет the program did not end with 0: %s" % code)
    with open(season, "rb") as f:
        check(f.read() == original, "the season's file changed although Нет was chosen")
    check(os.path.exists(memo), "no memo after the program ended")

    # Да: the edit is saved into the season's own file. The program's save may ask for the
    # file as its «Сохранить» does; then the user names the season's file and replaces it.
    main = edited(s, season)
    question = close_and_ask(s, main)
    before = s.windows()
    press(s, question, 0)

    def saved_or_asked():
        if s.program_proc.poll() is not None:
            return "ended"
        return [w for w in s.windows() if w not in before and w != question]

    if s.wait_for(saved_or_asked, "the program's end or its save dialog after Да") != "ended":
        dialog = s.new_window(before, "the save dialog")
        dialog.activate()
        s.settle(0.5)
        s.type(os.path.basename(season))
        s.key("Return")
        replace = s.new_window({**before, dialog.wid: ""},
                               "the question whether to replace the season's file")
        s.answer_replace(replace, True)
    code = s.program_ended()
    check(code == 0, "after Да the program did not end with 0: %s" % code)
    check(price_of(s, season) == 29, "after Да the season's file holds the price %s, not the "
          "edited 29" % price_of(s, season))


run(test)
