"""The real build on an X display of our own (Xvfb): the loading window, then
the title in the game window below its menu bar, and the menu's exit."""
import signal

import display_case
import game_process
import title_picture

GAME_WINDOW = "The Zibbo Rure"
LOADING_WINDOW = "Loading ZibboRure Engine"
# The menu's colours: the face of menus and bar, and the edges and separators.
MENU_FACE, MENU_EDGE = (212, 212, 212), (128, 128, 128)
# The loading form: its picture's size, and one row through its progress bar,
# which fills with navy blocks over the button face.
LOADING_SIZE = (442, 284)
PROGRESS_ROW = (10, 264, 348)
NAVY, BUTTON_FACE = (0, 0, 128), (192, 192, 192)


def exit_item(screen, window, bar):
    """Where "Çıkış" is in the open Game menu: the last item, alone below the
    menu's separator. None while no menu hangs below the bar."""
    x = window.x + 10
    edges = []
    for y in range(window.y + bar, window.y + window.height):
        colour = screen.pixel(x, y)
        if colour == MENU_EDGE:
            edges.append(y)
        elif colour != MENU_FACE:
            break
    if len(edges) < 3:  # top edge, separator, bottom edge
        return None
    return x, (edges[-2] + edges[-1]) // 2


def progress(screen, loading):
    """How many pixels of the progress bar's row are filled, or None when the
    row is not the loading form's bar."""
    x, y, width = PROGRESS_ROW
    colours = screen.crop(loading.x + x, loading.y + y, width, 1).colours()
    if not set(colours) <= {NAVY, BUTTON_FACE}:
        return None
    return colours.get(NAVY, 0)


class VirtualDisplay(display_case.DisplayCase):
    def assert_shows_title(self, game, window):
        self.assertEqual(window.width, title_picture.FRAME_WIDTH)
        self.assertGreater(window.height, title_picture.FRAME_HEIGHT, "room for the menu bar")
        picture, likeness = title_picture.wait_for_title(
            lambda: self.display.screen().crop(window.x, window.y, window.width, window.height), 30)
        self.assertIsNotNone(picture, f"the window never showed the title (likeness {likeness:.2f}): {game.report()}")
        self.assertGreaterEqual(title_picture.menu_bar_share(picture), 0.8, "a light menu bar above the frame")

    def test_title_in_a_window_and_exit_through_the_menu(self):
        game = self.start("--skip-loading")
        window = self.wait_for_window(game, GAME_WINDOW)
        self.assert_shows_title(game, window)
        bar = window.height - title_picture.FRAME_HEIGHT
        # "Game" is the first menu, at the bar's left end.
        self.display.click(window.x + 20, window.y + bar // 2)
        item = game_process.wait_until(lambda: exit_item(self.display.screen(), window, bar), 15)
        self.assertIsNotNone(item, "the Game menu did not open")
        self.display.click(*item)
        self.assertEqual(game.wait(20), 0, game.report())

    def test_loading_window_first_then_the_game(self):
        game = self.start()
        loading = self.wait_for_window(game, LOADING_WINDOW)
        self.assertEqual((loading.width, loading.height), LOADING_SIZE)
        self.assertIsNone(self.display.window(GAME_WINDOW), "the game window waits for the loading")
        first = game_process.wait_until(lambda: progress(self.display.screen(), loading), 10)
        self.assertTrue(first, "the loading window shows its progress bar with blocks in it")
        picture = self.display.screen().crop(loading.x, loading.y, loading.width, PROGRESS_ROW[1] - 10)
        self.assertGreater(len(picture.colours()), 40, "the loading picture above the bar")
        later = game_process.wait_until(lambda: (progress(self.display.screen(), loading) or 0) > first, 10)
        self.assertTrue(later, "the progress bar fills")

        window = self.wait_for_window(game, GAME_WINDOW)
        self.assertIsNone(self.display.window(LOADING_WINDOW), "the loading window closes")
        self.assert_shows_title(game, window)
        self.assertEqual(game.end(signal.SIGTERM), 0, game.report())


if __name__ == "__main__":
    display_case.main()
