"""The loading window's Cancel in the real build on an X display of our own
(Xvfb): pressed again and again, each as the loading goes on, it ends the
program cleanly every time, with no X error on standard error."""
import display_case
import game_process
import rendered_text
import virtual_display

LOADING_WINDOW = "Loading ZibboRure Engine"
# The button's caption, the one yellow thing on the loading form.
YELLOW = (255, 255, 0)
PRESSES = 15
ATTEMPTS = 40


class LoadingCancel(display_case.DisplayCase):
    def cancel_button(self, window):
        """The middle of the yellow caption "Cancel" in the loading window, once it shows."""
        picture = self.window_picture(window)
        caption = rendered_text.pixels_in(picture, YELLOW)
        if not caption:
            return None
        xs, ys = [x for x, _ in caption], [y for _, y in caption]
        return window.x + (min(xs) + max(xs)) // 2, window.y + (min(ys) + max(ys)) // 2

    def test_cancel_ends_the_program_without_an_x_error_every_time(self):
        cancelled = 0
        for attempt in range(ATTEMPTS):
            if cancelled == PRESSES:
                break
            game = self.start()
            window = self.wait_for_window(game, LOADING_WINDOW)
            button = game_process.wait_until(lambda: self.cancel_button(window), 30)
            self.assertIsNotNone(button, f"no Cancel on the loading window: {game.report()}")
            # A click waits for the pointer to move: it starts away from the button.
            self.display.move_pointer(0, 0)
            self.display.click(*button)
            ended = game.wait(10)
            if ended is None and self.display.window(LOADING_WINDOW) is None:
                # The loading was over before the click came (a busy machine).
                game.kill()
                continue
            with self.subTest(attempt=attempt):
                self.assertEqual(ended, 0, game.report())
                with open(game.stderr_path, encoding="utf-8", errors="replace") as f:
                    errors = f.read()
                self.assertNotIn("X Error", errors, errors)
                self.assertNotIn("BadWindow", errors, errors)
            cancelled += 1
        self.assertEqual(cancelled, PRESSES, f"Cancel came in time {cancelled} times out of {ATTEMPTS}")

if __name__ == "__main__":
    virtual_display.run_tests()
