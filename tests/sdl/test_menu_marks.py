"""The menu's check marks in the real build on an X display of our own (Xvfb): the Options menu's Sound item,
which has a picture, shows whether sound is on by the menu's own pixels, as Windows showed a checked item
with a picture: the picture pressed in, in a sunken frame."""
import signal

import display_case
import game_process
import rendered_text
import virtual_display

GAME_WINDOW = "The Zibbo Rure"
MENU_POINTS = 8
TEXT = (0, 0, 0)
SOUND = "Ses"
DARK_EDGE, LIGHT_EDGE = (128, 128, 128), (255, 255, 255)


class MenuMarks(display_case.DisplayCase):
    def setUp(self):
        super().setUp()
        self.game = self.start("--skip-loading")
        self.window = self.wait_for_window(self.game, GAME_WINDOW)

    def sound_item(self):
        """The Sound item's row left of its caption, where the picture is, with the Options menu open; the
        menu is opened from the keyboard, so that the pointer marks no item."""
        self.display.keys("alt+o")
        at = game_process.wait_until(
            lambda: rendered_text.find(self.display.screen().crop(*self.window), SOUND, MENU_POINTS, TEXT), 30)
        self.assertIsNotNone(at, f"the Options menu never showed: {self.game.report()}")
        caption = rendered_text.ink(SOUND, MENU_POINTS)
        x, y = at
        # The picture column, a little higher and lower than the caption's ink.
        band = self.display.screen().crop(self.window.x + x - 40, self.window.y + y - 8, 40, caption.height + 16)
        self.display.keys("Escape")
        return band

    def test_the_sound_item_looks_checked_while_sound_is_on(self):
        on = self.sound_item()
        self.display.keys("alt+o", "Down", "Return")  # Sound: off
        off = self.sound_item()
        self.assertNotEqual(on.rows, off.rows, "the item looks the same with sound on and off")
        # The pixels that sound on turns into the frame's dark and light edges.
        edges = {edge: sum(1 for y in range(on.height) for x in range(on.width)
                           if on.pixel(x, y) == edge != off.pixel(x, y)) for edge in (DARK_EDGE, LIGHT_EDGE)}
        # Each edge runs along two sides of a frame taller than the caption.
        least = 2 * rendered_text.ink(SOUND, MENU_POINTS).height
        self.assertGreater(edges[DARK_EDGE], least, f"no sunken frame while sound is on: {edges}")
        self.assertGreater(edges[LIGHT_EDGE], least, f"no sunken frame while sound is on: {edges}")
        self.assertEqual(self.game.end(signal.SIGTERM), 0, self.game.report())


if __name__ == "__main__":
    virtual_display.run_tests()
