"""The options dialog worked by keys, as a player meets it: OK stores what was changed, all of it at once,
and mends a value the game could not use; keys that jump to a scene keep doing so."""
import os
import resource
import subprocess
import tempfile
import unittest

import zibbo

OPTIONS = "[Software\\Vostrak\\Rezavaviz]\n"
CONTROLS = "[Software\\Vostrak\\Rezavaviz\\Controls]\n"
# From the dialog's first line, "Start Full Screen", down to "Fire".
TO_FIRE = "".join(f"{2 + i} key Down\n" for i in range(8))


def settings_folder(run):
    return os.path.join(run.workdir, "config", "zibbo-rure")


def stored_after(run):
    """The settings file's text after the run; empty when the run wrote none."""
    path = os.path.join(settings_folder(run), "settings")
    if not os.path.exists(path):
        return ""
    with open(path, encoding="utf-8") as f:
        return f.read()


def values(text):
    return [line for line in text.splitlines() if "=" in line and not line.startswith("#")]


def shots_between(run, first, last):
    return sum(1 for f in run.frames if first <= f["frame"] <= last for s in f["sprites"] if s["class"] == "TTamaSprite")


class WhatOkStores(unittest.TestCase):
    def test_ok_without_a_change_stores_nothing(self):
        for args in ((), ("--window",)):
            run = zibbo.run("1 menu OptionPrefs\n2 key Enter\n", frames=5, args=args)
            self.assertEqual(run.status, 0, run.stderr)
            self.assertFalse(os.path.exists(settings_folder(run)), "not even the folder is made")

    def test_in_a_window_changing_the_language_stores_the_language_alone(self):
        run = zibbo.run("1 menu OptionPrefs\n2 key Down\n3 key Down\n4 key Right\n5 key Enter\n", frames=8,
                        args=("--window",))
        self.assertEqual(run.status, 0, run.stderr)
        self.assertEqual(values(stored_after(run)), ['"Language"="en"'])
        self.assertEqual(run.frame(7)["options"]["fullscreen"], 0, "still in a window")

    def test_every_change_of_one_ok_is_stored(self):
        # Force feedback off, English, scale 3, Up on W.
        script = ("1 menu OptionPrefs\n2 key Down\n3 key Space\n4 key Down\n5 key Right\n6 key Down\n"
                  "7 key Right\n7 key Right\n8 key Down\n9 key Space\n10 key W\n11 key Enter\n12 key Enter\n")
        run = zibbo.run(script, frames=16)
        self.assertEqual(run.status, 0, run.stderr)
        self.assertEqual(sorted(values(stored_after(run))),
                         ['"ForceFeedback"=dword:0', '"Language"="en"', '"Scale"=dword:3', '"Up"="W"'])

    def test_an_ok_whose_write_fails_is_reported_and_leaves_the_old_file_and_no_temporary_one(self):
        # The new file cannot grow past the size of the old: OK's one write
        # fails in its middle, and says so.
        before = OPTIONS + '"Sound"=dword:1\n' + CONTROLS + '"FireButton"=dword:1\n'
        workdir = tempfile.mkdtemp(dir=zibbo.ROOT)
        folder = os.path.join(workdir, "config", "zibbo-rure")
        os.makedirs(folder)
        with open(os.path.join(folder, "settings"), "w", encoding="utf-8") as f:
            f.write(before)
        script = os.path.join(workdir, "script.txt")
        with open(script, "w", encoding="utf-8") as f:
            f.write("1 menu OptionPrefs\n2 key Down\n3 key Space\n4 key Down\n5 key Down\n6 key Right\n7 key Enter\n")
        limit = len(before.encode()) + 8

        def limited():
            resource.setrlimit(resource.RLIMIT_FSIZE, (limit, limit))

        game = subprocess.run([zibbo.BINARY, "--headless", "--skip-loading", "--frames", "10", "--script", script],
                              env=dict(os.environ, XDG_CONFIG_HOME=os.path.join(workdir, "config")),
                              preexec_fn=limited, capture_output=True, text=True, timeout=60)
        self.assertEqual(game.returncode, 0, game.stderr)
        self.assertIn(f"Failed to set data for 'ForceFeedback': cannot write {folder}/settings: File too large",
                      game.stderr)
        with open(os.path.join(folder, "settings"), encoding="utf-8") as f:
            self.assertEqual(f.read(), before, "none of the changes")
        self.assertEqual(os.listdir(folder), ["settings"])


class DamagedValues(unittest.TestCase):
    def test_ok_with_todays_keys_or_the_defaults_mends_a_damaged_key_value(self):
        # Fire taken anew as Z and Space, then OK; or Defaults, then OK.
        chosen = TO_FIRE + "10 key Space\n11 key Z\n12 key Space\n13 key Enter\n14 key Enter\n"
        defaults = TO_FIRE + "10 key Down\n11 key Down\n12 key Space\n13 key Down\n14 key Enter\n"
        for label, script in (("today's keys", chosen), ("defaults", defaults)):
            with self.subTest(label):
                run = zibbo.run("1 menu OptionPrefs\n" + script, frames=18, settings=CONTROLS + '"Fire"="Banana"\n')
                self.assertEqual(run.status, 0, run.stderr)
                self.assertIn("'Banana' is not a key name", run.stderr)
                self.assertEqual(stored_after(run), CONTROLS + '"Fire"="Z Space"\n')
                later = zibbo.run(frames=2, settings=stored_after(run))
                self.assertEqual(later.stderr, "", "no message at the next start")


class KeysOfTheirOwn(unittest.TestCase):
    """A main-row digit that jumps to a scene is refused as a control key in the dialog, and goes on jumping."""

    def test_a_digit_that_jumps_is_refused_and_fire_still_fires(self):
        for digit in "01234678":
            with self.subTest(digit=digit):
                script = ("1 menu OptionPrefs\n" + TO_FIRE + f"10 key Space\n11 key {digit}\n12 key Enter\n"
                          f"13 key Enter\n20 key 1\n40 hold Z\n70 release Z\n80 key {digit}\n")
                run = zibbo.run(script, frames=82)
                self.assertEqual(run.status, 0, run.stderr)
                self.assertEqual(values(stored_after(run)), [], "Fire keeps Z and Space")
                level = run.frame(39)["scene"]
                self.assertEqual({f["scene"] for f in run.frames if 40 <= f["frame"] < 80}, {level})
                self.assertGreater(shots_between(run, 40, 79), 0)
                self.assertTrue([e for e in run.frame(80)["events"] if e.startswith("scene:")], "the digit jumps")


if __name__ == "__main__":
    unittest.main()
