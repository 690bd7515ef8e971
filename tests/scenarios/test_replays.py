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


def verify(path, *args, settings=None, check=("--skip-loading", "--script", "{path}", "--verify")):
    """Replays a recording as check says, in a home of its own whose settings
    file holds settings (none when None); after it, the settings file must be
    byte for byte what it was, or still absent."""
    workdir = tempfile.mkdtemp(dir=zibbo.ROOT)
    config = os.path.join(workdir, "config")
    settings_path = os.path.join(config, "zibbo-rure", "settings")
    if settings is not None:
        os.makedirs(os.path.dirname(settings_path))
        with open(settings_path, "wb") as f:
            f.write(settings.encode("utf-8"))
    result = subprocess.run([zibbo.BINARY, "--headless", *(word.format(path=path) for word in check), *args],
                            capture_output=True, text=True, timeout=600, env=dict(os.environ, XDG_CONFIG_HOME=config))
    if settings is None:
        assert not os.path.exists(config), f"a replay of {path} made {os.listdir(config)} in the settings folder"
    else:
        with open(settings_path, "rb") as f:
            assert f.read() == settings.encode("utf-8"), f"a replay of {path} changed the player's settings"
    return result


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
        return result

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

    def test_the_verdict_says_in_a_players_words_where_the_recording_parts(self):
        """First where, in minutes and seconds into the scene the player was
        in, then the technical detail on the line below."""
        trace = os.path.join(zibbo.ROOT, "game-over.jsonl")
        verify(self.path, "--trace", trace)
        frames = [json.loads(line) for line in read(trace).splitlines()]

        def stretch(scene):
            """The first and last pass of the first stretch of frames in the scene."""
            passes = [f["frame"] for f in frames if f["scene"] == scene]
            last = next((f["frame"] for f in frames if f["frame"] > passes[0] and f["scene"] != scene),
                        frames[-1]["frame"])
            return passes[0], last - 1

        def with_press_at(pass_number, key):
            """The recording with a press of key added at that pass, among the lines in order."""
            lines = self.text.splitlines(keepends=True)
            at = next(i for i, line in enumerate(lines)
                      if re.match(r"\d+ ", line) and int(line.split()[0]) > pass_number)
            added = f"{pass_number} hold {key}\n{pass_number + 20} release {key}\n"
            return altered(self.text, lambda t: "".join(lines[:at]) + added + "".join(lines[at:]))

        for scene, place, key in ((1, "the title", "Z"), (2, "level 1", "Up")):
            first, last = stretch(scene)
            pass_number = (first + last) // 2
            with self.subTest(place):
                result = self.assert_differs_first_at(with_press_at(pass_number, key), pass_number)
                seconds = (pass_number - first) // 60
                lines = result.stderr.splitlines()
                self.assertEqual(lines[0], f"zibbo-rure: your recording parts from the game {seconds // 60}:"
                                           f"{seconds % 60:02} into {place}")
                self.assertIn(f"no longer plays as recorded: first differing frame: pass {pass_number}", lines[1])


# A player's settings file with every choice a recording carries set other
# than its default.
OTHER_SETTINGS = """[Software\\Vostrak\\Rezavaviz]
"Language"="en"
"SoftenFlashes"=dword:1
"ShowFPS"=dword:1
"Fullscreen"=dword:0

[Software\\Vostrak\\Rezavaviz\\Controls]
"Fire"="X"
"Up"="W"
"Down"="S"
"Left"="A"
"Right"="D"
"FireButton"=dword:3

[Software\\Vostrak\\Web]
"Address"="https://example.com/zibbo"
"""


def played_with(fire, up, right):
    """Leaves the title with fire, steers, fires, then ends the game from the
    menu: with the keys of either settings, the game plays differently."""
    return (f"20 hold {fire}\n24 release {fire}\n200 hold {up}\n230 release {up}\n240 hold {right}\n"
            f"260 hold {fire}\n300 release {fire}\n310 release {right}\n400 menu GameExit\n")


# Ways to replay a recording: the headless check, and the headless --replay.
CHECKS = {"--verify": ("--skip-loading", "--script", "{path}", "--verify"),
          "--replay": ("--skip-loading", "--replay", "{path}")}


class ReplaysCarryTheirChoices(unittest.TestCase):
    """A recording plays with the stored choices it was made with, on any
    machine; the settings of the player who replays it are neither used nor
    changed."""

    def record(self, script, settings):
        played = zibbo.run(script, frames=500, args=["--record", "{dir}/recorded.txt"], settings=settings)
        self.assertEqual(played.status, 0, played.stderr)
        return os.path.join(played.workdir, "recorded.txt"), played

    def test_a_recording_verifies_whatever_the_replaying_players_settings(self):
        made_with = {"other controls and English": (OTHER_SETTINGS, played_with("X", "W", "D")),
                     "the defaults": (None, played_with("Z", "Up", "Right"))}
        for made, (settings, script) in made_with.items():
            recorded, played = self.record(script, settings)
            self.assertGreater(played.frame(300)["level"], 0, f"made with {made}, the game left the title")
            for replayed in ("the defaults", "other controls and English"):
                for way, check in CHECKS.items():
                    with self.subTest(made=made, replayed=replayed, way=way):
                        result = verify(recorded, settings=None if replayed == "the defaults" else OTHER_SETTINGS,
                                        check=check)
                        self.assertEqual(result.returncode, 0, result.stderr)
                        self.assertIn("played as recorded", result.stdout)

    def test_a_recording_carries_each_choice_that_changes_play_or_the_picture(self):
        recorded, _ = self.record(played_with("X", "W", "D"), OTHER_SETTINGS)
        choices = dict(re.findall(r"(?m)^#choice (\S+) (.*)$", read(recorded)))
        self.assertEqual(choices, {"ShowFPS": "1", "Language": "en", "SoftenFlashes": "1", "Up": "W", "Down": "S",
                                   "Left": "A", "Right": "D", "Fire": "X", "FireButton": "3",
                                   "Address": "https://example.com/zibbo"})
        trace = os.path.join(zibbo.ROOT, "carried.jsonl")
        verify(recorded, "--trace", trace)
        first = json.loads(read(trace).splitlines()[0])
        self.assertEqual(first["options"]["show_fps"], 1, "the replay shows the frame rate as the recorded run did")

    def test_a_recording_without_choices_replays_with_the_defaults(self):
        recorded, _ = self.record(played_with("Z", "Up", "Right"), None)
        path = altered(read(recorded), lambda t: re.sub(r"(?m)^#choice .*\n", "", t))
        result = verify(path, settings=OTHER_SETTINGS)
        self.assertEqual(result.returncode, 0, result.stderr)

    def test_menu_switches_and_the_options_dialog_in_a_replay_store_nothing(self):
        dialog = "".join(f"10 key {key}\n" for key in
                         "Down Down Left Down Right Right Right Down Space 0 Enter Down Down Down Down Space 1 Enter "
                         "Enter".split())
        script = "5 menu OptionSound\n6 menu OptionShowFPS\n7 menu OptionFullScreen\n10 menu OptionPrefs\n"
        recorded, _ = self.record(script + dialog + "39 menu GameExit\n", None)
        # The recording holds what the keys left in the dialog, and its OK.
        self.assertRegex(read(recorded), r"\n10 menu OptionPrefs\n(10 dialog-value .*\n)+10 dialog ok\n")
        for settings in (None, OTHER_SETTINGS, ""):
            for way, check in CHECKS.items():
                with self.subTest(settings=settings, way=way):
                    result = verify(recorded, settings=settings, check=check)
                    self.assertEqual(result.returncode, 0, result.stderr)

    def test_a_bad_dialog_or_pad_line_is_named_alike_by_the_headless_check_and_the_window(self):
        recorded, _ = self.record("10 menu OptionPrefs\n10 key Esc\n39 menu GameExit\n", None)
        text = read(recorded)
        cases = {"10 dialog-value Language xx": "'dialog-value Language xx': takes tr or en, not 'xx'",
                 "10 dialog-value Fire Banana": "'dialog-value Fire Banana': 'Banana' is not a key name",
                 "10 dialog-value Fullscreen 2": "'dialog-value Fullscreen 2': takes 0 or 1, not '2'",
                 "10 dialog-value FireButton 33": "'dialog-value FireButton 33': takes a whole number from 1 to 32, "
                                                  "not '33'",
                 "10 dialog-value Sound 0": "unknown dialog line 'Sound'",
                 "10 dialog maybe": "'dialog' takes ok or cancel, not 'maybe'",
                 "12 pad 0 40000 0 0": "'pad' takes the axis down from -32768 to 32767, not '40000'"}
        for line, reason in cases.items():
            path = altered(text, lambda t: t.replace("10 menu OptionPrefs\n", f"10 menu OptionPrefs\n{line}\n"))
            number = read(path).splitlines().index(line) + 1
            window = subprocess.run([zibbo.BINARY, "--window", "--skip-loading", "--replay", path], capture_output=True,
                                    text=True, timeout=60, cwd=zibbo.ROOT,
                                    env=dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy",
                                             XDG_CONFIG_HOME=os.path.join(zibbo.ROOT, "unused-config")))
            for way, result in (("--verify", verify(path)), ("--replay in the window", window)):
                with self.subTest(line, way=way):
                    self.assertEqual(result.returncode, 2, result.stderr)
                    self.assertIn(f"{path}:{number}: {reason}", result.stderr)
                    self.assertNotIn("played as recorded", result.stdout)

    def test_a_bad_choice_line_is_named_with_its_file_and_line(self):
        recorded, _ = self.record(played_with("Z", "Up", "Right"), None)
        text = read(recorded)
        cases = {"#choice Fire Banana": "'Banana' is not a key name",
                 "#choice FireButton 40": "from 1 to 32, not '40'",
                 "#choice Language xx": "takes tr or en, not 'xx'",
                 "#choice SoftenFlashes yes": "takes 0 or 1, not 'yes'",
                 "#choice Scale 2": "is no choice a recording carries",
                 "#choice Fullscreen 0": "is no choice a recording carries"}
        for line, reason in cases.items():
            with self.subTest(line):
                name = line.split()[1]
                if re.search(rf"(?m)^#choice {name} ", text):
                    path = altered(text, lambda t: re.sub(rf"(?m)^#choice {name} .*$", line, t))
                else:
                    path = altered(text, lambda t: t.replace("#display fullscreen\n", f"#display fullscreen\n{line}\n"))
                number = read(path).splitlines().index(line) + 1
                result = verify(path)
                self.assertEqual(result.returncode, 2, result.stderr)
                self.assertIn(f"{path}:{number}: '{line}': ", result.stderr)
                self.assertIn(reason, result.stderr)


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
