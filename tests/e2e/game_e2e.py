#!/usr/bin/env python3
"""Runs the real game in an X server of its own and drives it with real input events.

Scenarios:
  play                  the start-up message comes first and alone; Return dismisses it; the
                        "Game 15" window shows the board in order at 272, 177 with a 120 x 120
                        client area; a click next to the free square moves a number, a click
                        elsewhere rings the display's bell, typing changes nothing, and Escape
                        ends the program with status 0
  window-manager-close  the window manager's close request ends it cleanly
  server-gone           it exits instead of hanging when the X server goes away
  signals               SIGTERM and SIGINT end it cleanly, during the message and in play
  two-instances         a second instance runs independently of the first
  memory                under valgrind, a game of a few moves frees everything that the
                        program's own code allocated
  screen-reader         the accessibility tree (AT-SPI) holds the start-up message, and each
                        tile with its number or as the free square, also after moves
  hidpi                 at a scale factor of 2 the window and its tiles are twice as large and
                        every label is drawn whole and at twice the size
  windows-play          the Windows build under Wine (--wine): the message box first, Return,
                        the "Game 15" window at 272, 177 with a 120 x 120 client area, a click
                        that moves a tile, a refused click, and Escape ending it with status 0
"""

import argparse
import glob
import json
import os
import re
import select
import signal
import subprocess
import sys
import tempfile
import time

WINDOW_LEFT, WINDOW_TOP, TILE = 272, 177, 30
SCREEN_WIDTH = 1280
PATIENCE = 30  # seconds; only a guard against a hang, never a measure
IN_ORDER = [True] * 15 + [False]


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def wait_for(what, predicate, patience=PATIENCE):
    deadline = time.monotonic() + patience
    while time.monotonic() < deadline:
        result = predicate()
        if result:
            return result
        time.sleep(0.05)
    raise Failure("gave up waiting for " + what)


class Display:
    """An Xvfb server on a display number it picks itself."""

    def __enter__(self):
        read_end, write_end = os.pipe()
        self.server = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "%dx1024x24" % SCREEN_WIDTH,
             "-nolisten", "tcp", "-noreset"],
            pass_fds=[write_end], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as pipe:
            number = pipe.readline().strip()
        check(number, "Xvfb did not start")
        self.runtime = tempfile.TemporaryDirectory()
        os.chmod(self.runtime.name, 0o700)
        self.env = dict(os.environ, DISPLAY=":" + number, XDG_RUNTIME_DIR=self.runtime.name)
        for variable in ("QT_QPA_PLATFORM", "WAYLAND_DISPLAY"):
            self.env.pop(variable, None)
        return self

    def __exit__(self, *exception):
        self.stop()
        self.runtime.cleanup()

    def stop(self):
        if self.server.poll() is None:
            self.server.terminate()
            self.server.wait()

    def run(self, *command):
        return subprocess.run(command, env=self.env, capture_output=True, text=True,
                              check=False).stdout

    def windows(self, name, pid=None):
        """The mapped windows of that name, of one process if a pid is given."""
        command = ["xdotool", "search", "--all", "--onlyvisible"]
        if pid is not None:
            command += ["--pid", str(pid)]
        found = self.run(*command, "--name", ".").split()
        return [w for w in found if self.run("xdotool", "getwindowname", w).strip() == name]

    def named_windows(self):
        found = self.run("xdotool", "search", "--onlyvisible", "--name", ".").split()
        names = [self.run("xdotool", "getwindowname", w).strip() for w in found]
        return [name for name in names if name]

    def geometry(self, window):
        info = {}
        for line in self.run("xwininfo", "-id", window).splitlines():
            key, _, value = line.strip().partition(":")
            info[key] = value.strip()
        return (int(info["Absolute upper-left X"]), int(info["Absolute upper-left Y"]),
                int(info["Width"]), int(info["Height"]))

    def screenshot(self, form):
        shot = subprocess.run(["xwd", "-root", "-silent"], env=self.env, capture_output=True,
                              check=True).stdout
        return subprocess.run(["convert", "xwd:-", form], input=shot, capture_output=True,
                              check=True).stdout

    def board_ink(self, origin=(WINDOW_LEFT, WINDOW_TOP)):
        return ink_of_board(self.screenshot("rgb:-"), origin)

    def focus(self, window):
        self.run("xdotool", "windowfocus", "--sync", window)

    def click(self, index, origin=(WINDOW_LEFT, WINDOW_TOP)):
        left, top = tile_centre(index, origin)
        self.run("xdotool", "mousemove", str(left), str(top), "click", "1")


def ink_box(pixels, index, origin=(WINDOW_LEFT, WINDOW_TOP), tile=TILE):
    """The box around the dark pixels inside a tile's frame, i.e. its number, or None."""
    left = origin[0] + index % 4 * tile
    top = origin[1] + index // 4 * tile
    inset = tile * 4 // TILE
    xs, ys = [], []
    for y in range(inset, tile - inset):
        row = ((top + y) * SCREEN_WIDTH + left) * 3
        for x in range(inset, tile - inset):
            r, g, b = pixels[row + 3 * x: row + 3 * x + 3]
            if r + g + b < 300:
                xs.append(x)
                ys.append(y)
    if len(xs) <= 5:
        return None
    return min(xs), max(xs), min(ys), max(ys)


def tile_has_ink(pixels, index, origin=(WINDOW_LEFT, WINDOW_TOP)):
    """Whether a tile shows anything dark inside its frame, i.e. a number."""
    return ink_box(pixels, index, origin) is not None


def ink_of_board(pixels, origin=(WINDOW_LEFT, WINDOW_TOP)):
    return [tile_has_ink(pixels, index, origin) for index in range(16)]


def tile_centre(index, origin=(WINDOW_LEFT, WINDOW_TOP)):
    return (origin[0] + index % 4 * TILE + TILE // 2, origin[1] + index // 4 * TILE + TILE // 2)


class Game:
    """One run of the program on a display."""

    def __init__(self, display, path, wrapper=(), patience=PATIENCE):
        self.display = display
        self.patience = patience
        self.title = os.path.splitext(os.path.basename(path))[0]
        self.process = subprocess.Popen([*wrapper, path], env=display.env,
                                        stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)

    def kill(self):
        if self.process.poll() is None:
            self.process.kill()
        self.process.wait()

    def message(self):
        return wait_for("the start-up message",
                        lambda: self.display.windows(self.title, self.process.pid),
                        self.patience)[0]

    def dismiss_message(self):
        message = self.message()
        self.display.focus(message)
        self.display.run("xdotool", "key", "Return")
        board = wait_for("the game window",
                         lambda: self.display.windows("Game 15", self.process.pid),
                         self.patience)[0]
        wait_for("the message to go",
                 lambda: not self.display.windows(self.title, self.process.pid), self.patience)
        return board

    def wait_for_end(self, what, started=None):
        started = time.monotonic() if started is None else started
        try:
            status = self.process.wait(timeout=self.patience)
        except subprocess.TimeoutExpired:
            raise Failure(what + " did not end the program")
        return status, time.monotonic() - started, self.process.stderr.read()

    def ends_cleanly(self, what, started=None):
        status, seconds, errors = self.wait_for_end(what, started)
        check(status == 0, "%s: the program ended with status %d" % (what, status))
        check(errors == "", "%s: the program wrote to standard error:\n%s" % (what, errors))
        print("%s ended the program with status 0 after %.3f s" % (what, seconds))


class BellWatcher:
    def __init__(self, display, xprobe):
        self.process = subprocess.Popen([xprobe, "bells"], env=display.env,
                                        stdout=subprocess.PIPE, text=True)
        check(self.process.stdout.readline().strip() == "ready", "the bell watcher did not start")

    def rung(self, within):
        """Whether a bell is reported within that many seconds."""
        ready, _, _ = select.select([self.process.stdout], [], [], within)
        return bool(ready) and self.process.stdout.readline().strip() == "bell"

    def stop(self):
        self.process.kill()
        self.process.wait()


def play(display, args):
    bells = BellWatcher(display, args.xprobe)
    game = Game(display, args.game)
    try:
        game.message()
        print("the start-up message is up, captioned", game.title)
        check(display.named_windows() == [game.title],
              "the message is not alone: %s" % display.named_windows())
        if args.screenshots:
            display.screenshot(os.path.join(args.screenshots, "message.png"))

        board = game.dismiss_message()
        print("Return dismissed the message; the game window is up")
        geometry = display.geometry(board)
        check(geometry == (WINDOW_LEFT, WINDOW_TOP, 120, 120),
              "the game window's client area is at %d, %d and %d x %d" % geometry)
        wait_for("the board in order", lambda: display.board_ink() == IN_ORDER)
        print("the board shows fifteen numbers and the free square at the bottom right")
        if args.screenshots:
            display.screenshot(os.path.join(args.screenshots, "board.png"))

        display.click(11)
        moved = [True] * 11 + [False, True, True, True, True]
        wait_for("12 to move down", lambda: display.board_ink() == moved)
        check(not bells.rung(0), "the move rang the bell")
        print("a click on 12 moved it into the free square")

        display.click(0)
        check(bells.rung(PATIENCE), "no bell")
        check(display.board_ink() == moved, "a refused click changed the board")
        print("a click on 1 rang the bell and changed nothing")

        before = display.screenshot("rgb:-")
        display.focus(board)
        display.run("xdotool", "type", "--delay", "20", "abc 123")
        display.run("xdotool", "key", "BackSpace", "Delete", "Return", "ctrl+v", "ctrl+x")
        display.click(5)  # a beep, and a round trip that sees the keys handled
        check(bells.rung(PATIENCE), "no bell")
        check(display.screenshot("rgb:-") == before, "typing changed the window")
        print("typing changed nothing")

        started = time.monotonic()
        display.run("xdotool", "key", "Escape")
        game.ends_cleanly("Escape", started)
    finally:
        game.kill()
        bells.stop()


def window_manager_close(display, args):
    game = Game(display, args.game)
    try:
        board = game.dismiss_message()
        started = time.monotonic()
        subprocess.run([args.xprobe, "close", board], env=display.env, check=True)
        game.ends_cleanly("the window manager's close request", started)
    finally:
        game.kill()


def server_gone(display, args):
    game = Game(display, args.game)
    try:
        game.dismiss_message()
        started = time.monotonic()
        display.stop()
        status, seconds, errors = game.wait_for_end("the X server going away", started)
        print("without its X server the program exited with status %d after %.3f s, saying: %s"
              % (status, seconds, errors.strip() or "nothing"))
    finally:
        game.kill()


def signals(display, args):
    for name in ("SIGTERM", "SIGINT"):
        for stage in ("during the start-up message", "in play"):
            game = Game(display, args.game)
            try:
                if stage == "in play":
                    game.dismiss_message()
                else:
                    game.message()
                started = time.monotonic()
                game.process.send_signal(getattr(signal, name))
                game.ends_cleanly("%s %s" % (name, stage), started)
            finally:
                game.kill()


def two_instances(display, args):
    first = Game(display, args.game)
    second = Game(display, args.game)
    try:
        first.message()
        second.message()
        print("both instances show their start-up message")
        first.dismiss_message()
        check(second.display.windows(second.title, second.process.pid),
              "dismissing the first message dismissed the second")
        wait_for("the first board", lambda: display.board_ink() == IN_ORDER)
        display.click(14)
        wait_for("15 to move", lambda: display.board_ink()[14:] == [False, True])
        display.run("xdotool", "key", "Escape")
        first.ends_cleanly("Escape in the first instance")
        check(second.process.poll() is None, "the second instance ended with the first")
        second.dismiss_message()
        wait_for("the second board in order", lambda: display.board_ink() == IN_ORDER)
        print("the second instance starts its own board in order")
        display.run("xdotool", "key", "Escape")
        second.ends_cleanly("Escape in the second instance")
    finally:
        first.kill()
        second.kill()


def own_source_files():
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
    return {os.path.basename(path)
            for folder in ("toolkit", "board", "app")
            for path in glob.glob(os.path.join(root, folder, "**", "*.[ch]*"), recursive=True)}


def own_allocations_left(log, own_files):
    """The loss records whose memory the program's own code allocated directly."""
    allocator = re.compile(r"(malloc|calloc|realloc|operator new|memalign)")
    frame = re.compile(r"(?:at|by) 0x[0-9A-F]+: (.*) \((\S+?):\d+\)$")
    found = []
    # Every line of the log starts with "==pid== "; a line with nothing after it ends a record.
    text = "\n".join(re.sub(r"^==\d+== ?", "", line) for line in log.splitlines())
    for record in text.split("\n\n"):
        if "are definitely lost" not in record and "are indirectly lost" not in record \
                and "are possibly lost" not in record and "are still reachable" not in record:
            continue
        frames = [line for line in record.splitlines() if re.search(r"(at|by) 0x", line)]
        for index, line in enumerate(frames):
            if allocator.search(line):
                continue
            match = frame.search(line.strip())
            if match and match.group(2) in own_files and index > 0 \
                    and allocator.search(frames[index - 1]):
                found.append(record.strip())
            break
    return found


def memory(display, args):
    with tempfile.TemporaryDirectory() as folder:
        # A forked child, such as the session bus's autolaunch, reports in a log of its own,
        # on a copy of the memory that the program still uses.
        wrapper = ["valgrind", "--leak-check=full", "--show-leak-kinds=all",
                   "--num-callers=30", "--log-file=" + os.path.join(folder, "valgrind.%p.log")]
        # valgrind runs the program many times slower.
        patience = PATIENCE * 4
        game = Game(display, args.game, wrapper, patience)
        try:
            game.dismiss_message()
            wait_for("the board in order", lambda: display.board_ink() == IN_ORDER, patience)
            for index in (11, 10, 0):  # two moves and a beep
                display.click(index)
            moved = [True] * 10 + [False] + [True] * 5
            wait_for("the moves", lambda: display.board_ink() == moved, patience)
            display.run("xdotool", "key", "Escape")
            status, seconds, errors = game.wait_for_end("Escape")
            check(status == 0, "under valgrind the program ended with status %d" % status)
        finally:
            game.kill()
        with open(os.path.join(folder, "valgrind.%d.log" % game.process.pid)) as log_file:
            log = log_file.read()
    summary = [line.split("== ", 1)[-1] for line in log.splitlines()
               if re.search(r"(definitely|indirectly|possibly) lost:|still reachable:|ERROR SUMMARY", line)]
    print("valgrind says:\n  " + "\n  ".join(summary))
    left = own_allocations_left(log, own_source_files())
    check(not left, "the program's own allocations were not freed:\n" + "\n\n".join(left))
    print("nothing that the program's own code allocated is left at exit")


def start_session_bus(display):
    bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--nopidfile",
                            "--print-address=1"], env=display.env, stdout=subprocess.PIPE,
                           text=True)
    address = bus.stdout.readline().strip()
    check(address, "the session bus did not start")
    return bus, address


def read_accessibility_tree(env, title):
    probe = os.path.join(os.path.dirname(os.path.abspath(__file__)), "atspi_probe.py")
    # The probe needs the system's Python, which has the GObject bindings.
    result = subprocess.run(["/usr/bin/python3", probe, title], env=env, capture_output=True,
                            text=True, timeout=PATIENCE, check=False)
    try:
        return json.loads(result.stdout)
    except ValueError:
        return {"message": None, "tiles": None}


def expected_tiles(labels):
    tiles = []
    for index, label in enumerate(labels):
        row, column = index // 4 + 1, index % 4 + 1
        what = label.strip() or "free square"
        tiles.append(["%s, row %d, column %d" % (what, row, column), label])
    return tiles


def screen_reader(display, args):
    bus, address = start_session_bus(display)
    display.env.update(DBUS_SESSION_BUS_ADDRESS=address, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    game = Game(display, args.game)
    try:
        game.message()
        message = wait_for("the message in the accessibility tree", lambda: read_accessibility_tree(
            display.env, game.title)["message"])
        check(message.startswith(" " * 15 + "After click on digit next to free square")
              and "\u0420\u0430\u0437\u043c\u0435\u0441\u0442\u0438" in message,
              "the message reads: %r" % message)
        print("a screen reader can read the start-up message")
        game.dismiss_message()
        labels = [" %d" % n for n in range(1, 10)] + [str(n) for n in range(10, 16)] + [""]
        check(wait_for("the tiles in the accessibility tree", lambda: read_accessibility_tree(
            display.env, game.title)["tiles"]) == expected_tiles(labels), "the board reads wrong")
        for clicked, free in ((11, 15), (10, 11), (14, 10)):
            display.click(clicked)
            labels[free], labels[clicked] = labels[clicked], ""
        wait_for("the moves", lambda: display.board_ink() == [label != "" for label in labels])
        tiles = read_accessibility_tree(display.env, game.title)["tiles"]
        check(tiles == expected_tiles(labels), "after three moves the board reads %s" % tiles)
        print("after three moves a screen reader reads every tile as the board shows it")
        display.run("xdotool", "key", "Escape")
        game.wait_for_end("Escape")
    finally:
        game.kill()
        bus.kill()
        bus.wait()


def hidpi(display, args):
    scale = 2
    display.env["QT_SCALE_FACTOR"] = str(scale)
    game = Game(display, args.game)
    try:
        board = game.dismiss_message()
        left, top, width, height = display.geometry(board)
        check((width, height) == (120 * scale, 120 * scale),
              "at scale %d the client area is %d x %d" % (scale, width, height))
        origin, tile = (left, top), TILE * scale
        pixels = wait_for("the board", lambda: (lambda p: p if all(
            ink_box(p, i, origin, tile) for i in range(15)) else None)(display.screenshot("rgb:-")))
        if args.screenshots:
            display.screenshot(os.path.join(args.screenshots, "hidpi-board.png"))
        for index in range(15):
            x0, x1, y0, y1 = ink_box(pixels, index, origin, tile)
            margin = 2 * scale  # the frame, which the number must not touch
            check(x0 > margin and x1 < tile - 1 - margin and y0 > margin and y1 < tile - 1 - margin,
                  "the number on tile %d is cut off: %s" % (index, (x0, x1, y0, y1)))
            check(y1 - y0 + 1 >= 10 * scale, "the number on tile %d is %d pixels high"
                  % (index, y1 - y0 + 1))
        print("at scale %d the window is %d x %d and every number is whole and %d pixels high"
              % (scale, width, height, y1 - y0 + 1))
        display.run("xdotool", "key", "Escape")
        game.ends_cleanly("Escape")
    finally:
        game.kill()


def windows_play(display, args):
    check(args.wine, "windows-play runs the Windows build: give --wine")
    game = Game(display, args.game, [args.wine])
    try:
        # Wine draws the window's frame itself, inside the window, so no process id is known
        # to the X server: the windows are found by their names.
        message = wait_for("the message box", lambda: display.windows(game.title))[0]
        print("the message box is up, captioned", game.title)
        check(not display.windows("Game 15"), "the game window came before the message")
        if args.screenshots:
            display.screenshot(os.path.join(args.screenshots, "windows-message.png"))
        display.focus(message)
        display.run("xdotool", "key", "Return")
        board = wait_for("the game window", lambda: display.windows("Game 15"))[0]
        wait_for("the message to go", lambda: not display.windows(game.title))
        print("Return dismissed the message; the game window is up")

        left, top, width, height = display.geometry(board)
        check((left, top) == (WINDOW_LEFT, WINDOW_TOP),
              "the game window is at %d, %d" % (left, top))
        border = (width - 120) // 2
        origin = (left + border, top + height - 120 - border)
        check(border >= 0 and origin[1] > top, "the window is %d x %d" % (width, height))
        wait_for("the board in order", lambda: display.board_ink(origin) == IN_ORDER)
        print("the board shows fifteen numbers in a 120 x 120 client area at %d, %d" % origin)
        if args.screenshots:
            display.screenshot(os.path.join(args.screenshots, "windows-board.png"))

        display.click(11, origin)
        moved = [True] * 11 + [False, True, True, True, True]
        wait_for("12 to move down", lambda: display.board_ink(origin) == moved)
        print("a click on 12 moved it into the free square")
        display.click(0, origin)
        display.click(5, origin)
        check(display.board_ink(origin) == moved, "a refused click changed the board")
        print("clicks on 1 and 6 changed nothing")

        display.focus(board)
        started = time.monotonic()
        display.run("xdotool", "key", "Escape")
        status, seconds, _ = game.wait_for_end("Escape", started)
        check(status == 0, "Escape: the program ended with status %d" % status)
        print("Escape ended the program with status 0 after %.3f s" % seconds)
    finally:
        game.kill()


SCENARIOS = {
    "play": play,
    "window-manager-close": window_manager_close,
    "server-gone": server_gone,
    "signals": signals,
    "two-instances": two_instances,
    "memory": memory,
    "screen-reader": screen_reader,
    "hidpi": hidpi,
    "windows-play": windows_play,
}


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("scenario", choices=SCENARIOS)
    parser.add_argument("--game", required=True)
    parser.add_argument("--xprobe")
    parser.add_argument("--wine", help="the command that runs a Windows program")
    parser.add_argument("--screenshots", help="a folder to save screenshots in")
    args = parser.parse_args()
    try:
        with Display() as display:
            SCENARIOS[args.scenario](display, args)
    except Failure as failure:
        print("FAILED: %s" % failure, file=sys.stderr)
        return 1
    print("passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
