"""The game's texts as its own rasteriser draws them (the render-text helper
program), and where exactly such a text shows in a picture of the screen."""
import collections
import functools
import itertools
import os
import subprocess

RENDER_TEXT = os.environ.get("ZIBBO_RENDER_TEXT", "render-text")

Ink = collections.namedtuple("Ink", "width height points")


@functools.cache
def ink(text, size):
    """The text's ink in a regular face of that size (points, or pixels per em
    when negative): its bounding box and the set of (x, y) inked in it."""
    lines = subprocess.run([RENDER_TEXT, str(size), text], capture_output=True, text=True, check=True,
                           timeout=30).stdout.splitlines()
    width, height = map(int, lines[0].split())
    points = frozenset((x, y) for y, row in enumerate(lines[1:]) for x, mark in enumerate(row) if mark == "#")
    return Ink(width, height, points)


def pixels_in(picture, colour):
    """Every (x, y) of the picture in that colour."""
    wanted = bytes(colour)
    found = set()
    for y, row in enumerate(picture.rows):
        at = row.find(wanted)
        while at >= 0:
            if at % 3 == 0:
                found.add((at // 3, y))
            at = row.find(wanted, at + 1)
    return found


def find(picture, text, size, colour):
    """The (x, y) in the picture of the top-left corner of the text's ink box,
    where the text is drawn exactly as the game's rasteriser draws it: every
    inked pixel in the colour, and no other pixel of the box. None when it is
    not there."""
    shape = ink(text, size)
    coloured = pixels_in(picture, colour)
    first = min(shape.points, key=lambda p: (p[1], p[0]))
    inked = [(x, y, True) for y in range(shape.height) for x in range(shape.width) if (x, y) in shape.points]
    blank = [(x, y, False) for y in range(shape.height) for x in range(shape.width) if (x, y) not in shape.points]
    # Ink and blank pixels taken in turn, so that a wrong place fails within
    # its first few pixels even where the picture is all in the colour (a
    # window not yet drawn is all black, and the text is black too).
    checks = [check for pair in itertools.zip_longest(inked, blank) for check in pair if check]
    for x, y in sorted(coloured, key=lambda p: (p[1], p[0])):
        left, top = x - first[0], y - first[1]
        if all(((left + dx, top + dy) in coloured) == want for dx, dy, want in checks):
            return left, top
    return None


def centre(text, size, at):
    """The middle of the text's ink box whose corner is at `at`."""
    shape = ink(text, size)
    return at[0] + shape.width // 2, at[1] + shape.height // 2
