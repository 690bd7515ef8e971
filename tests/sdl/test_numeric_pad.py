"""The real build on an X display of our own, NumLock on: the numeric pad's digits steer and type nothing,
the main row's digits type theirs. What reached the game is read back from its --record script."""
import os
import signal

import display_case
import game_process
import virtual_display


def read_text(path):
    """The file's text so far, empty while it does not exist."""
    if not os.path.exists(path):
        return ""
    with open(path, encoding="utf-8") as f:
        return f.read()


class NumericPad(display_case.DisplayCase):
    def test_pad_digits_steer_and_only_main_row_digits_are_typed(self):
        display = self.display
        recording = os.path.join(self.workdir, "recorded.txt")
        game = self.start("--skip-loading", "--record", recording)
        window = self.wait_for_window(game, "The Zibbo Rure")
        # With no window manager the keys go to the window under the pointer.
        display.click(window.x + window.width // 2, window.y + window.height // 2)
        display.keys("Num_Lock", "KP_6", "KP_2", "KP_8", "KP_4", "KP_0", "Num_Lock", "7")
        recorded = lambda: read_text(recording)
        game_process.wait_until(lambda: "char 7" in recorded(), 20)
        self.assertEqual(game.end(signal.SIGTERM), 0, game.report())
        lines = [line.split(" ", 1)[1] for line in recorded().splitlines()]
        for digit in "62840":
            self.assertIn(f"hold Num{digit}", lines, "the pad's keys reach the game")
        self.assertEqual([line for line in lines if line.startswith("char")], ["char 7"], lines)


if __name__ == "__main__":
    virtual_display.run_tests_or_skip()
