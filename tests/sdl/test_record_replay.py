"""A game played in the real window (on a virtual X display) with --record
replays headless frame for frame: the recording's own digests check it. The
player starts level 1, types in it, jumps to the level-2 scene, continues,
jumps to the game end and leaves it, which ends the program."""
import json
import os
import re
import subprocess

import display_case
import game_process
import title_picture
import virtual_display
from test_virtual_display import DropDown

GAME_WINDOW = "The Zibbo Rure"

# Typed in level 1 (X key names): Ctrl+K and Tab type control characters,
# which break off the codes KUX and FUMBL as in the original's window; each
# code typed whole after them counts, so invulnerability comes on and the
# weapon steps once.
TYPED_KEYS = ("ctrl+k", "u", "x", "k", "u", "x", "f", "u", "m", "b", "Tab", "l", "f", "u", "m", "b", "l")
TYPED_LINES = ["char-code 11", "char u", "char x", "char k", "char u", "char x", "char f", "char u", "char m", "char b",
               "char-code 9", "char l", "char f", "char u", "char m", "char b", "char l"]


def typed_lines(recording):
    """The recording's lines of typed characters so far, without their pass numbers."""
    try:
        with open(recording, encoding="utf-8") as f:
            lines = f.read().splitlines()
    except FileNotFoundError:
        return []
    return [line.split(" ", 1)[1] for line in lines if re.match(r"\d+ char", line)]


def holds_run(lines, run):
    return any(lines[i:i + len(run)] == run for i in range(len(lines)))


def last_of_scene(frames, scene):
    return [frame for frame in frames if frame["scene"] == scene][-1]


def scenes_in_order(frames):
    order = []
    for frame in frames:
        if not order or order[-1] != frame["scene"]:
            order.append(frame["scene"])
    return order


class RecordAndReplay(display_case.DisplayCase):
    """Each key is held until the game's own trace shows what it did, so a
    press is never lost in a fade that blocks the game, however loaded the
    machine."""

    def frames_so_far(self):
        """The frames of the game's trace so far, the one still being written left out."""
        try:
            with open(self.trace, encoding="utf-8") as f:
                lines = f.read().splitlines()
        except FileNotFoundError:
            return []
        frames = []
        for line in lines:
            try:
                frames.append(json.loads(line))
            except ValueError:
                break
        return frames

    def shown_scene(self):
        """The scene of the newest frame in the game's trace so far, or None."""
        frames = self.frames_so_far()
        return frames[-1]["scene"] if frames else None

    def hold_until(self, game, key, done, what):
        self.assertTrue(self.display.key("keydown", key))
        reached = game_process.wait_until(lambda: not game.running() or done(), 60)
        self.display.key("keyup", key)
        self.assertTrue(reached and done(), f"{key} did not lead to {what}: {game.report()}")

    def start_recording(self, recording):
        """The game in a window, recording, with the keyboard's focus, at its title."""
        self.trace = os.path.join(self.workdir, "played.jsonl")
        game = self.start("--skip-loading", "--record", recording, "--trace", self.trace)
        window = self.wait_for_window(game, GAME_WINDOW)
        self.assertTrue(self.display.focus(GAME_WINDOW))
        self.assertTrue(game_process.wait_until(lambda: self.shown_scene() == 1, 60), "no title")
        return game, window

    def play(self, recording):
        # The pointer stays away from the game, whose mouse steers too; the
        # keys go to the focused window.
        self.display.move_pointer(0, 0)
        game, _ = self.start_recording(recording)
        # The title starts level 1, where the player types; the digit key
        # jumps to "Entering Level 2", the button continues to level 2, "0"
        # jumps to the game end.
        self.hold_until(game, "z", lambda: self.shown_scene() == 2, "scene 2")
        self.display.keys(*TYPED_KEYS)
        typed = game_process.wait_until(lambda: holds_run(typed_lines(recording), TYPED_LINES), 60)
        self.assertTrue(typed, f"typed {typed_lines(recording)}, {game.report()}")
        for key, scene in (("6", 4), ("z", 5), ("0", 10)):
            self.hold_until(game, key, lambda: self.shown_scene() == scene, f"scene {scene}")
        self.hold_until(game, "z", lambda: not game.running(), "the end of the program")
        return game

    def replayed_headless(self, recording):
        """The recording replayed headless with --verify: its frames, having checked it played as recorded."""
        trace = os.path.join(self.workdir, "replay.jsonl")
        replay = subprocess.run([game_process.BINARY, "--headless", "--skip-loading", "--script", recording, "--verify",
                                 "--trace", trace], capture_output=True, text=True, timeout=120,
                                env=dict(os.environ, XDG_CONFIG_HOME=os.path.join(self.workdir, "config")))
        self.assertEqual(replay.returncode, 0, replay.stderr)
        self.assertIn("played as recorded", replay.stdout)
        with open(trace, encoding="utf-8") as f:
            return [json.loads(line) for line in f]

    def test_a_game_typed_and_recorded_in_the_window_replays_the_same_headless(self):
        recording = os.path.join(self.workdir, "played.txt")
        game = self.play(recording)
        self.assertEqual(game.wait(30), 0, game.report())
        with open(recording, encoding="utf-8") as f:
            text = f.read()
        self.assertIn("#display window", text)
        self.assertRegex(text, r"\n\d+ hold Z\n", "what the player did")
        self.assertRegex(text, r"\n#end \d+ scene=10 ", "the game end was the last scene")

        frames = self.replayed_headless(recording)
        self.assertEqual(scenes_in_order(frames), [1, 2, 4, 5, 10])
        level = last_of_scene(frames, 2)
        self.assertEqual((level["god"], level["weapon"]), (1, 1), "the codes typed after Ctrl+K and Tab")
        with open(self.trace, encoding="utf-8") as f:
            played = last_of_scene([json.loads(line) for line in f], 2)
        self.assertEqual((played["god"], played["weapon"]), (1, 1), "the window typed the same")
        self.assertIn("end", frames[-1]["events"], "the replay ends where the game ended")

    def test_the_mouse_moved_over_the_game_replays_the_same_headless(self):
        # The mouse moves the input's steering bits, as it did on its way to
        # the menu bar when a game over was left with the menu: what the game
        # read from it is in the recording. (The title looks once a frame; a
        # level looks twice, and its second look finds almost no motion.)
        recording = os.path.join(self.workdir, "steered.txt")
        self.display.move_pointer(0, 0)
        game, window = self.start_recording(recording)
        steering = 0x0F  # the input bits of up, down, left and right
        centre_x, centre_y = window.x + window.width // 2, window.y + window.height // 2
        sweep = [(centre_x, centre_y), (centre_x - 120, centre_y - 80), (centre_x + 120, centre_y + 80)]
        step = 0

        def steered():
            nonlocal step
            self.display.move_pointer(*sweep[step % len(sweep)])
            step += 1
            return any(frame["input"] & steering for frame in self.frames_so_far())

        self.assertTrue(game_process.wait_until(steered, 60, interval=0.2), "the mouse never steered")
        self.hold_until(game, "0", lambda: self.shown_scene() == 10, "the game end")
        self.hold_until(game, "z", lambda: not game.running(), "the end of the program")
        self.assertEqual(game.wait(30), 0, game.report())
        with open(recording, encoding="utf-8") as f:
            self.assertRegex(f.read(), r"\n\d+ mouse -?\d+ -?\d+ \d\n", "what the game read from the mouse")
        frames = self.replayed_headless(recording)
        self.assertTrue(any(frame["input"] & steering for frame in frames))

    def test_game_over_left_with_the_mouse_through_the_menu_replays_the_same_headless(self):
        # The ship, left alone in level 1, is lost three times; at game over
        # the pointer crosses the game on its way to the menu bar, and
        # Game > Exit is clicked. What the game read from the mouse on the way
        # is in the recording, and the exit is its last line.
        recording = os.path.join(self.workdir, "left.txt")
        self.display.move_pointer(0, 0)
        game, window = self.start_recording(recording)
        self.hold_until(game, "z", lambda: self.shown_scene() == 2, "level 1")
        over = game_process.wait_until(lambda: not game.running() or self.shown_scene() == 3, 180)
        self.assertTrue(over and game.running(), f"no game over: {game.report()}")
        bar = window.height - title_picture.FRAME_HEIGHT
        # Up and to the left, to just below the bar: the click then moves it there.
        for x, y in ((window.width // 2, window.height // 2), (window.width // 4, window.height // 4), (40, bar + 8)):
            self.display.move_pointer(window.x + x, window.y + y)
        self.display.click(window.x + 20, window.y + bar // 2)
        menu = game_process.wait_until(lambda: DropDown.find(self.window_picture(window), bar), 15)
        self.assertIsNotNone(menu, f"the Game menu did not open: {game.report()}")
        x, y = menu.last_item()
        self.display.click(window.x + x, window.y + y)
        self.assertEqual(game.wait(30), 0, game.report())
        with open(recording, encoding="utf-8") as f:
            text = f.read()
        self.assertRegex(text, r"\n\d+ mouse -?\d+ -?\d+ \d\n", "what the game read from the mouse on its way")
        self.assertRegex(text, r"\n\d+ menu GameExit\n(#frames .*\n)*#end \d+ scene=3 ", "left at game over")
        frames = self.replayed_headless(recording)
        self.assertEqual(frames[-1]["scene"], 3)


if __name__ == "__main__":
    virtual_display.run_tests()
