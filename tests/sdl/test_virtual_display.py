"""The real build on an X display of our own (Xvfb): the loading window, then
the title in the game window below its menu bar, and the menu's exit."""
import os
import shutil
import signal
import sys
import tempfile
import unittest

import game_process
import title_picture
import virtual_display

SKIPPED = 77  # CTest's SKIP_RETURN_CODE for this test
GAME_WINDOW = "The Zibbo Rure"
LOADING_WINDOW = "Loading ZibboRure Engine"
# The menu's colours: the face of menus and bar, and the edges and separators.
MENU_FACE, MENU_EDGE = (212, 212, 212), (128, 128, 128)
# The loading form: its picture's size, and one row through its progress bar,
# which fills with navy blocks over the button face.
LOADING_SIZE = (442, 284)
PROGRESS_ROW = (10, 264, 348)
NAVY, BUTTON_FACE = (0, 0, 128), (192, 192, 192)


class DropDown:
    """An open menu below the bar, found by its own colours: its rows, where
    the menu's face and edge colours fill most of its width, and its items,
    the bands of rows between the edges and the separators. Places are in
    the window's picture."""

    # A row of the frame holds the drop-down when this many pixels have
    # menu colours; the title behind holds hardly any.
    MENU_PIXELS = 40

    def __init__(self, left, top, right, bottom, separators):
        self.left, self.top, self.right, self.bottom = left, top, right, bottom
        self.separators = separators

    @classmethod
    def find(cls, picture, bar):
        """The drop-down hanging from the bar (whose height is given), or None
        while no menu is open."""
        rows, xs = [], []
        for y in range(bar, picture.height):
            menu = [x for x in range(picture.width) if picture.pixel(x, y) in (MENU_FACE, MENU_EDGE)]
            if len(menu) >= cls.MENU_PIXELS:
                rows.append(y)
                xs += [menu[0], menu[-1]]
            elif rows:
                break
        if not rows:
            return None
        left, right = min(xs), max(xs)
        width = right - left + 1

        def edge_row(y):
            return sum(picture.pixel(x, y) == MENU_EDGE for x in range(left, right + 1)) > 0.8 * width

        # The top edge may lie on the bar's last row or on the frame's first;
        # the bottom edge closes the menu.
        inner = [y for y in rows if y != rows[0] or not edge_row(y)]
        if len(inner) < 2 or not edge_row(inner[-1]):
            return None
        return cls(left, rows[0], right, inner[-1], [y for y in inner[:-1] if edge_row(y)])

    def last_item(self):
        """The middle of the last item: the band between the last separator
        and the bottom edge."""
        above = self.separators[-1] if self.separators else self.top
        return (self.left + self.right) // 2, (above + self.bottom) // 2


def progress(screen, loading):
    """How many pixels of the progress bar's row are filled, or None when the
    row is not the loading form's bar."""
    x, y, width = PROGRESS_ROW
    colours = screen.crop(loading.x + x, loading.y + y, width, 1).colours()
    if not set(colours) <= {NAVY, BUTTON_FACE}:
        return None
    return colours.get(NAVY, 0)


class VirtualDisplay(unittest.TestCase):
    def setUp(self):
        workdir = tempfile.mkdtemp(prefix="zibbo-xvfb-")
        self.addCleanup(shutil.rmtree, workdir, ignore_errors=True)
        self.workdir = workdir
        screen = os.path.join(workdir, "screen")
        os.mkdir(screen)
        self.display = virtual_display.VirtualDisplay(screen)
        self.addCleanup(self.display.close)

    def start(self, *args):
        env = {"DISPLAY": self.display.name, "SDL_VIDEODRIVER": None, "WAYLAND_DISPLAY": None}
        game = game_process.Game(["--window", *args], self.workdir, env)
        self.addCleanup(game.kill)
        return game

    def wait_for_window(self, game, name, timeout=60):
        found = game_process.wait_until(lambda: not game.running() or self.display.window(name), timeout)
        if not isinstance(found, virtual_display.Window):
            self.fail(f"no window {name!r}, {game.report()}")
        return found

    def window_picture(self, window):
        return self.display.screen().crop(window.x, window.y, window.width, window.height)

    def assert_shows_title(self, game, window):
        self.assertEqual(window.width, title_picture.FRAME_WIDTH)
        self.assertGreater(window.height, title_picture.FRAME_HEIGHT, "room for the menu bar")
        picture, likeness = title_picture.wait_for_title(lambda: self.window_picture(window), 30)
        self.assertIsNotNone(picture, f"the window never showed the title (likeness {likeness:.2f}): {game.report()}")
        self.assertGreaterEqual(title_picture.menu_bar_share(picture), 0.8, "a light menu bar above the frame")

    def test_title_in_a_window_and_exit_through_the_menu(self):
        game = self.start("--skip-loading")
        window = self.wait_for_window(game, GAME_WINDOW)
        self.assert_shows_title(game, window)
        bar = window.height - title_picture.FRAME_HEIGHT
        # "Game" is the first menu, at the bar's left end.
        self.display.click(window.x + 20, window.y + bar // 2)
        menu = game_process.wait_until(lambda: DropDown.find(self.window_picture(window), bar), 15)
        self.assertIsNotNone(menu, "the Game menu did not open")
        self.assertLessEqual(menu.top - bar, 1, "the menu hangs from the bar, not lower")
        self.assertTrue(menu.left <= 20 <= menu.right, "below its title at the bar's left end")
        self.assertLess(menu.right, window.width - 1, "the whole menu inside the window")
        self.assertLess(menu.bottom, window.height - 1, "the whole menu inside the window")
        self.assertEqual(len(menu.separators), 1, "one separator, above the last item")
        # The last item, "Çıkış", ends the game.
        x, y = menu.last_item()
        self.display.click(window.x + x, window.y + y)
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
    missing = virtual_display.missing_tools()
    if missing:
        print("skipped: " + ", ".join(missing) + " not installed")
        sys.exit(SKIPPED)
    unittest.main()
