"""The title as the headless build draws it, for the real build's windows to be held against."""
import functools
import os

import game_process
import pictures
import zibbo

FRAME_WIDTH, FRAME_HEIGHT = 640, 476  # the frame in a window, below the menu bar
# The steel runs down and the logo waves, so two moments of the title never
# match pixel for pixel; their mix of colours stays nearly the same.
LIKENESS = 0.8


@functools.cache
def reference():
    run = zibbo.run(frames=2, args=("--window", "--screenshot", "1:{dir}/title.png"))
    if run.status != 0:
        raise RuntimeError("the headless title did not run: " + run.stderr)
    return pictures.read_png(os.path.join(run.workdir, "title.png"))


def likeness(window_picture):
    """How much the frame part of a game window's picture looks like the title."""
    frame = window_picture.crop(0, window_picture.height - FRAME_HEIGHT, FRAME_WIDTH, FRAME_HEIGHT)
    return pictures.likeness(frame, reference())


def menu_bar_share(window_picture):
    """The share of light grey above the frame, where the menu bar is."""
    bar = window_picture.crop(0, 0, window_picture.width, window_picture.height - FRAME_HEIGHT)
    return bar.share(lambda r, g, b: r == g == b and r >= 200)


def wait_for_title(next_picture, timeout):
    """Looks at next_picture() (a game window's picture, or None while there is
    none) until one shows the title. Returns that picture, or None, and the
    likeness of the last one seen."""
    last = [0.0]

    def shown():
        picture = next_picture()
        if picture is None:
            return None
        last[0] = likeness(picture)
        return picture if last[0] >= LIKENESS else None

    return game_process.wait_until(shown, timeout, interval=0.3), last[0]
