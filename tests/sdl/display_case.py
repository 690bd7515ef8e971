"""The base of the tests that run the real build on an X display of their own
(Xvfb): each test gets the display and a folder for the game to run in."""
import os
import shutil
import tempfile
import unittest

import game_process
import virtual_display


class DisplayCase(unittest.TestCase):
    def setUp(self):
        workdir = tempfile.mkdtemp(prefix="zibbo-xvfb-")
        self.addCleanup(shutil.rmtree, workdir, ignore_errors=True)
        self.workdir = workdir
        screen = os.path.join(workdir, "screen")
        os.mkdir(screen)
        self.display = virtual_display.VirtualDisplay(screen)
        self.addCleanup(self.display.close)

    def start(self, *args, window=True, **build):
        """The game on the display, in a window unless told otherwise, with these options;
        build: another build's binary and standard input, as game_process.Game takes them."""
        env = {"DISPLAY": self.display.name, "SDL_VIDEODRIVER": None, "WAYLAND_DISPLAY": None}
        game = game_process.Game(["--window", *args] if window else list(args), self.workdir, env, **build)
        self.addCleanup(game.kill)
        return game

    def wait_for_window(self, game, name, timeout=60):
        found = game_process.wait_until(lambda: not game.running() or self.display.window(name), timeout)
        if not isinstance(found, virtual_display.Window):
            self.fail(f"no window {name!r}, {game.report()}")
        return found

    def window_picture(self, window):
        return self.display.screen().crop(window.x, window.y, window.width, window.height)
