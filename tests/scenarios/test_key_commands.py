"""Typed codes, digit jumps and the full-screen keys as a player uses them, and the settings the game keeps."""
import os
import unittest

import zibbo

RIGHT = 1 << 3  # the input state bit of steering right


class TypedCodes(unittest.TestCase):
    def test_kux_toggles_invulnerability_with_its_chime_each_time(self):
        run = zibbo.run("2 type kux\n5 type KuX\n", frames=8)
        self.assertEqual(run.status, 0, run.stderr)
        self.assertEqual([f["god"] for f in run.frames], [0, 0, 1, 1, 1, 0, 0, 0])
        self.assertIn("sound:god", run.frame(2)["events"])
        self.assertIn("sound:god", run.frame(5)["events"])

    def test_fumbl_cycles_the_three_weapons_with_the_shotgun_sound(self):
        run = zibbo.run("2 type fumbl\n4 type FUMBL\n6 type fUmBl\n", frames=8)
        self.assertEqual(run.status, 0, run.stderr)
        self.assertEqual([f["weapon"] for f in run.frames], [0, 0, 1, 1, 2, 2, 0, 0])
        for frame in (2, 4, 6):
            self.assertIn("sound:shotgun", run.frame(frame)["events"])

    def test_codes_typed_over_several_frames_and_interleaved_still_count(self):
        run = zibbo.run("1 type k\n2 type f\n3 type u\n4 type x\n", frames=6)
        self.assertEqual([f["god"] for f in run.frames], [0, 0, 0, 0, 1, 1])

    def test_a_broken_code_does_nothing(self):
        run = zibbo.run("1 type kfumbl\n2 type kuzx\n", frames=4)
        self.assertEqual({(f["god"], f["weapon"]) for f in run.frames}, {(0, 0)})
        self.assertNotIn("sound:god", run.events())
        self.assertNotIn("sound:shotgun", run.events())


class KeysTypeAsInAWindow(unittest.TestCase):
    """A script's whole key press types what the same press types in a window: Tab and Ctrl+letter their
    control characters, Alt+letter and Ctrl+digit nothing."""

    def test_tab_and_ctrl_letter_break_off_a_code(self):
        run = zibbo.run("1 type fumb\n2 key Tab\n3 type l\n4 type ku\n5 key X ctrl\n6 type x\n", frames=8)
        self.assertEqual(run.status, 0, run.stderr)
        self.assertEqual({(f["god"], f["weapon"]) for f in run.frames}, {(0, 0)})

    def test_alt_letter_and_ctrl_digit_type_nothing(self):
        run = zibbo.run("1 type fumb\n2 key K alt\n3 key 1 ctrl\n4 type l\n", frames=6)
        self.assertEqual(run.status, 0, run.stderr)
        self.assertEqual([f["weapon"] for f in run.frames], [0, 0, 0, 0, 1, 1])
        self.assertEqual({f["scene"] for f in run.frames}, {1})


class DigitKeys(unittest.TestCase):
    def test_a_digit_starts_its_level_at_once(self):
        run = zibbo.run("2 type 3\n", frames=4)
        self.assertEqual([f["scene"] for f in run.frames], [1, 1, 7, 7])
        self.assertEqual(run.frame(2)["level"], 3)
        self.assertIn("scene:7", run.frame(2)["events"])

    def test_five_and_nine_do_nothing(self):
        run = zibbo.run("1 type 5\n2 type 9\n", frames=4)
        self.assertEqual({f["scene"] for f in run.frames}, {1})

    def test_numeric_pad_digits_steer_and_never_jump(self):
        # Each pad digit pressed whole, as NumLock on typed them, then pad 6
        # held: right and only right, and the title stays; the main row's 6
        # still jumps to scene 4.
        presses = "".join(f"{pass_} key Num{digit}\n" for pass_, digit in enumerate(range(10), start=1))
        run = zibbo.run(presses + "11 hold Num6\n13 release Num6\n14 type 6\n", frames=16)
        self.assertEqual(run.status, 0, run.stderr)
        self.assertEqual({f["scene"] for f in run.frames if f["frame"] < 14}, {1})
        self.assertEqual([f["input"] for f in run.frames if f["frame"] in (11, 12)], [RIGHT, RIGHT])
        self.assertEqual(run.frame(15)["scene"], 4)


class FullScreenKeys(unittest.TestCase):
    def test_esc_toggles_full_screen_both_ways(self):
        run = zibbo.run("2 key Esc\n4 key Esc\n", frames=6)
        self.assertEqual([f["options"]["fullscreen"] for f in run.frames], [1, 1, 0, 0, 1, 1])

    def test_alt_enter_toggles_and_enter_alone_does_not(self):
        run = zibbo.run("1 key Enter\n2 key Enter alt\n3 key Enter\n4 key Enter alt\n", frames=6)
        self.assertEqual([f["options"]["fullscreen"] for f in run.frames], [1, 1, 0, 0, 1, 1])


class StoredSettings(unittest.TestCase):
    def test_a_change_is_stored_in_the_configuration_folder_of_the_run(self):
        run = zibbo.run("1 menu OptionSound\n", frames=2)
        self.assertEqual(run.status, 0, run.stderr)
        with open(os.path.join(run.workdir, "config", "zibbo-rure", "settings"), encoding="utf-8") as f:
            self.assertIn("[Software\\Vostrak\\Rezavaviz]\n\"Sound\"=dword:0\n", f.read())


if __name__ == "__main__":
    unittest.main()
