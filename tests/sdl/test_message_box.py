"""The game's message boxes in the real build on an X display of our own
(Xvfb): "Oyunun konusu" opens the story in a box drawn in the game window,
inside it, with the story's Turkish letters as the game's own rasteriser
draws them; the box holds the game until Enter, Esc or a click on OK. A
settings error during loading shows over the loading window. And a window
scale too large for the screen is lowered."""
import os
import signal

import display_case
import game_process
import rendered_text
import virtual_display

GAME_WINDOW = "The Zibbo Rure"
LOADING_WINDOW = "Loading ZibboRure Engine"
FRAME_WIDTH, FRAME_HEIGHT = 640, 476  # the game's frame in a window, at scale 1
# The menus' and the box's face, and their text.
FACE, TEXT = (212, 212, 212), (0, 0, 0)
# Their typeface: MS Sans Serif 8 pt, the menu font of the time, in points
# at scale 1 and in pixels per em at a larger scale.
MENU_POINTS, MENU_PIXELS_PER_EM = 8, 11
# The story's words with Turkish letters in them.
STORY_WORDS = ("çıkmıştır.", "geçirir", "bütün", "öldürmeye", "başlar.", "işte", "bööle...")


def menu_size(scale):
    return MENU_POINTS if scale == 1 else -MENU_PIXELS_PER_EM * scale


def bounds(points):
    xs, ys = [x for x, _ in points], [y for _, y in points]
    return min(xs), min(ys), max(xs), max(ys)


class MessageBox(display_case.DisplayCase):
    def open_game(self, scale=1, loading=False):
        """The game at a window scale, on its loading window or straight in its game window."""
        self.scale = scale
        self.game = self.start("--scale", str(scale), *([] if loading else ["--skip-loading"]))
        self.window = self.wait_for_window(self.game, LOADING_WINDOW if loading else GAME_WINDOW)
        # The loading window has no menu bar.
        self.bar = 0 if loading else self.window.height - FRAME_HEIGHT * scale

    def picture(self):
        return self.window_picture(self.window)

    def find(self, text, picture=None):
        return rendered_text.find(picture or self.picture(), text, menu_size(self.scale), TEXT)

    def click_text(self, text, timeout=60):
        """Clicks the middle of the text once it shows in the window."""
        at = game_process.wait_until(lambda: self.find(text), timeout)
        self.assertIsNotNone(at, f"{text!r} never showed: {self.game.report()}")
        x, y = rendered_text.centre(text, menu_size(self.scale), at)
        self.display.click(self.window.x + x, self.window.y + y)

    def open_story(self):
        self.click_text("About")
        self.click_text("Oyunun konusu")
        shown = game_process.wait_until(lambda: self.find(STORY_WORDS[0]), 60)
        self.assertIsNotNone(shown, f"the story's box never showed: {self.game.report()}")

    def box_bounds(self, picture):
        """Left, top, right, bottom of the box's face below the menu bar, in the window."""
        below_bar = picture.crop(0, self.bar, picture.width, picture.height - self.bar)
        face = rendered_text.pixels_in(below_bar, FACE)
        self.assertTrue(face, "no box face below the menu bar")
        left, top, right, bottom = bounds(face)
        return left, top + self.bar, right, bottom + self.bar

    def assert_box_inside_and_centred(self, picture):
        left, top, right, bottom = self.box_bounds(picture)
        # Its dark closing edges lie one pixel beyond the face, inside too.
        self.assertGreater(left, 0)
        self.assertGreater(top, self.bar)
        self.assertLess(right + 1, picture.width - 1)
        self.assertLess(bottom + 1, picture.height - 1)
        self.assertLessEqual(abs(left - (picture.width - 1 - right)), 2 * self.scale, "centred across the window")
        self.assertLessEqual(abs(top - (picture.height - 1 - bottom)), 2 * self.scale, "centred down the window")
        return left, top, right, bottom

    def assert_frames_held(self, held):
        """Whether the window, which shows a moving title or a filling
        progress bar, stands still (held) or moves on."""
        first = self.picture()
        moved = game_process.wait_until(lambda: self.picture().rows != first.rows, 1.5)
        self.assertEqual(not moved, held, "frames " + ("ran behind the box" if held else "did not come back"))

    def dismiss(self, how, text=STORY_WORDS[0]):
        """Dismisses the box that shows text: a key, or "ok" for a click on its button."""
        if how == "ok":
            self.click_text("OK")
        else:
            self.display.key("key", how)
        gone = game_process.wait_until(lambda: self.find(text) is None, 10)
        self.assertTrue(gone, f"the box stayed after {how}")

    def test_the_story_in_the_games_own_letters_inside_the_window(self):
        self.open_game()
        self.open_story()
        picture = self.picture()
        left, top, right, bottom = self.assert_box_inside_and_centred(picture)
        inside = picture.crop(left, top, right - left + 1, bottom - top + 1)
        for word in STORY_WORDS:
            with self.subTest(word):
                self.assertIsNotNone(self.find(word, inside), f"{word!r} not drawn as the game draws it")
        self.assert_frames_held(True)
        self.dismiss("Return")
        self.assert_frames_held(False)
        self.assertEqual(self.game.end(signal.SIGTERM), 0, self.game.report())

    def test_esc_and_a_click_on_ok_dismiss_it_too(self):
        self.open_game()
        for how in ("Escape", "ok"):
            with self.subTest(how):
                self.open_story()
                self.dismiss(how)
        self.assertTrue(self.game.running(), self.game.report())
        self.assertEqual(self.game.end(signal.SIGTERM), 0, self.game.report())

    def test_at_scale_2_in_letters_twice_the_size(self):
        self.open_game(scale=2)
        self.assertEqual(self.window.width, 2 * FRAME_WIDTH)
        self.open_story()
        picture = self.picture()
        left, top, right, bottom = self.assert_box_inside_and_centred(picture)
        inside = picture.crop(left, top, right - left + 1, bottom - top + 1)
        self.assertIsNotNone(self.find("öldürmeye", inside))
        self.dismiss("Return")
        self.assertEqual(self.game.end(signal.SIGTERM), 0, self.game.report())

    def test_a_settings_error_shows_over_the_loading_window_and_holds_it(self):
        self.write_settings('[Software\\Vostrak\\Rezavaviz]\n"Fullscreen"=yes\n')
        self.open_game(loading=True)
        message = "expected"
        shown = game_process.wait_until(lambda: self.find(message), 60)
        self.assertIsNotNone(shown, f"no box over the loading window: {self.game.report()}")
        self.assert_box_inside_and_centred(self.picture())
        self.assert_frames_held(True)
        self.dismiss("Return", message)
        self.wait_for_window(self.game, GAME_WINDOW)
        self.assertEqual(self.game.end(signal.SIGTERM), 0, self.game.report())

    def test_a_settings_problem_at_start_shows_in_a_window_and_in_full_screen(self):
        # No window manager runs here: nothing but the game draws its window.
        for full_screen in (False, True):
            with self.subTest(full_screen=full_screen):
                self.write_settings('[Software\\Vostrak\\Rezavaviz]\n"Language"="xx"\n')
                self.scale = 1
                self.game = self.start("--skip-loading", window=not full_screen)
                self.window = self.wait_for_window(self.game, GAME_WINDOW)
                # The problem's own words, before any key, on the box's face.
                shown = game_process.wait_until(lambda: self.find("Turkish"), 60)
                self.assertIsNotNone(shown, f"no box at start: {self.game.report()}")
                words = rendered_text.ink("Turkish", menu_size(self.scale))
                face = {x for x, y in rendered_text.pixels_in(self.picture(), FACE) if y == shown[1]}
                self.assertTrue(any(x < shown[0] for x in face) and any(x > shown[0] + words.width for x in face),
                                "the words lie on the box's face")
                self.dismiss("Return", "Turkish")
                self.assertEqual(self.game.end(signal.SIGTERM), 0, self.game.report())

    def write_settings(self, text):
        folder = os.path.join(self.workdir, "config", "zibbo-rure")
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, "settings"), "w", encoding="utf-8") as f:
            f.write(text)

    def test_a_scale_too_large_for_the_screen_is_lowered(self):
        # The virtual screen is 1280 x 1024: scale 3 would be 1920 wide.
        self.open_game(scale=3)
        self.assertEqual(self.window.width, 2 * FRAME_WIDTH)
        self.assertLessEqual(self.window.height, virtual_display.HEIGHT)
        self.assertIn("scale 2 instead", self.game.report())
        self.assertEqual(self.game.end(signal.SIGTERM), 0, self.game.report())


if __name__ == "__main__":
    virtual_display.run_tests()
