"""The real-window tests' harness: the built program on a display of its own (Xvfb, with openbox
managing the windows and the Russian keyboard layout set), driven key by key and click by click
with xdotool, its outcome read from the files it writes, the demo site's request log or a
screenshot.

Every test runs in a temporary folder of its own with its own settings file, HOME and XDG
folders; whatever it starts is ended on every path (a failure, the time-out, a signal), and the
folder goes with it. Children also die with the harness itself, should CTest kill it outright.

A test file is a function of a Session:

    from desktop import run, Session
    def test(s: Session): ...
    run(test)
"""

import argparse
import ctypes
import json
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import traceback

# Generous for a loaded machine; CTest's own time-out is above it, so that this one, which
# cleans up, comes first.
DEFAULT_TIMEOUT_SECONDS = 90
# The screen a test has unless it asks for another (run(test, screen=...)).
SCREEN = (1024, 768)
MAIN_TITLE = "ЗАРДИ - вычисление цены билета."
SETUP_TITLE = "Заполните данные..."

_PR_SET_PDEATHSIG = 1
_libc = ctypes.CDLL(None, use_errno=True)


def _die_with_parent():
    _libc.prctl(_PR_SET_PDEATHSIG, signal.SIGKILL)
    # Its own process group, so that ending it ends what it started too.
    os.setpgrp()


# How long the processes taking part in a click or a key must all have rested before the test
# counts its effect as done: well above the few milliseconds between a program's wake-ups while
# it works, well below a caret's blink.
QUIET_SECONDS = 0.08
# What the ru layout has on its keys besides the Cyrillic letters.
_ON_RU_KEYS = set("0123456789 .,-_=+!\"%:;?*()\\/\n")


def _activity(pids):
    """The context switches of every thread of PIDS so far (a thread that woke has one more), and
    whether one of them is running or waiting for a processor now: a thread that computes for a
    while on a free core switches no more than one that sleeps, and on a loaded machine a thread
    that has work may wait its turn longer than the quiet time."""
    total, running = 0, False
    for pid in pids:
        try:
            tasks = os.listdir("/proc/%d/task" % pid)
        except OSError:
            continue
        for task in tasks:
            try:
                with open("/proc/%d/task/%s/status" % (pid, task)) as f:
                    for line in f:
                        if line.startswith("State:"):
                            running = running or line.split()[1] == "R"
                        elif line.startswith(("voluntary_ctxt_switches:",
                                              "nonvoluntary_ctxt_switches:")):
                            total += int(line.split()[1])
            except (OSError, ValueError, IndexError):
                continue
    return total, running


def _switches(pids):
    """The context switches of every thread of PIDS so far."""
    return _activity(pids)[0]


def _has_prefix(pid, prefix):
    """Whether process PID runs with WINEPREFIX=PREFIX."""
    try:
        with open("/proc/%d/environ" % pid, "rb") as f:
            return b"WINEPREFIX=" + prefix in f.read().split(b"\0")
    except OSError:
        return False


class Failure(Exception):
    """What the program did differs from what it must do."""


class TimedOut(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


class Window:
    def __init__(self, session, wid):
        self.s = session
        self.wid = wid

    def client(self):
        """The client area's absolute place and size: (x, y, width, height)."""
        # xdotool's own geometry counts the frame twice under a reparenting window manager.
        out = self.s.x("xwininfo", "-id", str(self.wid))
        values = []
        for key in ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height"):
            m = re.search(r"^\s*" + key + r":\s*(-?\d+)", out, re.M)
            check(m is not None, "xwininfo says nothing of %s:\n%s" % (key, out))
            values.append(int(m.group(1)))
        return tuple(values)

    def frame(self):
        """The window's place with the window manager's frame: (x, y, width, height)."""
        x, y, w, h = self.client()
        out = self.s.x("xprop", "-id", str(self.wid), "_NET_FRAME_EXTENTS")
        m = re.search(r"=\s*(\d+),\s*(\d+),\s*(\d+),\s*(\d+)", out)
        check(m is not None, "the window manager gave the window no frame: %s" % out)
        left, right, top, bottom = (int(v) for v in m.groups())
        return x - left, y - top, w + left + right, h + top + bottom

    def name(self):
        return self.s.x("xdotool", "getwindowname", str(self.wid)).rstrip("\n")

    def activate(self):
        self.s.x("xdotool", "windowactivate", str(self.wid))
        self.s.settle()

    def click(self, x, y, button=1, repeat=1):
        """Clicks at (x, y) of the client area."""
        cx, cy, _, _ = self.client()
        self.s.x("xdotool", "mousemove", str(cx + x), str(cy + y))
        self.s.x("xdotool", "click", "--repeat", str(repeat), "--delay", "120", str(button))
        self.s.settle()

    def visible(self):
        out = self.s.x("xwininfo", "-id", str(self.wid), check=False)
        return "IsViewable" in out


class Session:
    def __init__(self, args, screen=SCREEN):
        self.args = args
        self.screen = screen
        self.root = tempfile.mkdtemp(prefix="zardi-desktop-")
        self.procs = []
        self.peers = set()
        self.display = None
        self.env = self._environment()
        self.work = os.path.join(self.root, "run")
        os.mkdir(self.work)
        self.program_proc = None
        self._layout = {}

    # --- the environment: a home, settings and a display of the test's own
    def _environment(self):
        env = {k: v for k, v in os.environ.items()
               if k in ("PATH", "ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS", "WINEPREFIX",
                        # where the caller keeps the temporary files (Wine's server folder)
                        "TMPDIR")}
        home = os.path.join(self.root, "home")
        for sub in ("", ".config", ".local/share", ".cache", "runtime"):
            os.makedirs(os.path.join(home, sub), exist_ok=True)
        os.chmod(os.path.join(home, "runtime"), 0o700)
        env.update({
            "HOME": home,
            "XDG_CONFIG_HOME": os.path.join(home, ".config"),
            "XDG_DATA_HOME": os.path.join(home, ".local/share"),
            "XDG_CACHE_HOME": os.path.join(home, ".cache"),
            "XDG_RUNTIME_DIR": os.path.join(home, "runtime"),
            "ZARDI_TICKET_SETTINGS": os.path.join(self.root, "zardi-ticket.ini"),
            # The locale the program meets on most desktops without a Russian one; it counts as
            # Russian for numbers and for Qt's own texts.
            "LANG": "C.UTF-8",
            "QT_QPA_PLATFORM": "xcb",
        })
        if self.args.wine:
            # As scripts/wine-env.sh: a start Wine itself could not lay out says so.
            env.update({"WINEDEBUG": "-all,err+virtual",
                        "WINEDLLOVERRIDES": "mscoree=;mshtml=;winemenubuilder.exe=d"})
        # The toolkit's libraries (fontconfig, xcb) keep caches to the end; the program's own
        # leaks are the sanitizer suites' business, not this display's.
        asan = env.get("ASAN_OPTIONS", "")
        env["ASAN_OPTIONS"] = (asan + ":" if asan else "") + "detect_leaks=0"
        return env

    def start_display(self):
        read_end, write_end = os.pipe()
        xvfb = self.spawn(["Xvfb", "-displayfd", str(write_end), "-screen", "0",
                           "%dx%dx24" % self.screen, "-nolisten", "tcp", "-noreset"],
                          pass_fds=(write_end,), log="xvfb.log")
        os.close(write_end)
        number = b""
        with os.fdopen(read_end, "rb") as pipe:
            # Xvfb writes the number it found free once it listens.
            while not number.endswith(b"\n"):
                chunk = pipe.read(1)
                if not chunk:
                    break
                number += chunk
        check(number.strip().isdigit(), "Xvfb did not start: %s" % self.log_text("xvfb.log"))
        self.display = ":" + number.decode().strip()
        self.env["DISPLAY"] = self.display
        check(xvfb.poll() is None, "Xvfb ended at once")
        self.spawn(["openbox", "--sm-disable"], log="openbox.log")
        self.wait_for(lambda: "_NET_SUPPORTING_WM_CHECK(WINDOW)" in
                      self.x("xprop", "-root", "_NET_SUPPORTING_WM_CHECK", check=False),
                      "openbox managing the display", 15)
        self.x("setxkbmap", "ru")

    # --- processes
    def spawn(self, argv, cwd=None, log=None, stdin=None, pass_fds=(), takes_part=True):
        """Starts a process of the test's; one that TAKES_PART in what an input sets going is
        waited for by settle(), a peer that polls on its own (the demo site) is not."""
        out = open(os.path.join(self.root, log), "ab") if log else subprocess.DEVNULL
        proc = subprocess.Popen(argv, cwd=cwd or self.root, env=self.env, stdout=out,
                                stderr=subprocess.STDOUT, stdin=stdin or subprocess.DEVNULL,
                                pass_fds=pass_fds, preexec_fn=_die_with_parent)
        if log:
            out.close()
        self.procs.append(proc)
        if not takes_part:
            self.peers.add(proc.pid)
        return proc

    def x(self, *argv, check=True):
        """An X client tool on the test's display; its standard output."""
        try:
            r = subprocess.run(list(argv), env=self.env, capture_output=True, timeout=15)
        except subprocess.TimeoutExpired:
            raise Failure("%s did not end" % " ".join(argv))
        if check and r.returncode != 0:
            raise Failure("%s failed (%d): %s" % (" ".join(argv), r.returncode,
                                                   r.stderr.decode(errors="replace")))
        return r.stdout.decode(errors="replace")

    def window_program(self):
        """The argv that starts the window program: the Windows program under Wine when given,
        else the Linux one. The command line and the layout stay the Linux program's, which has
        the same forms."""
        return ["wine", self.args.wine] if self.args.wine else [self.args.program]

    def _command(self, program, argv, stdin):
        r = subprocess.run(program + list(argv), env=self.env, cwd=self.root,
                           input=stdin, capture_output=True, timeout=60)
        return r.returncode, r.stdout.decode(), r.stderr.decode()

    def cli(self, *argv, stdin=None):
        """The window-free command line; (exit code, standard output, standard error)."""
        return self._command([self.args.program], argv, stdin)

    def window_cli(self, *argv, stdin=None):
        """The window program's own command line (the Windows program's under Wine, which
        stores an access code in the one form it checks); as cli()."""
        return self._command(self.window_program(), argv, stdin)

    def forecast(self, path):
        code, out, err = self.cli("forecast", path, "--json")
        check(code == 0, "forecast %s failed: %s" % (path, err))
        return json.loads(out)

    def start_program(self, *args):
        check(self.program_proc is None or self.program_proc.poll() is not None,
              "the program runs already")
        self.program_proc = self.spawn(self.window_program() + list(args), cwd=self.work,
                                       log="program.log")
        return self.program_proc

    def open_season(self, fixture, name):
        """A copy of the fixture season FIXTURE (of --data) in the program's folder as NAME, the
        program started on it; (the copy's path, the main window, active)."""
        season = os.path.join(self.work, name)
        shutil.copyfile(os.path.join(self.args.data, fixture), season)
        self.start_program(season)
        main = self.main_window()
        main.activate()
        return season, main

    def program_ended(self, timeout=15):
        """Waits for the program to end; its exit code, or None if it still runs."""
        try:
            return self.program_proc.wait(timeout)
        except subprocess.TimeoutExpired:
            return None

    def log_text(self, name):
        path = os.path.join(self.root, name)
        if not os.path.exists(path):
            return ""
        with open(path, encoding="utf-8", errors="replace") as f:
            return f.read()

    def demo_site(self):
        """Starts the demo site with a line per request in demo-site.log; writes its address
        into the settings file."""
        port_file = os.path.join(self.root, "site.port")
        self.spawn([self.args.demo_site, "--pages", self.args.pages, "--port-file", port_file],
                   log="demo-site.log", takes_part=False)
        self.wait_for(lambda: os.path.exists(port_file) and os.path.getsize(port_file) > 0,
                      "the demo site listening", 15)
        with open(port_file) as f:
            address = "http://127.0.0.1:" + f.read().strip()
        self.write_settings("[site]\naddress=%s\ntimeout=10\n" % address)
        return address

    def write_settings(self, text):
        with open(self.env["ZARDI_TICKET_SETTINGS"], "a", encoding="utf-8") as f:
            f.write(text)

    # --- waiting
    def wait_for(self, condition, what, timeout=10.0):
        end = time.monotonic() + timeout
        while True:
            value = condition()
            if value:
                return value
            if time.monotonic() > end:
                raise Failure("gave up waiting for " + what)
            time.sleep(0.1)

    def settle(self, seconds=2.0):
        """Waits until what a click or a key set going (a handler, a repaint, the window
        manager's part) is done: X has no "idle" to ask for, so the test watches the processes
        that take part, the program with its children, Wine's servers, the display and the
        window manager, until none of their threads has woken for QUIET_SECONDS. A process that
        never rests (a busy loop) is waited for SECONDS at most."""
        start = time.monotonic()
        pids = self._taking_part()
        last = _switches(pids)
        quiet_since = start
        while True:
            time.sleep(0.02)
            now = time.monotonic()
            count, running = _activity(pids)
            if count != last or running:
                last, quiet_since = count, now
            elif now - quiet_since >= QUIET_SECONDS:
                return
            if now - start >= seconds:
                if os.environ.get("ZARDI_DESKTOP_DEBUG"):
                    a = {p: _switches({p}) for p in pids}
                    time.sleep(0.2)
                    busy = [(p, open("/proc/%d/comm" % p).read().strip(), _switches({p}) - a[p])
                            for p in pids if os.path.exists("/proc/%d" % p)]
                    print("settle: no rest within %.1f s: %s" % (seconds, busy), file=sys.stderr)
                return

    def pause(self, seconds):
        """Lets SECONDS pass: for what must not happen within them (the program must not end,
        a window must not come) or for a timer of the toolkit's (a hint's going), which no
        process's rest tells."""
        time.sleep(seconds)

    def _taking_part(self):
        """The processes that take part in an input's effect."""
        pids = {p.pid for p in self.procs if p.poll() is None and p.pid not in self.peers}
        prefix = self.env.get("WINEPREFIX", "").encode()
        parents = {}
        names = {}
        for entry in os.listdir("/proc"):
            if not entry.isdigit():
                continue
            try:
                with open("/proc/%s/stat" % entry, "rb") as f:
                    stat = f.read().decode(errors="replace")
            except OSError:
                continue
            # "pid (comm) state ppid ...": the name may hold blanks and parentheses.
            name = stat[stat.find("(") + 1:stat.rfind(")")]
            rest = stat[stat.rfind(")") + 2:].split()
            parents[int(entry)] = int(rest[1])
            names[int(entry)] = name
        # Wine's own processes of the test's prefix, which are no children of the program's.
        for pid, name in names.items():
            if self.args.wine and name in ("wineserver", "explorer.exe", "services.exe") and \
                    _has_prefix(pid, prefix):
                pids.add(pid)
        grown = True
        while grown:
            grown = False
            for pid, parent in parents.items():
                if parent in pids and pid not in pids:
                    pids.add(pid)
                    grown = True
        return pids

    # --- windows
    def all_windows(self):
        """Every shown X window of the program, the titled ones and the untitled (a tooltip,
        Qt's helper windows)."""
        if self.program_proc is None or self.program_proc.poll() is not None:
            return []
        out = self.x("xdotool", "search", "--onlyvisible", "--pid", str(self.program_proc.pid),
                     ".*", check=False)
        return [int(w) for w in out.split()]

    def windows(self):
        """The program's shown windows with a title: {id: title}."""
        named = {}
        for wid in self.all_windows():
            title = self.x("xdotool", "getwindowname", str(wid), check=False).rstrip("\n")
            if title:
                named[wid] = title
        return named

    def find_window(self, title, timeout=10.0):
        """The program's shown window whose title is exactly TITLE."""
        def look():
            for wid, name in self.windows().items():
                if name == title:
                    return Window(self, wid)
            return None
        return self.wait_for(look, "a window titled «%s»" % title, timeout)

    def new_window(self, before, what, timeout=10.0):
        """A titled window that was not among BEFORE (a windows() of earlier)."""
        found = self.wait_for(lambda: [w for w in self.windows() if w not in before], what,
                              timeout)
        return Window(self, found[0])

    def main_window(self, timeout=15.0):
        """The main window, whose caption is MAIN_TITLE alone or behind the season file's name
        ("сезон.kom — ЗАРДИ - …", "*Новый сезон — ЗАРДИ - …")."""
        def look():
            for wid, name in self.windows().items():
                if name == MAIN_TITLE or name.endswith(" — " + MAIN_TITLE):
                    return Window(self, wid)
            return None
        return self.wait_for(look, "the main window", timeout)

    def key(self, *keys):
        self.x("xdotool", "key", "--delay", "60", *keys)
        self.settle()

    def type(self, text):
        """Key by key, as a user types, each sign from a layout that has it on a key: the ru
        layout's Cyrillic letters, digits and common signs, the us layout for the Latin rest. A
        sign its layout lacks xdotool binds to a spare key for a moment, and a program that reads
        the key after the binding has gone (one busy for a while) gets another sign or none."""
        runs = []
        for sign in text:
            latin = sign.isascii() and sign not in _ON_RU_KEYS
            if runs and runs[-1][0] == latin:
                runs[-1][1].append(sign)
            else:
                runs.append((latin, [sign]))
        for latin, signs in runs:
            if latin:
                self.x("setxkbmap", "us")
            self.x("xdotool", "type", "--delay", "60", "".join(signs))
            # What was typed is read before the layout changes under it.
            self.settle()
            if latin:
                self.x("setxkbmap", "ru")
        self.settle()

    def mouse_away(self):
        self.x("xdotool", "mousemove", str(self.screen[0] - 1), str(self.screen[1] - 1))

    def screenshot(self, name):
        path = os.path.join(self.root, name)
        self.x("import", "-window", "root", path)
        return path

    def crop(self, shot, x, y, w, h, name):
        """A part of a screenshot as its pixels (PPM bytes), for comparing."""
        path = os.path.join(self.root, name)
        subprocess.run(["convert", shot, "-crop", "%dx%d+%d+%d" % (w, h, x, y), "+repage",
                        "ppm:" + path], check=True, env=self.env, timeout=30)
        with open(path, "rb") as f:
            return f.read()

    def buttons(self, window):
        """The push buttons drawn in the lowest row of buttons of WINDOW (a message box, whose
        buttons Qt lays out itself), left to right, as their centres in its client area. A
        button's frame is a line across it that differs from the window's background."""
        x, y, w, h = window.client()
        pixels = self.crop(self.screenshot("buttons.png"), x, y, w, h, "buttons.ppm")
        header, rest = pixels.split(b"\n", 1)
        size, rest = rest.split(b"\n", 1)
        _, data = rest.split(b"\n", 1)
        width, height = (int(v) for v in size.split())
        check(header == b"P6" and width == w and height == h, "an unreadable screenshot")

        def at(px, py):
            i = (py * width + px) * 3
            return data[i:i + 3]

        def spans(py):
            # The runs of that row which are not the background, wide enough for a button.
            background = at(1, py)
            runs, start = [], None
            for px in range(width + 1):
                inside = px < width and at(px, py) != background
                if inside and start is None:
                    start = px
                elif not inside and start is not None:
                    if px - start >= 30:
                        runs.append((start, px - 1))
                    start = None
            return runs

        bottom = next((py for py in range(height - 2, 0, -1) if spans(py)), None)
        check(bottom is not None, "no button is drawn in the window")
        edges = spans(bottom)
        top = bottom - 1
        while top > 0 and spans(top) == edges:
            top -= 1  # a frame's bottom edge may be more than one line
        while top > 0 and spans(top) != edges:
            top -= 1
        check(top > 0, "no button's top edge is drawn above its bottom edge")
        return [((a + b) // 2, (top + bottom) // 2) for a, b in edges]

    # --- where the controls are: asked of the program itself, headless
    def layout(self, *controls):
        """{control: (left, top, width, height)} in its window's client area, as the forms
        describe them; a control of the main window's group box is placed by the box too."""
        wanted = [c for c in controls if c not in self._layout]
        if wanted:
            names = sorted(set(wanted) | {"GroupBox1"})
            script = os.path.join(self.root, "layout.scn")
            with open(script, "w", encoding="utf-8") as f:
                for c in names:
                    for p in ("Left", "Top", "Width", "Height"):
                        f.write("print %s.%s\n" % (c, p))
            folder = tempfile.mkdtemp(dir=self.root)
            r = subprocess.run([self.args.program, "script", script], cwd=folder, env=self.env,
                               capture_output=True, timeout=60)
            check(r.returncode == 0, "the layout script failed: %s" % r.stderr.decode())
            values = [int(v) for v in r.stdout.decode().split()]
            for i, c in enumerate(names):
                self._layout[c] = tuple(values[4 * i:4 * i + 4])
        result = {}
        box = self._layout["GroupBox1"]
        for c in controls:
            left, top, w, h = self._layout[c]
            if c in GROUP_BOX_CHILDREN:
                left, top = left + box[0], top + box[1]
            result[c] = (left, top, w, h)
        return result

    def click_control(self, window, control, dx=None, dy=None, repeat=1):
        left, top, w, h = self.layout(control)[control]
        window.click(left + (w // 2 if dx is None else dx), top + (h // 2 if dy is None else dy),
                     repeat=repeat)

    def arrow(self, window, updown, up=True):
        """One click on an up-down's upper or lower arrow."""
        _, _, _, h = self.layout(updown)[updown]
        self.click_control(window, updown, dy=h // 4 if up else h - 1 - h // 4)

    def replace_text(self, window, edit, text):
        """Clicks into an edit, selects what it holds and types TEXT over it."""
        self.click_control(window, edit)
        self.key("End", "shift+Home")
        self.type(text)

    def answer_replace(self, question, replace):
        """Answers the file dialog's question whether to replace a file by its mnemonic: the
        toolkit's own dialog speaks the window's language (Alt+Д / Alt+Н), the system's
        dialog under Wine the system's (an English one here: Alt+Y / Alt+N)."""
        question.activate()
        if self.args.wine:
            self.key("alt+y" if replace else "alt+n")
        else:
            self.key("alt+Cyrillic_de" if replace else "alt+Cyrillic_en")

    # --- what most tests do
    def first_start(self):
        """The program started in its empty folder, the team dialog of a first run left with
        its Ok; the main window, active."""
        self.start_program()
        main = self.main_window()
        setup = self.find_window(SETUP_TITLE)
        self.click_control(setup, "Form3.Button1")
        self.wait_for(lambda: not setup.visible(), "the team dialog closed")
        main.activate()
        return main

    def save_as(self, main, name):
        """«Сохранить как…», then the file's name typed into the save dialog; the saved file's
        path."""
        before = self.windows()
        self.click_control(main, "Button8")
        dialog = self.new_window(before, "the save dialog")
        dialog.activate()
        # The dialog reads the folder as it opens; what is typed before it rests may be lost.
        self.settle(5.0)
        self.type(name)
        self.key("Return")
        path = os.path.join(self.work, name)
        self.wait_for(lambda: os.path.exists(path), "the season saved as " + name)
        self.wait_for(lambda: dialog.wid not in self.windows(), "the save dialog closed")
        return path

    def close_main(self, main):
        """The window manager's close of the main window, as its title bar's cross gives."""
        main.activate()
        self.key("alt+F4")

    def quit_program(self, main, unsaved=False):
        """Closes the main window and sees the program end. With UNSAVED edits (a collection,
        a price step) the program first asks whether to save them; the answer is «Нет»."""
        before = self.windows()
        self.close_main(main)
        if unsaved:
            question = self.wait_for(lambda: [w for w in self.windows() if w not in before],
                                     "the question whether to save the edits", 10)[0]
            self.x("xdotool", "windowactivate", str(question))
            self.settle(0.5)
            window = Window(self, question)
            buttons = self.buttons(window)
            check(len(buttons) == 3, "the question has %d buttons, not Да / Нет / Отмена"
                  % len(buttons))
            window.click(*buttons[1])
        code = self.program_ended()
        check(code is not None, "the program still runs after its window was closed")
        check(code == 0, "the program ended with %d" % code)

    # --- the end
    def cleanup(self):
        for proc in reversed(self.procs):
            if proc.poll() is None:
                try:
                    os.killpg(proc.pid, signal.SIGTERM)
                except ProcessLookupError:
                    pass
        for proc in reversed(self.procs):
            try:
                proc.wait(3)
            except subprocess.TimeoutExpired:
                try:
                    os.killpg(proc.pid, signal.SIGKILL)
                except ProcessLookupError:
                    pass
                proc.wait()
        keep = os.environ.get("ZARDI_DESKTOP_KEEP")
        if keep:
            shutil.rmtree(keep, ignore_errors=True)
            shutil.copytree(self.root, keep, symlinks=True)
        shutil.rmtree(self.root, ignore_errors=True)


# The main window's controls that sit inside "Ручной"/"АВТО": their places are the box's.
GROUP_BOX_CHILDREN = {
    "ComboBox1", "Edit9", "Label5", "Label6", "Label7", "Label8", "Edit1", "UpDown1", "Edit3",
    "Edit5", "Edit7", "Edit2", "UpDown2", "Edit4", "Edit6", "Edit8", "Label2", "CheckBox1",
    "CheckBox2", "CheckBox3", "CheckBox4", "CheckBox5", "Edit11", "Edit12", "Edit13", "Edit14",
    "Edit15", "Label1", "ComboBox2", "Label3", "ComboBox3", "Label4", "ComboBox4", "Label9",
    "Edit16", "UpDown3", "Label10", "ComboBox5", "Label14", "ComboBox6", "Label15", "ComboBox7",
    "Label16", "ComboBox8",
}


def _on_signal(signum, frame):
    raise TimedOut("ended by signal %d" % signum)


def _on_alarm(signum, frame):
    raise TimedOut("the test took longer than its time-out")


def run(test, timeout=DEFAULT_TIMEOUT_SECONDS, screen=SCREEN):
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--demo-site")
    parser.add_argument("--pages")
    parser.add_argument("--data")
    parser.add_argument("--wine", help="the Windows zardi-ticket.exe, run under Wine")
    args = parser.parse_args()
    signal.signal(signal.SIGTERM, _on_signal)
    signal.signal(signal.SIGINT, _on_signal)
    signal.signal(signal.SIGALRM, _on_alarm)
    signal.alarm(timeout)
    session = None
    status = 1
    try:
        session = Session(args, screen)
        session.start_display()
        test(session)
        status = 0
        print("PASS")
    except Failure as e:
        print("FAIL: %s" % e)
    except TimedOut as e:
        print("FAIL: %s" % e)
        traceback.print_exc()
    except Exception:
        traceback.print_exc()
    finally:
        signal.alarm(0)
        if session is not None:
            if status != 0:
                if session.display:
                    try:
                        session.screenshot("failure.png")
                    except Exception:
                        pass
                for log in ("program.log", "demo-site.log"):
                    text = session.log_text(log)
                    if text:
                        print("--- %s\n%s" % (log, text[-3000:]))
            session.cleanup()
    sys.exit(status)
