"""The player's options: remembered from one run to the next, controls of one's own, force feedback off,
English at a choice, and the options dialog worked by keys."""
import os
import subprocess
import tempfile
import unittest

import zibbo

OPTIONS = "[Software\\Vostrak\\Rezavaviz]\n"
CONTROLS = "[Software\\Vostrak\\Rezavaviz\\Controls]\n"
STORY_EN = "message:RezavAvizer has just got out of jail.\r"
STORY_TR = "message:RezavAvizer Mapushaneden yeni çıkmıştır.\r"


def settings_path(run):
    return os.path.join(run.workdir, "config", "zibbo-rure", "settings")


def stored_after(run):
    """The settings file as the run left it."""
    with open(settings_path(run), encoding="utf-8") as f:
        return f.read()


def shots(frame):
    return sum(1 for sprite in frame["sprites"] if sprite["class"] == "TTamaSprite")


def shots_between(run, first, last):
    return sum(shots(f) for f in run.frames if first <= f["frame"] <= last)


class Remembered(unittest.TestCase):
    def test_a_stored_window_starts_in_a_window(self):
        run = zibbo.run(frames=2, settings=OPTIONS + '"Fullscreen"=dword:0\n')
        self.assertEqual(run.status, 0, run.stderr)
        self.assertEqual(run.frame(0)["options"]["fullscreen"], 0)

    def test_the_display_sound_and_frame_rate_switches_survive_a_restart(self):
        first = zibbo.run("2 key F4\n3 menu OptionSound\n4 menu OptionShowFPS\n", frames=6)
        self.assertEqual(first.status, 0, first.stderr)
        second = zibbo.run(frames=2, settings=stored_after(first))
        self.assertEqual(second.frame(0)["options"], {"fullscreen": 0, "sound": 0, "show_fps": 1, "pause": 0})
        third = zibbo.run("1 key Esc\n2 menu OptionSound\n", frames=3, settings=stored_after(second))
        fourth = zibbo.run(frames=1, settings=stored_after(third))
        self.assertEqual(fourth.frame(0)["options"], {"fullscreen": 1, "sound": 1, "show_fps": 1, "pause": 0})

    def test_nothing_is_stored_that_the_player_did_not_change(self):
        run = zibbo.run("3 key 1\n10 hold Z\n", frames=20)
        self.assertEqual(run.status, 0, run.stderr)
        self.assertFalse(os.path.exists(os.path.dirname(settings_path(run))), "a run that changes nothing writes nothing")

    def test_window_and_no_sound_override_for_one_run_only(self):
        settings = OPTIONS + '"Fullscreen"=dword:1\n"Sound"=dword:1\n'
        run = zibbo.run(frames=2, args=("--window", "--no-sound"), settings=settings)
        self.assertEqual(run.frame(0)["options"]["fullscreen"], 0)
        self.assertEqual(run.frame(0)["options"]["sound"], 0)
        self.assertEqual(stored_after(run), settings)


class ForceFeedback(unittest.TestCase):
    SCRIPT = "1 key 1\n10 hold Z\n20 release Z\n"

    def test_off_no_effect_starts_and_the_trace_says_so(self):
        run = zibbo.run(self.SCRIPT, frames=25, settings=OPTIONS + '"ForceFeedback"=dword:0\n')
        events = run.events()
        self.assertIn("effect-off:Machine gun", events)
        self.assertFalse([e for e in events if e.startswith("effect-start") or e.startswith("effect-stop")], events)

    def test_on_by_default(self):
        events = zibbo.run(self.SCRIPT, frames=25).events()
        self.assertIn("effect-start:Machine gun", events)
        self.assertNotIn("effect-off:Machine gun", events)


class Controls(unittest.TestCase):
    def test_a_remapped_fire_key_fires_and_the_old_one_no_longer_does(self):
        script = "1 key 1\n10 hold Z\n30 release Z\n40 hold X\n60 release X\n"
        run = zibbo.run(script, frames=65, settings=CONTROLS + '"Fire"="X"\n')
        self.assertEqual(run.status, 0, run.stderr)
        self.assertEqual(shots_between(run, 10, 39), 0)
        self.assertGreater(shots_between(run, 40, 64), 0)
        today = zibbo.run(script, frames=65)
        self.assertGreater(shots_between(today, 10, 39), 0, "Z fires with today's keys")

    def test_a_damaged_controls_value_is_reported_and_todays_keys_are_used(self):
        settings = "# my keys\n" + CONTROLS + '"Fire"="Z Banana"\n'
        run = zibbo.run("1 key 1\n10 hold Z\n30 release Z\n", frames=35, settings=settings)
        self.assertEqual(run.status, 0, run.stderr)
        where = os.path.join(run.workdir, "config", "zibbo-rure", "settings") + ":3: "
        self.assertIn(where + "\"Fire\" cannot be used: 'Banana' is not a key name; today's keys are used", run.stderr)
        self.assertTrue([e for e in run.frame(0)["events"] if e.startswith("message:" + where)], run.frame(0)["events"])
        self.assertGreater(shots_between(run, 10, 34), 0)
        self.assertEqual(stored_after(run), settings, "left as it was")

    def test_every_damaged_value_is_reported_with_its_line_and_control_bytes_escaped(self):
        settings = (OPTIONS + '"Fullscreen"="yes"\n"ForceFeedback"="no"\n"SoftenFlashes"="1"\n'
                    '"Language"="%1B]0;owned%07%1B[2J"\n' + CONTROLS + '"Fire"="%1B[31mRED"\n')
        run = zibbo.run("", frames=2, settings=settings)
        self.assertEqual(run.status, 0, run.stderr)
        where = os.path.join(run.workdir, "config", "zibbo-rure", "settings")
        named = [f'{where}:{line}: "{name}"' for line, name in
                 ((2, "Fullscreen"), (3, "ForceFeedback"), (4, "SoftenFlashes"), (5, "Language"), (7, "Fire"))]
        messages = [e for e in run.frame(0)["events"] if e.startswith("message:")]
        for start in named:
            with self.subTest(start):
                self.assertIn(start, run.stderr)
                self.assertTrue([m for m in messages if m.startswith("message:" + start)], messages)
        for text in messages + [run.stderr]:
            self.assertFalse([c for c in text if ord(c) < 0x20 and c not in "\r\n"], text)
        self.assertIn("\\x1b]0;owned\\x07", run.stderr)
        self.assertEqual(stored_after(run), settings, "left as it was")


class English(unittest.TestCase):
    def test_language_en_shows_the_story_in_english(self):
        run = zibbo.run("1 menu TheZibboRure1\n", frames=3, args=("--language", "en"))
        self.assertEqual(run.status, 0, run.stderr)
        messages = [e for e in run.frame(1)["events"] if e.startswith("message:")]
        self.assertEqual(len(messages), 1)
        self.assertTrue(messages[0].startswith(STORY_EN), messages)
        self.assertFalse(os.path.exists(settings_path(run)), "the command line chooses for one run")

    def test_turkish_by_default_and_as_stored(self):
        for settings in (None, OPTIONS + '"Language"="tr"\n'):
            run = zibbo.run("1 menu TheZibboRure1\n", frames=3, settings=settings)
            self.assertTrue([e for e in run.frame(1)["events"] if e.startswith(STORY_TR)], run.frame(1)["events"])

    def test_a_stored_language_that_is_neither_is_reported(self):
        run = zibbo.run("1 menu TheZibboRure1\n", frames=3, settings=OPTIONS + '"Language"="fr"\n')
        self.assertIn('"Language" is "tr" or "en", not "fr"; Turkish is used', run.stderr)
        self.assertTrue([e for e in run.frame(1)["events"] if e.startswith(STORY_TR)])


class Dialog(unittest.TestCase):
    def test_english_chosen_in_the_dialog_shows_at_once_and_is_stored(self):
        script = "1 menu OptionPrefs\n2 key Down\n3 key Down\n4 key Right\n5 key Enter\n8 menu TheZibboRure1\n"
        run = zibbo.run(script, frames=10)
        self.assertEqual(run.status, 0, run.stderr)
        # No frames run behind the dialog; the pass that closes it runs one.
        self.assertEqual([f["frame"] for f in run.frames], [0, 5, 6, 7, 8, 9])
        self.assertIn("dialog:Zibbo Rure Options", run.frame(5)["events"])
        self.assertTrue([e for e in run.frame(8)["events"] if e.startswith(STORY_EN)], run.frame(8)["events"])
        self.assertIn('"Language"="en"', stored_after(run))
        later = zibbo.run("1 menu TheZibboRure1\n", frames=3, settings=stored_after(run))
        self.assertTrue([e for e in later.frame(1)["events"] if e.startswith(STORY_EN)])

    def test_a_fire_key_chosen_in_the_dialog_fires(self):
        # From "Start Full Screen" down past the other box, the language, the
        # scale and four directions to "Fire"; Space takes keys, Enter ends.
        script = "1 menu OptionPrefs\n" + "".join(f"{2 + i} key Down\n" for i in range(8))
        script += "10 key Space\n11 key X\n12 key Enter\n13 key Enter\n20 key 1\n30 hold X\n50 release X\n"
        run = zibbo.run(script, frames=55)
        self.assertEqual(run.status, 0, run.stderr)
        self.assertIn('"Fire"="X"', stored_after(run))
        self.assertGreater(shots_between(run, 30, 54), 0)

    def test_cancel_stores_nothing(self):
        run = zibbo.run("1 menu OptionPrefs\n2 key Down\n3 key Space\n4 key Esc\n", frames=8)
        self.assertFalse(os.path.exists(settings_path(run)))
        self.assertEqual(run.frame(5)["options"]["fullscreen"], 1)


if __name__ == "__main__":
    unittest.main()


class TwoGamesAtOnce(unittest.TestCase):
    def test_each_games_switches_are_stored_and_none_is_lost(self):
        # Two games share one settings file, each switching its own menu
        # item every pass, an odd number of times: sound ends off in one,
        # the frame rate display on in the other.
        workdir = tempfile.mkdtemp(dir=zibbo.ROOT)
        env = dict(os.environ, XDG_CONFIG_HOME=os.path.join(workdir, "config"))
        games = []
        for name, item in (("sound", "OptionSound"), ("fps", "OptionShowFPS")):
            script = os.path.join(workdir, name + ".txt")
            with open(script, "w", encoding="utf-8") as f:
                f.writelines(f"{frame} menu {item}\n" for frame in range(5, 406))
            command = [zibbo.BINARY, "--headless", "--skip-loading", "--frames", "410", "--script", script]
            games.append(subprocess.Popen(command, env=env, stderr=subprocess.PIPE, text=True))
        for game in games:
            _, errors = game.communicate(timeout=300)
            self.assertEqual(game.returncode, 0, errors)
            self.assertNotIn("cannot write", errors)
        with open(os.path.join(workdir, "config", "zibbo-rure", "settings"), encoding="utf-8") as f:
            stored = f.read()
        self.assertIn('"Sound"=dword:0', stored)
        self.assertIn('"ShowFPS"=dword:1', stored)
        self.assertEqual(os.listdir(os.path.join(workdir, "config", "zibbo-rure")), ["settings"])
