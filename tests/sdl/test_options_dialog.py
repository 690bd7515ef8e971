"""The options dialog in the real build on an X display of our own (Xvfb):
the Options menu's "Seçenekler..." opens it in the game window, in the look
of the message boxes, and it holds the game while it is up. Its keys work
it: English chosen there shows in the menus at once and is stored, and the
display mode follows "Start Full Screen"."""
import os
import signal

import display_case
import game_process
import rendered_text
import virtual_display

GAME_WINDOW = "The Zibbo Rure"
MENU_POINTS = 8  # MS Sans Serif 8 pt, the menus' and the dialog's font, at scale 1
TEXT = (0, 0, 0)
FACE = (212, 212, 212)
CONTROLS = ("Start Full Screen", "Force FeedBack Enabled", "Language", "Türkçe", "Window scale", "Controls",
            "Fire", "Z Space", "Pad fire button", "Defaults", "Cancel")


class OptionsDialog(display_case.DisplayCase):
    def setUp(self):
        super().setUp()
        self.game = self.start("--skip-loading")
        self.window = self.wait_for_window(self.game, GAME_WINDOW)

    def picture(self):
        return self.window_picture(self.window)

    def find(self, text, picture=None):
        return rendered_text.find(picture or self.picture(), text, MENU_POINTS, TEXT)

    def click_text(self, text, timeout=60):
        at = game_process.wait_until(lambda: self.find(text), timeout)
        self.assertIsNotNone(at, f"{text!r} never showed: {self.game.report()}")
        x, y = rendered_text.centre(text, MENU_POINTS, at)
        self.display.click(self.window.x + x, self.window.y + y)

    def open_dialog(self, item="Seçenekler..."):
        self.click_text("Options")
        self.click_text(item)
        shown = game_process.wait_until(lambda: self.find("Start Full Screen"), 60)
        self.assertIsNotNone(shown, f"the dialog never showed: {self.game.report()}")

    def stored(self):
        path = os.path.join(self.workdir, "config", "zibbo-rure", "settings")
        if not os.path.exists(path):
            return ""
        with open(path, encoding="utf-8") as f:
            return f.read()

    def test_the_dialog_shows_in_the_game_window_holds_it_and_its_keys_store_english(self):
        self.open_dialog()
        picture = self.picture()
        for text in CONTROLS:
            with self.subTest(text):
                self.assertIsNotNone(self.find(text, picture), f"{text!r} is not in the dialog")
        self.assertGreater(len(rendered_text.pixels_in(picture, FACE)), 100000, "the dialog's grey face")
        held = game_process.wait_until(lambda: self.picture().rows != picture.rows, 1.5)
        self.assertFalse(held, "frames ran behind the dialog")

        # Focus on "Start Full Screen": down past the other box to the
        # language, English, and Enter presses OK.
        self.display.keys("Down", "Down", "Right", "Return")
        gone = game_process.wait_until(lambda: self.find("Start Full Screen") is None, 20)
        self.assertTrue(gone, "the dialog stayed after Enter")
        stored = game_process.wait_until(lambda: '"Language"="en"' in self.stored(), 10)
        self.assertTrue(stored, self.stored())
        self.click_text("Options")
        self.assertIsNotNone(game_process.wait_until(lambda: self.find("Options..."), 20), "the menu is not in English")
        self.display.keys("Escape")
        self.assertEqual(self.game.end(signal.SIGTERM), 0, self.game.report())

    def test_unchecking_start_full_screen_keeps_the_window_and_cancel_stores_nothing(self):
        self.open_dialog()
        self.display.keys("Escape")
        self.assertTrue(game_process.wait_until(lambda: self.find("Start Full Screen") is None, 20))
        self.assertNotIn("=", self.stored().split("[Software", 1)[-1])
        self.open_dialog()
        self.display.keys("space", "Return")  # "Start Full Screen" off, OK
        stored = game_process.wait_until(lambda: '"Fullscreen"=dword:0' in self.stored(), 10)
        self.assertTrue(stored, self.stored())
        self.assertTrue(self.game.running(), self.game.report())
        self.assertIsNotNone(self.display.window(GAME_WINDOW), "still a window")
        self.assertEqual(self.game.end(signal.SIGTERM), 0, self.game.report())


if __name__ == "__main__":
    virtual_display.run_tests()
