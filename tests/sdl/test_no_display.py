"""The real build with SDL's dummy video driver and no display at all: it
opens the game window, shows the title, keeps running, and a signal ends it
cleanly."""
import glob
import os
import re
import shutil
import signal
import struct
import tempfile
import unittest

import game_process
import pictures
import title_picture

NO_DISPLAY = {"SDL_VIDEODRIVER": "dummy", "DISPLAY": None, "WAYLAND_DISPLAY": None}


def frame_number(path):
    return int(re.search(r"-(\d+)\.bmp$", path).group(1))


def newest_game_window_frame(workdir):
    """The newest whole frame that the dummy driver saved of a window the game
    window's size (SDL_VIDEO_DUMMY_SAVE_FRAMES), or None."""
    for path in sorted(glob.glob(os.path.join(workdir, "SDL_window*-*.bmp")), key=frame_number, reverse=True):
        try:
            picture = pictures.read_bmp(path)
        except (OSError, ValueError, struct.error):
            continue  # still being written
        if picture.width == title_picture.FRAME_WIDTH and picture.height > title_picture.FRAME_HEIGHT:
            return picture
    return None


class NoDisplay(unittest.TestCase):
    def start(self, env=None):
        workdir = tempfile.mkdtemp(prefix="zibbo-no-display-")
        self.addCleanup(shutil.rmtree, workdir, ignore_errors=True)
        game = game_process.Game(["--skip-loading", "--window"], workdir, {**NO_DISPLAY, **(env or {})})
        self.addCleanup(game.kill)
        return game, workdir

    def test_game_window_shows_the_title_below_the_menu_bar(self):
        game, workdir = self.start({"SDL_VIDEO_DUMMY_SAVE_FRAMES": "1"})
        frame, likeness = title_picture.wait_for_title(lambda: newest_game_window_frame(workdir), 60)
        self.assertIsNotNone(frame, f"no frame showed the title (likeness {likeness:.2f}): {game.report()}")
        self.assertGreaterEqual(title_picture.menu_bar_share(frame), 0.8, "a light menu bar above the frame")
        self.assertEqual(game.end(signal.SIGTERM), 0, game.report())

    def test_a_signal_ends_the_running_game_cleanly(self):
        for name in ("SIGTERM", "SIGINT"):
            with self.subTest(name):
                game, workdir = self.start({"SDL_VIDEO_DUMMY_SAVE_FRAMES": "1"})
                # A frame of the game window shows that the message loop runs.
                frame = game_process.wait_until(lambda: not game.running() or newest_game_window_frame(workdir), 60)
                self.assertTrue(game.running(), game.report())
                self.assertIsNotNone(frame, f"the game window showed no frame: {game.report()}")
                self.assertEqual(game.end(getattr(signal, name)), 0, game.report())


if __name__ == "__main__":
    unittest.main()
