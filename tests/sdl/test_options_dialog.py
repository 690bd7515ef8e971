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
TAKING_TEXT = (255, 255, 255)
CONTROLS = ("Start Full Screen", "Force FeedBack Enabled", "Language", "Türkçe", "Window scale", "Controls",
            "Fire", "Z Space", "Pad fire button", "Defaults", "Cancel")


class OptionsDialog(display_case.DisplayCase):
    def setUp(self):
        super().setUp()
        self.game = self.start("--skip-loading")
        self.window = self.wait_for_window(self.game, GAME_WINDOW)

    def picture(self):
        return self.window_picture(self.window)

    def find(self, text, picture=None, colour=TEXT):
        return rendered_text.find(picture or self.picture(), text, MENU_POINTS, colour)

    def find_taking(self, text):
        """A text in a key field that is taking keys: white on blue."""
        return self.find(text, colour=TAKING_TEXT)

    def click_text(self, text, timeout=60):
        at = game_process.wait_until(lambda: self.find(text), timeout)
        self.assertIsNotNone(at, f"{text!r} never showed: {self.game.report()}")
        x, y = rendered_text.centre(text, MENU_POINTS, at)
        self.display.click(self.window.x + x, self.window.y + y)

    def open_menu(self):
        # "Options" has its access letter underlined below the "p"'s tail.
        self.click_text("ptions")

    def open_dialog(self, item="Seçenekler..."):
        self.open_menu()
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
        self.assertIsNotNone(self.display.window(GAME_WINDOW), "still in a window, as the box said")
        self.open_menu()
        self.assertIsNotNone(game_process.wait_until(lambda: self.find("Options..."), 20), "the menu is not in English")
        self.display.keys("Escape")
        self.assertEqual(self.game.end(signal.SIGTERM), 0, self.game.report())

    def test_start_full_screen_shows_the_mode_of_now_and_ok_puts_the_game_in_the_mode_it_names(self):
        self.open_dialog()
        self.display.keys("Escape")
        self.assertTrue(game_process.wait_until(lambda: self.find("Start Full Screen") is None, 20))
        self.assertNotIn("=", self.stored().split("[Software", 1)[-1], "Cancel stores nothing")
        self.open_dialog()
        self.display.keys("Return")  # the box unchecked, as the game is in a window
        self.assertTrue(game_process.wait_until(lambda: self.find("Start Full Screen") is None, 20))
        self.assertIsNotNone(game_process.wait_until(lambda: self.find("ptions"), 20), "still a window")
        self.assertNotIn("=", self.stored().split("[Software", 1)[-1], "OK without a change stores nothing")
        self.open_dialog()
        self.display.keys("space", "Return")  # checked: full screen
        stored = game_process.wait_until(lambda: '"Fullscreen"=dword:1' in self.stored(), 10)
        self.assertTrue(stored, self.stored())
        # Full screen has no menu bar: the window loses its height.
        no_menu_bar = game_process.wait_until(
            lambda: (self.display.window(GAME_WINDOW) or self.window).height != self.window.height, 20)
        self.assertTrue(no_menu_bar, f"not full screen: {self.display.window(GAME_WINDOW)}")
        self.assertEqual(self.game.end(signal.SIGTERM), 0, self.game.report())

    def test_a_key_field_left_taking_keys_at_cancel_takes_none_when_the_dialog_opens_again(self):
        self.open_dialog()
        self.click_text("Z Space")
        self.assertIsNotNone(game_process.wait_until(lambda: self.find_taking("press keys, Enter ends"), 20))
        self.click_text("Cancel")
        self.assertTrue(game_process.wait_until(lambda: self.find("Start Full Screen") is None, 20))
        self.open_dialog()
        self.assertIsNotNone(self.find("Z Space"), "Fire shows its keys again")
        # Down the lines to the pad's button, then OK.
        self.display.keys(*["Down"] * 9, "Return")
        self.assertTrue(game_process.wait_until(lambda: self.find("Start Full Screen") is None, 20))
        self.assertNotIn('"Fire"', self.stored())
        self.assertEqual(self.game.end(signal.SIGTERM), 0, self.game.report())

    def test_a_key_with_no_name_or_a_meaning_of_its_own_is_refused_and_the_field_says_why(self):
        self.open_dialog()
        self.click_text("Z Space")
        for key, why in (("shift", "a key with no name"), ("0", "0 jumps to a scene"), ("comma", "a key with no name"),
                         ("F4", "F4 keeps its own use")):
            with self.subTest(key):
                self.display.keys(key)
                self.assertIsNotNone(game_process.wait_until(lambda: self.find_taking(why), 20), self.game.report())
        self.display.keys("Return", "Return")  # nothing taken; OK
        self.assertTrue(game_process.wait_until(lambda: self.find("Start Full Screen") is None, 20))
        self.assertNotIn('"Fire"', self.stored(), "the keys stay as they were")
        self.assertIsNotNone(self.display.window(GAME_WINDOW), "F4 did not reach the game")
        self.assertEqual(self.game.end(signal.SIGTERM), 0, self.game.report())


if __name__ == "__main__":
    virtual_display.run_tests()
