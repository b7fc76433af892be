#!/usr/bin/python3
"""Reads the game's windows from the accessibility tree (AT-SPI), as a screen reader does.

Prints one JSON object: {"message": text of the start-up message or null,
"tiles": [[name, text], ...] of the game window's tiles in reading order, or null}.
"""

import json
import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402


def walk(accessible, depth=0):
    yield accessible
    if depth > 12:
        return
    for index in range(accessible.get_child_count()):
        child = accessible.get_child_at_index(index)
        if child is not None:
            yield from walk(child, depth + 1)


def text_of(accessible):
    text = accessible.get_text_iface()
    return text.get_text(0, text.get_character_count()) if text is not None else None


def main():
    application_name = sys.argv[1]
    result = {"message": None, "tiles": None}
    desktop = Atspi.get_desktop(0)
    for index in range(desktop.get_child_count()):
        application = desktop.get_child_at_index(index)
        if application is None or application.get_name() != application_name:
            continue
        for window in (application.get_child_at_index(i)
                       for i in range(application.get_child_count())):
            if window is None:
                continue
            if window.get_name() == "Game 15":
                tiles = []
                for node in walk(window):
                    if node.get_role() == Atspi.Role.TEXT:
                        extents = node.get_extents(Atspi.CoordType.WINDOW)
                        tiles.append(((extents.y, extents.x), node.get_name(), text_of(node)))
                result["tiles"] = [[name, text] for _, name, text in sorted(tiles)]
            else:
                labels = [node.get_name() for node in walk(window)
                          if node.get_role() == Atspi.Role.LABEL and node.get_name()]
                if labels:
                    result["message"] = max(labels, key=len)
    print(json.dumps(result))


if __name__ == "__main__":
    main()
