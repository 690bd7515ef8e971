"""Each recorded game in tests/replays plays back in the real window (on a
virtual X display) with --replay, says that it played as recorded, and
writes a trace that matches the headless trace of the same recording field
by field, the clocks aside. The game window also carries the game's own
icon and the class that the desktop entry names for docks to match."""
import configparser
import glob
import json
import os
import re
import shutil
import signal
import struct
import subprocess
import unittest

import display_case
import game_process
import virtual_display

GAME_WINDOW = "The Zibbo Rure"
HERE = os.path.dirname(os.path.abspath(__file__))
RECORDINGS = sorted(glob.glob(os.path.join(HERE, "..", "replays", "*.txt")))
DESKTOP_ENTRY = os.path.join(HERE, "..", "..", "packaging", "org.example.ZibboRure.desktop")
# The real clock's fields: the milliseconds, and the frame rate measured on them.
CLOCKS = ("tick", "scene_time", "fps")
GAME_END_SCENE = 10  # the ending, which a button closes


def read_trace(path):
    with open(path, encoding="utf-8") as f:
        return [json.loads(line) for line in f]


def without_clocks(frame):
    return {field: value for field, value in frame.items() if field not in CLOCKS}


def end_pass(recording):
    """The pass the recording ends at: where the player's hands take over."""
    with open(recording, encoding="utf-8") as f:
        text = f.read()
    ended = re.search(r"^#end (\d+) ", text, re.MULTILINE)
    if ended:
        return int(ended.group(1))
    covered = [int(m.group(1)) + len(m.group(2).split())
               for m in re.finditer(r"^#frames (\d+) (.*)$", text, re.MULTILINE)]
    return max(covered)


class ReplayInTheWindow(display_case.DisplayCase):
    def headless_trace(self, recording):
        trace = os.path.join(self.workdir, "headless.jsonl")
        run = subprocess.run([game_process.BINARY, "--headless", "--skip-loading", "--replay", recording, "--trace",
                              trace], capture_output=True, text=True, timeout=300,
                             env=dict(os.environ, XDG_CONFIG_HOME=os.path.join(self.workdir, "config")))
        self.assertEqual(run.returncode, 0, run.stderr)
        return read_trace(trace)

    def window_trace(self, recording):
        """Watches the recording in its own display mode, as fast as the window presents, to its verdict."""
        trace = os.path.join(self.workdir, "window.jsonl")
        game = self.start("--skip-loading", "--replay", recording, "--trace", trace, "--fps", "600", window=False)
        verdict = game_process.wait_until(lambda: "played as recorded" in game.output() or not game.running(), 280)
        self.assertTrue(verdict and "played as recorded" in game.output(), game.report())
        # The verdict's box is up; the game goes on behind it until closed.
        status = game.end(signal.SIGTERM)
        frames = read_trace(trace)
        if status == -signal.SIGTERM:
            # A recording that ends in the ending leaves its button held, and
            # the ending closes the game on it: at the window's speed that can
            # be as the verdict comes, and a signal finding the game past its
            # last window ends it as any program's end would.
            self.assertEqual(frames[-1]["scene"], GAME_END_SCENE, game.report())
        else:
            self.assertEqual(status, 0, game.report())
        return frames

    def test_each_recording_plays_in_the_window_as_headless(self):
        self.assertTrue(RECORDINGS)
        for recording in RECORDINGS:
            with self.subTest(os.path.basename(recording)):
                headless = self.headless_trace(recording)
                ended = end_pass(recording)
                window = [frame for frame in self.window_trace(recording) if frame["frame"] < ended]
                self.assertEqual([f["frame"] for f in window], [f["frame"] for f in headless], "the same frames")
                for shown, checked in zip(window, headless):
                    self.assertEqual(without_clocks(shown), without_clocks(checked), f"frame {checked['frame']}")
                self.assertTrue(any(frame["sprites"] for frame in window), "a game, not an empty trace")


class DesktopCitizen(display_case.DisplayCase):
    @unittest.skipUnless(shutil.which("xprop"), "xprop (x11-utils) not installed")
    def test_the_window_has_the_game_icon_and_the_class_its_desktop_entry_names(self):
        game = self.start("--skip-loading", "--no-sound")
        self.wait_for_window(game, GAME_WINDOW)
        shown = self.display.properties(GAME_WINDOW, "WM_CLASS", "_NET_WM_ICON", numbers=("_NET_WM_ICON",))
        game.end(signal.SIGTERM)

        entry = configparser.ConfigParser(interpolation=None)
        entry.optionxform = str
        entry.read(DESKTOP_ENTRY, encoding="utf-8")
        window_class = entry["Desktop Entry"]["StartupWMClass"]
        self.assertEqual(window_class, "zibbo-rure")
        shown_class = re.search(r"^WM_CLASS\(STRING\) = (.*)$", shown, re.MULTILINE)
        self.assertIsNotNone(shown_class, shown[:200])
        self.assertEqual(shown_class.group(1), f'"{window_class}", "{window_class}"', "instance and class")

        icon = re.search(r"_NET_WM_ICON\(CARDINAL\) = ([\d, ]+)", shown)
        self.assertIsNotNone(icon, shown[:200])
        values = [int(value) for value in icon.group(1).split(",")]
        with open(os.environ["ZIBBO_WINDOW_ICON"], "rb") as f:
            raw = f.read()
        drawn = list(struct.unpack(f"<{len(raw) // 4}I", raw))
        self.assertEqual(values[:2], [64, 64])
        self.assertEqual(values[2:2 + len(drawn)], drawn, "the icon our generator draws, pixel for pixel")


if __name__ == "__main__":
    virtual_display.run_tests()
