"""A game played in the real window (on a virtual X display) with a pad (SDL's
virtual pad, in the pad-stand-in build), the options dialog and the mouse,
recorded with --record, plays as recorded headless (--verify) and watched in
the window (--replay). The player opens the dialog at the title and
cancels it, starts with the pad's A, steers with the stick and fires with A,
pauses, changes the language mid-level through the menu, loses the game,
sets the fire key to X after game over and plays on with X: X leaves game
over and starts a new game. Without its pad
lines, or without its dialog lines (as a recording of an older build), the
recording parts, and the headless check and the window name the same pass."""
import json
import os
import re
import signal
import subprocess

import display_case
import game_process
import rendered_text
import virtual_display

GAME_WINDOW = "The Zibbo Rure"
PAD_BINARY = os.environ.get("ZIBBO_PAD_BIN", "pad-stand-in")
MENU_POINTS = 8  # the menus' and the dialog's font
TEXT = (0, 0, 0)
BUTTON_A = 0
RIGHT, FIRE = 1 << 3, 1 << 4  # the input bits the stick and A set
TITLE, LEVEL_1, GAME_OVER = 1, 2, 3
PARTS = re.compile(r"first differing frame: pass (\d+)")


def lines_of(text, verb):
    return re.findall(rf"(?m)^\d+ {verb}\b.*$", text)


class PlayedWithThePadAndTheDialog(display_case.DisplayCase):
    def frames(self):
        """The frames of the game's trace so far, the one still being written left out."""
        frames = []
        try:
            with open(self.trace, encoding="utf-8") as f:
                for line in f:
                    frames.append(json.loads(line))
        except (FileNotFoundError, ValueError):
            pass
        return frames

    def scene(self):
        frames = self.frames()
        return frames[-1]["scene"] if frames else None

    def until(self, done, what, timeout=60):
        self.assertTrue(game_process.wait_until(lambda: not self.game.running() or done(), timeout) and done(),
                        f"never {what}: {self.game.report()}")

    def pad(self, command):
        self.game.process.stdin.write((command + "\n").encode())
        self.game.process.stdin.flush()

    def find(self, text):
        return rendered_text.find(self.window_picture(self.window), text, MENU_POINTS, TEXT)

    def click_text(self, text):
        at = game_process.wait_until(lambda: self.find(text), 60)
        self.assertIsNotNone(at, f"{text!r} never showed: {self.game.report()}")
        x, y = rendered_text.centre(text, MENU_POINTS, at)
        self.display.click(self.window.x + x, self.window.y + y)

    def in_dialog(self, item, *keys):
        """Opens the options dialog through the menu with the mouse and works it with the keys."""
        self.click_text("ptions")  # the menu bar's "Options"
        self.click_text(item)
        self.until(lambda: self.find("Start Full Screen"), "the dialog")
        self.display.keys(*keys)
        self.until(lambda: self.find("Start Full Screen") is None, "the dialog closed")
        # The pointer leaves the game, whose mouse steers too.
        self.display.move_pointer(0, 0)

    def play(self, recording):
        self.display.move_pointer(0, 0)
        self.trace = os.path.join(self.workdir, "played.jsonl")
        self.game = self.start("--skip-loading", "--record", recording, "--trace", self.trace, binary=PAD_BINARY,
                               stdin=subprocess.PIPE)
        self.window = self.wait_for_window(self.game, GAME_WINDOW)
        self.assertTrue(self.display.focus(GAME_WINDOW))
        self.until(lambda: self.scene() == TITLE, "the title")
        self.in_dialog("Seçenekler...", "Escape")
        self.pad(f"button {BUTTON_A} 1")
        self.until(lambda: self.scene() == LEVEL_1, "level 1 from A")
        self.pad(f"button {BUTTON_A} 0")
        self.pad("stick 32767 0")
        self.until(lambda: any(f["input"] & RIGHT for f in self.frames()), "the stick steering")
        self.pad(f"button {BUTTON_A} 1")
        self.until(lambda: any(f["input"] & FIRE and f["scene"] == LEVEL_1 for f in self.frames()), "A firing")
        self.pad("stick 0 0")
        self.pad(f"button {BUTTON_A} 0")
        self.display.keys("F3")
        paused = len(self.frames())
        self.display.keys("F3")
        self.until(lambda: len(self.frames()) > paused + 30, "play after the pause")
        self.in_dialog("Seçenekler...", "Down", "Down", "Right", "Return")  # English
        self.until(lambda: self.scene() == GAME_OVER, "game over", timeout=240)
        # Fire, the eighth line down, takes X; Enter ends its keys, Enter is OK.
        self.in_dialog("Options...", *["Down"] * 8, "space", "x", "Return", "Return")
        # X leaves game over for the title and starts a new game there.
        for scene in (TITLE, LEVEL_1):
            self.assertTrue(self.display.key("keydown", "x"))
            self.until(lambda: self.scene() == scene, f"scene {scene} from X")
            self.display.key("keyup", "x")
        self.game.process.stdin.close()
        self.assertEqual(self.game.end(signal.SIGTERM), 0, self.game.report())
        with open(recording, encoding="utf-8") as f:
            return f.read()

    def verified(self, recording):
        """--verify's result and the trace of its replay."""
        trace = os.path.join(self.workdir, "replayed.jsonl")
        result = subprocess.run([game_process.BINARY, "--headless", "--skip-loading", "--script", recording, "--verify",
                                 "--trace", trace], capture_output=True, text=True, timeout=120, cwd=self.workdir,
                                env=dict(os.environ, XDG_CONFIG_HOME=os.path.join(self.workdir, "config")))
        with open(trace, encoding="utf-8") as f:
            return result, [json.loads(line) for line in f]

    def watched(self, recording):
        """What the window's --replay said of the recording at its end."""
        game = self.start("--skip-loading", "--replay", recording, "--fps", "600")
        said = game_process.wait_until(lambda: "as recorded" in game.output() + game.report(), 240)
        self.assertTrue(said, game.report())
        game.end(signal.SIGTERM)
        return game.output() + game.report()

    def altered(self, text, name, verbs):
        path = os.path.join(self.workdir, name)
        with open(path, "w", encoding="utf-8") as f:
            f.write(re.sub(rf"(?m)^\d+ ({verbs}) .*\n", "", text))
        return path

    def test_the_pad_the_dialog_and_the_mouse_replay_headless_and_in_the_window(self):
        recording = os.path.join(self.workdir, "played.txt")
        text = self.play(recording)
        self.assertTrue(lines_of(text, "pad"), "what the game read from the pad")
        self.assertTrue(lines_of(text, "mouse"), "what the game read from the mouse on the way to the menu")
        self.assertRegex(text, r"\n(\d+) menu OptionPrefs\n(\1 dialog-value .*\n)+\1 dialog cancel\n")
        self.assertRegex(text, r"\n(\d+) dialog-value Language en\n(\d+ dialog-value .*\n)*\d+ dialog ok\n")
        self.assertRegex(text, r"\n(\d+) dialog-value Fire X\n(\d+ dialog-value .*\n)*\d+ dialog ok\n")

        result, frames = self.verified(recording)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertIn("played as recorded", result.stdout)
        self.assertTrue(any(f["input"] & RIGHT for f in frames) and any(f["input"] & FIRE for f in frames))
        after_over = [f["scene"] for f in frames[[f["scene"] for f in frames].index(GAME_OVER):]]
        self.assertIn(LEVEL_1, after_over, "played on with X after game over")
        self.assertIn("played as recorded", self.watched(recording))

        # As an older build read it: no pad, and every dialog cancelled.
        for name, verbs in (("no-pad.txt", "pad"), ("no-dialog.txt", "dialog|dialog-value")):
            with self.subTest(name):
                path = self.altered(text, name, verbs)
                result, _ = self.verified(path)
                self.assertEqual(result.returncode, 3, result.stderr)
                headless = PARTS.search(result.stderr)
                window = PARTS.search(self.watched(path))
                self.assertIsNotNone(headless, result.stderr)
                self.assertIsNotNone(window, "the window named no parting pass")
                self.assertEqual(window.group(1), headless.group(1), "where the window and the check part")


if __name__ == "__main__":
    virtual_display.run_tests()
