"""The application shell as a player drives it: scenes, menu keys, pause, focus, the loading screen."""
import os
import re
import unittest

import zibbo


def web_setting(address):
    """The settings file's text that stores the web page address."""
    return '[Software\\Vostrak\\Web]\n"Address"="' + address + '"\n'


class FirstFrames(unittest.TestCase):
    def test_game_opens_on_the_title_in_full_screen_with_sound(self):
        run = zibbo.run(frames=5)
        self.assertEqual(run.status, 0, run.stderr)
        self.assertEqual([f["frame"] for f in run.frames], [0, 1, 2, 3, 4])
        for f in run.frames:
            self.assertEqual(f["scene"], 1)
            self.assertEqual(f["options"], {"fullscreen": 1, "sound": 1, "show_fps": 0, "pause": 0})
            self.assertEqual(f["caption"], "The Zibbo Rure")

    def test_same_script_gives_the_same_trace(self):
        script = "3 key F4\n6 type kux\n9 key F3\n12 key F3\n15 key F2\n"
        first = zibbo.run(script, frames=40)
        second = zibbo.run(script, frames=40)
        self.assertEqual(first.status, 0, first.stderr)
        self.assertTrue(first.lines)
        self.assertEqual(first.lines, second.lines)

    def test_frames_follow_the_virtual_clock_at_sixty_per_second(self):
        run = zibbo.run(frames=121)
        ticks = [f["tick"] for f in run.frames]
        self.assertEqual(ticks[120] - ticks[0], 2000)
        self.assertEqual(run.frame(120)["fps"], 60)


class MenuKeys(unittest.TestCase):
    def test_f4_switches_to_a_window_and_back(self):
        run = zibbo.run("2 key F4\n5 key F4\n", frames=8)
        self.assertEqual([f["options"]["fullscreen"] for f in run.frames], [1, 1, 0, 0, 0, 1, 1, 1])

    def test_f3_pauses_and_no_frames_run_until_it_is_pressed_again(self):
        run = zibbo.run("2 key F3\n10 key F3\n", frames=14)
        self.assertEqual([f["frame"] for f in run.frames], [0, 1, 10, 11, 12, 13])
        self.assertEqual(run.frame(10)["options"]["pause"], 0)

    def test_f2_restarts_the_title(self):
        run = zibbo.run("1 key 7\n3 key F2\n", frames=5)
        self.assertEqual([f["scene"] for f in run.frames], [1, 6, 6, 1, 1])
        self.assertIn("scene:1", run.frame(3)["events"])

    def test_show_fps_from_the_menu(self):
        run = zibbo.run("1 menu OptionShowFPS\n", frames=3)
        self.assertEqual([f["options"]["show_fps"] for f in run.frames], [0, 1, 1])

    def test_sound_switch_from_the_menu(self):
        run = zibbo.run("1 menu OptionSound\n2 type kux\n4 menu OptionSound\n5 type kux\n", frames=7)
        self.assertEqual(run.frame(1)["options"]["sound"], 0)
        self.assertNotIn("sound:god", run.frame(2)["events"], "nothing plays with sound off")
        self.assertIn("sound:god", run.frame(5)["events"])

    def test_story_box_shows_turkish_text(self):
        run = zibbo.run("1 menu TheZibboRure1\n", frames=3)
        message = [e for e in run.frame(1)["events"] if e.startswith("message:")]
        self.assertEqual(len(message), 1)
        self.assertIn("çıkmıştır", message[0])
        self.assertIn("işte bööle...", message[0])

    def test_web_page_opens_the_stored_address_as_one_argument(self):
        address = "https://vostrak.example/?a=1&b=$(id)|x;y"
        run = zibbo.run("1 menu VostrakPelliwick1\n", frames=3, settings=web_setting(address))
        self.assertIn("open:" + address, run.frame(1)["events"])

    def test_web_page_without_an_address_opens_the_default(self):
        run = zibbo.run("1 menu VostrakPelliwick1\n", frames=3)
        self.assertIn("open:https://example.org/", run.frame(1)["events"])

    def test_web_page_from_the_command_line_comes_first(self):
        run = zibbo.run("1 menu VostrakPelliwick1\n", frames=3, settings=web_setting("https://stored.example/"),
                        args=["--web-address", "http://given.example/"])
        self.assertEqual([e for e in run.events() if e.startswith("open:")], ["open:http://given.example/"])

    def test_web_page_refuses_what_is_not_a_web_address(self):
        for address in ("-h", "/etc/passwd", "file:///etc/passwd", "javascript:alert(1)"):
            with self.subTest(address):
                run = zibbo.run("1 menu VostrakPelliwick1\n", frames=3, settings=web_setting(address))
                self.assertFalse([e for e in run.events() if e.startswith("open:")])
                message = [e for e in run.frame(1)["events"] if e.startswith("message:")]
                self.assertEqual(len(message), 1)
                self.assertIn('[Software\\Vostrak\\Web] "Address"', message[0])
                self.assertEqual(run.status, 0, run.stderr)

    def test_exit_from_the_menu_ends_the_program(self):
        run = zibbo.run("2 menu GameExit\n", frames=100)
        self.assertEqual(run.status, 0, run.stderr)
        self.assertEqual(run.frames[-1]["frame"], 1)


class Focus(unittest.TestCase):
    def test_losing_focus_stops_frames_and_changes_the_caption(self):
        run = zibbo.run("2 deactivate\n6 activate\n", frames=9)
        self.assertEqual([f["frame"] for f in run.frames], [0, 1, 6, 7, 8])
        self.assertEqual(run.frame(6)["caption"], "The Zibbo Rure")


class LoadingScreen(unittest.TestCase):
    def test_game_window_opens_after_a_hundred_steps_of_fifty_milliseconds(self):
        run = zibbo.run(frames=1, loading=True)
        self.assertEqual(run.status, 0, run.stderr)
        self.assertGreaterEqual(run.frame(0)["tick"], 5000)
        self.assertLess(run.frame(0)["tick"], 5100)

    def test_label_click_opens_the_game_window_at_the_next_step(self):
        run = zibbo.run("10 click loading-label\n", frames=1, loading=True)
        self.assertLess(run.frame(0)["tick"], 600)

    def test_cancel_ends_without_a_game_window(self):
        run = zibbo.run("30 click loading-cancel\n", frames=10, loading=True)
        self.assertEqual(run.status, 0, run.stderr)
        self.assertEqual(run.frames, [])


class Screenshots(unittest.TestCase):
    def test_screenshot_is_written_after_its_pass(self):
        run = zibbo.run(frames=3, args=["--screenshot", "1:{dir}/shot.png"])
        self.assertEqual(run.status, 0, run.stderr)
        with open(os.path.join(run.workdir, "shot.png"), "rb") as f:
            self.assertEqual(f.read(8), b"\x89PNG\r\n\x1a\n")

    def test_a_screenshot_that_cannot_be_written_ends_the_run_with_an_error(self):
        run = zibbo.run(frames=30, args=["--screenshot", "2:{dir}/missing-folder/shot.png"])
        self.assertEqual(run.status, 2)
        self.assertIn("cannot write " + os.path.join(run.workdir, "missing-folder", "shot.png"), run.stderr)
        self.assertIn("No such file or directory", run.stderr)
        self.assertEqual([f["frame"] for f in run.frames], [0, 1, 2], "the frames up to the error are in the trace")


    def test_a_screenshot_after_the_last_pass_is_refused_before_anything_runs(self):
        run = zibbo.run(frames=30, args=["--screenshot", "30:{dir}/a.png"])
        self.assertEqual(run.status, 2)
        self.assertIn("--screenshot 30:", run.stderr)
        self.assertEqual(run.frames, [])

    def test_each_screenshot_of_a_pass_that_never_ran_is_named(self):
        run = zibbo.run("5 menu GameExit\n", frames=100,
                        args=["--screenshot", "3:{dir}/taken.png", "--screenshot", "50:{dir}/late.png"])
        self.assertEqual(run.status, 2, run.stderr)
        self.assertTrue(os.path.exists(os.path.join(run.workdir, "taken.png")))
        self.assertRegex(run.stderr, "no screenshot " + re.escape(os.path.join(run.workdir, "late.png")) +
                         r": the run ended at pass \d+, before pass 50")
        self.assertNotIn("taken.png", run.stderr)


class FailedWrites(unittest.TestCase):
    """A trace or a recording that cannot be written fails the run, naming
    the file and the system's reason; none passes as written."""

    def test_each_file_that_cannot_be_written(self):
        for option in ("--trace", "--record"):
            for path, reason in (("/dev/full", "No space left on device"), ("{dir}", "Is a directory")):
                with self.subTest(option=option, path=path):
                    run = zibbo.run("10 hold Z\n", frames=40, args=[option, path])
                    self.assertEqual(run.status, 2, run.stderr)
                    self.assertIn(f"zibbo-rure: cannot write {path.format(dir=run.workdir)}: {reason}", run.stderr)

    def test_a_folder_as_script_is_a_read_that_failed(self):
        for verify in ([], ["--verify"]):
            with self.subTest(verify=verify):
                run = zibbo.run(frames=5, args=["--script", "{dir}", *verify])
                self.assertEqual(run.status, 2, run.stderr)
                self.assertIn(f"{run.workdir}: cannot be read: Is a directory", run.stderr)
                self.assertEqual(run.frames, [])


class CommandLine(unittest.TestCase):
    def test_malformed_script_is_refused_before_anything_runs(self):
        run = zibbo.run("0 hold A\n1 jump\n", frames=5)
        self.assertEqual(run.status, 2)
        self.assertIn("script.txt:2: unknown event 'jump'", run.stderr)
        self.assertEqual(run.frames, [])

    def test_a_key_number_too_big_for_any_integer_is_an_unknown_key(self):
        run = zibbo.run("0 hold F99999999999\n", frames=5)
        self.assertEqual(run.status, 2)
        self.assertIn("script.txt:1: unknown key 'F99999999999'", run.stderr)


if __name__ == "__main__":
    unittest.main()
