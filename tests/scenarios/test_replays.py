"""The recorded games in tests/replays play as they were recorded, checked
frame by frame by their own digests; a replay that plays otherwise fails,
naming the first frame that differs."""
import glob
import json
import os
import re
import subprocess
import tempfile
import unittest

import zibbo

REPLAYS = sorted(glob.glob(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "replays", "*.txt")))
DIFFERS = 3


def verify(path, *args):
    workdir = tempfile.mkdtemp(dir=zibbo.ROOT)
    return subprocess.run([zibbo.BINARY, "--headless", "--skip-loading", "--script", path, "--verify", *args],
                          capture_output=True, text=True, timeout=600,
                          env=dict(os.environ, XDG_CONFIG_HOME=os.path.join(workdir, "config")))


def altered(text, change):
    """A copy of a recording with one change, in a file of its own."""
    changed = change(text)
    assert changed != text, "the change changed nothing"
    handle, path = tempfile.mkstemp(suffix=".txt", dir=zibbo.ROOT)
    with os.fdopen(handle, "w", encoding="utf-8") as f:
        f.write(changed)
    return path


def read(path):
    with open(path, encoding="utf-8") as f:
        return f.read()


class RecordedGames(unittest.TestCase):
    def test_there_are_whole_games_to_replay(self):
        names = {os.path.basename(path) for path in REPLAYS}
        self.assertTrue({"whole-game-window.txt", "game-over.txt", "lost-ships.txt"} <= names, names)

    def test_each_plays_as_recorded_to_its_recorded_end(self):
        for path in REPLAYS:
            with self.subTest(os.path.basename(path)):
                end = re.search(r"^#end (\d+) scene=(\d+) level=(\d+) score=(\d+) lives=(\d+)$", read(path), re.M)
                self.assertIsNotNone(end, "a recording ends with its end line")
                trace = os.path.join(zibbo.ROOT, os.path.basename(path) + ".jsonl")
                result = verify(path, "--trace", trace)
                self.assertEqual(result.returncode, 0, result.stderr)
                self.assertIn("played as recorded", result.stdout)
                last = json.loads(read(trace).splitlines()[-1])
                self.assertEqual((last["scene"], last["level"], last["score"], last["lives"]),
                                 tuple(int(n) for n in end.groups()[1:]))

    def test_the_whole_game_was_played_in_the_real_window_to_the_end(self):
        text = read(os.path.join(os.path.dirname(REPLAYS[0]), "whole-game-window.txt"))
        self.assertIn("#display window", text)
        self.assertRegex(text, r"(?m)^#end \d+ scene=10 level=4 score=\d+ lives=2$")


class AlteredRecording(unittest.TestCase):
    """game-over.txt, changed in one place; the replay stops at the change."""

    @classmethod
    def setUpClass(cls):
        cls.path = os.path.join(os.path.dirname(REPLAYS[0]), "game-over.txt")
        cls.text = read(cls.path)

    def assert_differs_first_at(self, path, pass_number, why=""):
        result = verify(path)
        self.assertEqual(result.returncode, DIFFERS, result.stderr)
        self.assertIn(f"first differing frame: pass {pass_number}{why}", result.stderr)

    def test_a_key_pressed_later_differs_from_the_frame_it_was_pressed_in(self):
        held = re.search(r"(?m)^(\d+) hold Z$", self.text)
        pass_number = int(held.group(1))
        path = altered(self.text, lambda t: t.replace(held.group(0), f"{pass_number + 5} hold Z", 1))
        self.assert_differs_first_at(path, pass_number)

    def test_a_digest_that_does_not_match_names_its_pass(self):
        # The fifth entry of the second "#frames" line, whatever comes before it.
        line = re.findall(r"(?m)^#frames .*$", self.text)[1]
        words = line.split()
        pass_number = int(words[1]) + sum(int(w.split("*")[1]) if "*" in w else 1 for w in words[2:6])
        words[6] = "00000000" + words[6][8:]
        path = altered(self.text, lambda t: t.replace(line, " ".join(words), 1))
        self.assert_differs_first_at(path, pass_number)

    def test_a_replay_that_outlives_the_recording_fails(self):
        path = altered(self.text, lambda t: re.sub(r"(?m)^\d+ menu GameExit\n", "", t))
        result = verify(path)
        self.assertEqual(result.returncode, DIFFERS, result.stderr)
        self.assertIn("after the recorded run ended", result.stderr)

    def test_a_recording_is_replayed_in_the_display_mode_it_names(self):
        for mode, fullscreen in (("fullscreen", 1), ("window", 0)):
            with self.subTest(mode):
                path = altered(self.text, lambda t: t.replace("#display fullscreen", f"#display {mode} ") + "\n")
                trace = path + ".jsonl"
                verify(path, "--trace", trace)
                with open(trace, encoding="utf-8") as f:
                    self.assertEqual(json.loads(f.readline())["options"]["fullscreen"], fullscreen)

class RecordThenVerify(unittest.TestCase):
    """What the recorder writes replays as it was played, whatever key the
    player pressed with whatever modifiers."""

    def test_every_key_with_every_modifier(self):
        keys = ([chr(c) for c in range(ord("A"), ord("Z") + 1)] + ["Space", "Enter", "Esc", "Up", "Down", "Left", "Right"]
                + [f"F{n}" for n in range(1, 13)] + [f"Num{d}" for d in range(10)] + [str(d) for d in range(1, 10)] + ["0"])
        modifiers = ["", " shift", " alt", " ctrl", " shift ctrl", " alt shift ctrl"]
        presses = [f"{key}{modifier}" for key in keys for modifier in modifiers]
        script = "".join(f"{2 * i + 1} key {press}\n" for i, press in enumerate(presses))
        frames = 2 * len(presses) + 10
        played = zibbo.run(script, frames=frames, args=["--record", "{dir}/recorded.txt"])
        self.assertEqual(played.status, 0, played.stderr)
        recorded = os.path.join(played.workdir, "recorded.txt")
        text = read(recorded)
        self.assertIn(" hold F2 shift\n", text)
        self.assertRegex(text, rf"(?m)^#end {frames} ")
        result = verify(recorded)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertIn("played as recorded", result.stdout)


if __name__ == "__main__":
    unittest.main()
