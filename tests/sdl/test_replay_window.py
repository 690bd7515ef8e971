"""Each recorded game in tests/replays plays back in the real window (on a
virtual X display) with --replay, says that it played as recorded, and
writes a trace that matches the headless trace of the same recording field
by field, the clocks aside. While it plays, the watch bar over the picture's
foot pauses it by a click and goes on, fades when untouched and comes back
at a move of the pointer, and goes at the recording's end. The game window
also carries the game's own icon and the class that the desktop entry names
for docks to match."""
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


# The watch bar's face, the lighter face of its button that is on (paused),
# and its symbols: the menus' look.
FACE, FACE_ON, SYMBOL = (212, 212, 212), (232, 232, 232), (0, 0, 0)
FRAME_WIDTH, FRAME_HEIGHT = 640, 476  # the game's frame in a window, at scale 1


def face_runs(picture, y, shortest):
    """The runs of face-coloured pixels on a row at least that long, as (left, right)."""
    runs, start = [], None
    for x in range(picture.width + 1):
        inside = x < picture.width and picture.pixel(x, y) == FACE
        if inside and start is None:
            start = x
        elif not inside and start is not None:
            if x - start >= shortest:
                runs.append((start, x - 1))
            start = None
    return runs


def holds_bar(picture, box):
    """Whether the box (left, top, right, bottom) is filled with the bar's faces and holds its black symbols."""
    left, top, right, bottom = box
    bar = picture.crop(left, top, right - left + 1, bottom - top + 1)
    return bar.share(lambda *colour: colour in (FACE, FACE_ON)) > 0.6 and bar.share(lambda *colour: colour == SYMBOL) > 0.02


def watch_bar(picture):
    """The watch bar in a picture of the game's frame, as left, top, right,
    bottom: the box of the long face-coloured runs in the frame's lower half,
    filled with the face and holding the symbols' black; None where there is none."""
    runs = [(y, run) for y in range(picture.height // 2, picture.height) for run in face_runs(picture, y, 40)]
    if not runs:
        return None
    box = (min(left for _, (left, _) in runs), min(y for y, _ in runs),
           max(right for _, (_, right) in runs), max(y for y, _ in runs))
    return box if holds_bar(picture, box) else None


class WatchBarInTheWindow(display_case.DisplayCase):
    def frame_picture(self, window):
        """The game's frame, below the menu bar."""
        bar = window.height - FRAME_HEIGHT
        return self.window_picture(window).crop(0, bar, FRAME_WIDTH, FRAME_HEIGHT), bar

    def frames(self, trace):
        with open(trace, encoding="utf-8") as f:
            return sum(1 for _ in f)

    def test_the_watch_bar_pauses_by_a_click_fades_and_goes_at_the_end(self):
        trace = os.path.join(self.workdir, "window.jsonl")
        recording = os.path.join(HERE, "..", "replays", "game-over.txt")
        game = self.start("--skip-loading", "--no-sound", "--replay", recording, "--trace", trace)
        window = self.wait_for_window(game, GAME_WINDOW)
        found = game_process.wait_until(lambda: watch_bar(self.frame_picture(window)[0]), 30)
        self.assertIsNotNone(found, "no watch bar over the picture: " + game.report())
        left, top, right, bottom = found
        menu = self.frame_picture(window)[1]
        # The pause button is the bar's left one.
        pause = (window.x + left + (right - left) // 4, window.y + menu + (top + bottom) // 2)

        self.display.click(*pause)
        # The frame that was running as the click came ends; then none runs.
        game_process.wait_until(lambda: False, 0.5)
        paused = self.frames(trace)
        self.assertGreater(paused, 0, game.report())
        game_process.wait_until(lambda: False, 2)
        self.assertEqual(self.frames(trace), paused, "no frame runs while the recording is paused")
        self.assertTrue(holds_bar(self.frame_picture(window)[0], found), "the bar stays while paused")

        # Off the button and back, as a hand moves between two clicks.
        self.display.move_pointer(pause[0], pause[1] - 60)
        self.display.click(*pause)
        self.assertTrue(game_process.wait_until(lambda: self.frames(trace) > paused + 30, 10), "the recording goes on")
        # Untouched, the bar gives the picture back; the pointer brings it back.
        gone = game_process.wait_until(lambda: not holds_bar(self.frame_picture(window)[0], found), 10)
        self.assertTrue(gone, "the bar stays while the recording plays untouched")
        self.display.move_pointer(pause[0] + 5, pause[1] - 40)
        back = game_process.wait_until(lambda: watch_bar(self.frame_picture(window)[0]), 5)
        self.assertEqual(back, found, "the bar comes back where it was")

        verdict = game_process.wait_until(lambda: "played as recorded" in game.output() or not game.running(), 120)
        self.assertTrue(verdict and "played as recorded" in game.output(), game.report())
        self.display.move_pointer(pause[0] - 5, pause[1] - 80)
        ended = game_process.wait_until(lambda: not holds_bar(self.frame_picture(window)[0], found), 5)
        self.assertTrue(ended, "the bar goes at the recording's end")
        game.end(signal.SIGTERM)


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
