#!/usr/bin/env python3
"""Plays the real game in an X server of its own, with real input events.

The start-up message must come first and alone; Return dismisses it; the "Game 15" window
then shows the board in order at 272, 177 with a 120 x 120 client area. A click next to the
free square moves a number, a click elsewhere rings the display's bell, typing changes
nothing, and Escape ends the program with status 0.
"""

import argparse
import os
import select
import subprocess
import sys
import tempfile
import time

WINDOW_LEFT, WINDOW_TOP, TILE = 272, 177, 30
PATIENCE = 30  # seconds; only a guard against a hang, never a measure


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def wait_for(what, predicate):
    deadline = time.monotonic() + PATIENCE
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
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24",
             "-nolisten", "tcp", "-noreset"],
            pass_fds=[write_end], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as pipe:
            number = pipe.readline().strip()
        check(number, "Xvfb did not start")
        self.name = ":" + number
        self.env = dict(os.environ, DISPLAY=self.name)
        self.env.pop("QT_QPA_PLATFORM", None)
        self.env.pop("WAYLAND_DISPLAY", None)
        return self

    def __exit__(self, *exception):
        self.server.terminate()
        self.server.wait()

    def run(self, *command):
        return subprocess.run(command, env=self.env, capture_output=True, text=True,
                              check=False).stdout

    def visible_windows(self):
        """The names of the mapped windows that have one."""
        ids = self.run("xdotool", "search", "--onlyvisible", "--name", ".").split()
        names = {}
        for window in ids:
            name = self.run("xdotool", "getwindowname", window).strip()
            if name:
                names[window] = name
        return names

    def window_named(self, name):
        for window, title in self.visible_windows().items():
            if title == name:
                return window
        return None

    def geometry(self, window):
        info = {}
        for line in self.run("xwininfo", "-id", window).splitlines():
            key, _, value = line.strip().partition(":")
            info[key] = value.strip()
        return (int(info["Absolute upper-left X"]), int(info["Absolute upper-left Y"]),
                int(info["Width"]), int(info["Height"]))

    def screen_pixels(self):
        shot = subprocess.run(["xwd", "-root", "-silent"], env=self.env, capture_output=True,
                              check=True).stdout
        rgb = subprocess.run(["convert", "xwd:-", "rgb:-"], input=shot, capture_output=True,
                             check=True).stdout
        return rgb

    def save_screenshot(self, path):
        shot = subprocess.run(["xwd", "-root", "-silent"], env=self.env, capture_output=True,
                              check=True).stdout
        subprocess.run(["convert", "xwd:-", path], input=shot, check=True)


def bell_rung(bells, within):
    """Whether the bell watcher reports a bell within that many seconds."""
    ready, _, _ = select.select([bells.stdout], [], [], within)
    return bool(ready) and bells.stdout.readline().strip() == "bell"


def tile_has_ink(pixels, index, screen_width=1280):
    """Whether a tile shows anything dark inside its frame, i.e. a number."""
    left = WINDOW_LEFT + index % 4 * TILE
    top = WINDOW_TOP + index // 4 * TILE
    dark = 0
    for y in range(top + 4, top + TILE - 4):
        row = (y * screen_width + left) * 3
        for x in range(4, TILE - 4):
            r, g, b = pixels[row + 3 * x: row + 3 * x + 3]
            if r + g + b < 300:
                dark += 1
    return dark > 5


def ink_of_board(pixels):
    return [tile_has_ink(pixels, index) for index in range(16)]


def tile_centre(index):
    return (WINDOW_LEFT + index % 4 * TILE + TILE // 2, WINDOW_TOP + index // 4 * TILE + TILE // 2)


def play(args):
    with Display() as display, tempfile.TemporaryDirectory() as runtime:
        os.chmod(runtime, 0o700)
        env = dict(display.env, XDG_RUNTIME_DIR=runtime)
        bells = subprocess.Popen([args.bellwatch], env=env, stdout=subprocess.PIPE, text=True)
        check(bells.stdout.readline().strip() == "ready", "the bell watcher did not start")
        game = subprocess.Popen([args.game], env=env, stdout=subprocess.PIPE,
                                stderr=subprocess.PIPE, text=True)
        try:
            steps(display, game, bells, args)
        except Failure:
            if game.poll() is None:
                game.kill()
            print("game's standard error:\n" + game.communicate()[1], file=sys.stderr)
            raise
        finally:
            bells.kill()
            if game.poll() is None:
                game.kill()


def steps(display, game, bells, args):
    title = os.path.basename(args.game)
    message = wait_for("the start-up message", lambda: display.window_named(title))
    print("the start-up message is up, captioned", title)
    check(list(display.visible_windows().values()) == [title],
          "the message is not alone: %s" % display.visible_windows())
    if args.screenshots:
        display.save_screenshot(os.path.join(args.screenshots, "message.png"))

    display.run("xdotool", "windowfocus", "--sync", message)
    display.run("xdotool", "key", "Return")
    board = wait_for("the game window", lambda: display.window_named("Game 15"))
    wait_for("the message to go", lambda: display.window_named(title) is None)
    print("Return dismissed the message; the game window is up")

    geometry = display.geometry(board)
    check(geometry == (WINDOW_LEFT, WINDOW_TOP, 120, 120),
          "the game window's client area is at %d, %d and %d x %d" % geometry)
    start = wait_for("the board to be drawn", lambda: (
        lambda ink: ink if ink == [True] * 15 + [False] else None)(
            ink_of_board(display.screen_pixels())))
    print("the board shows fifteen numbers and the free square at the bottom right")
    if args.screenshots:
        display.save_screenshot(os.path.join(args.screenshots, "board.png"))

    display.run("xdotool", "mousemove", *map(str, tile_centre(11)), "click", "1")
    moved = [True] * 11 + [False, True, True, True, True]
    wait_for("12 to move down", lambda: ink_of_board(display.screen_pixels()) == moved)
    check(not bell_rung(bells, 0), "the move rang the bell")
    print("a click on 12 moved it into the free square")

    display.run("xdotool", "mousemove", *map(str, tile_centre(0)), "click", "1")
    check(bell_rung(bells, PATIENCE), "no bell")
    check(ink_of_board(display.screen_pixels()) == moved, "a refused click changed the board")
    print("a click on 1 rang the bell and changed nothing")

    before = display.screen_pixels()
    display.run("xdotool", "windowfocus", "--sync", board)
    display.run("xdotool", "type", "--delay", "20", "abc 123")
    display.run("xdotool", "key", "BackSpace", "Delete", "Return")
    # A second, harmless round trip through the server makes sure the keys were handled.
    display.run("xdotool", "mousemove", *map(str, tile_centre(5)))
    check(display.screen_pixels() == before, "typing changed the window")
    print("typing changed nothing")

    display.run("xdotool", "key", "Escape")
    try:
        status = game.wait(timeout=PATIENCE)
    except subprocess.TimeoutExpired:
        raise Failure("Escape did not end the program")
    check(status == 0, "the program ended with status %d" % status)
    print("Escape ended the program with status 0")
    errors = game.stderr.read()
    if errors:
        print("the program's standard error:\n" + errors)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--game", required=True)
    parser.add_argument("--bellwatch", required=True)
    parser.add_argument("--screenshots", help="a folder to save screenshots in")
    args = parser.parse_args()
    try:
        play(args)
    except Failure as failure:
        print("FAILED: %s" % failure, file=sys.stderr)
        return 1
    print("passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
