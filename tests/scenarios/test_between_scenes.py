"""Game over, the three scenes before levels 2 to 4 and the game end, as a
player meets them: the first frame, the blinking line, and the first button
that leaves them only when pressed anew."""
import os
import unittest

import png_image
import zibbo

RED, GREEN, YELLOW = (255, 0, 0), (0, 128, 0), (255, 255, 0)
ENTERED = 10   # the pass at which a digit key starts the scene
RELEASED = 50  # the button held since the title goes up
PRESSED = 60   # and down again
# The screens looked at: enough of them to fall in every spell of the blink.
LOOKED_AT = range(ENTERED, PRESSED, 3)


def screenshots(passes):
    return [a for p in passes for a in ("--screenshot", f"{p}:{{dir}}/{p}.png")]


def ink(rows, colour):
    """How many pixels of the screen have exactly that colour."""
    # Per channel, a bit per pixel that matches; a pixel counts when all three do.
    tables = [bytes(int(value == wanted) for value in range(256)) for wanted in colour]
    total = 0
    for row in rows:
        red, green, blue = (int.from_bytes(row[i::3].translate(table), "big") for i, table in enumerate(tables))
        total += bin(red & green & blue).count("1")
    return total


def blink_on(drawn_with):
    return (drawn_with // 300) % 2 == 0


class SceneWaitingForTheButton:
    """A scene started with a digit key while the button that left the title
    is still held; every frame's screen is kept."""
    scene = digit = next_scene = None
    blinking = steady = None  # colours of the blinking line and of the steady text

    @classmethod
    def setUpClass(cls):
        script = f"3 hold Z\n{ENTERED} type {cls.digit}\n{RELEASED} release Z\n{PRESSED} hold Z\n"
        cls.game = zibbo.run(script, frames=PRESSED + 1, args=screenshots(LOOKED_AT))
        cls.shots = {p: png_image.read_rgb(os.path.join(cls.game.workdir, f"{p}.png"))[2] for p in LOOKED_AT}
        # A frame draws with the scene clock as the frame before left it.
        cls.drawn_with = {p: 0 if p == ENTERED else cls.game.frame(p - 1)["scene_time"] for p in LOOKED_AT}

    def test_it_waits_while_the_held_button_stays_down_and_after_its_release(self):
        self.assertEqual(self.game.status, 0, self.game.stderr)
        self.assertEqual({self.game.frame(p)["scene"] for p in range(ENTERED, PRESSED)}, {self.scene})
        self.assertEqual(self.game.frame(ENTERED)["events"][:1], [f"scene:{self.scene}"])

    def test_a_fresh_press_leaves_after_the_whoosh_and_the_fade(self):
        leaving = self.game.frame(PRESSED)
        self.assertEqual(leaving["events"][:3], ["sound:SceneMov", "fade:0:300", f"scene:{self.next_scene}"])

    def test_the_blinking_line_shows_on_the_first_frame_then_300_ms_on_300_ms_off(self):
        self.assertEqual(self.drawn_with[ENTERED], 0)
        self.assertTrue(any(not blink_on(t) for t in self.drawn_with.values()), "the run lasts into a dark spell")
        on = ink(self.shots[ENTERED], self.blinking)
        for p, t in self.drawn_with.items():
            if blink_on(t):
                self.assertEqual(ink(self.shots[p], self.blinking), on, f"pass {p}, drawn at {t} ms")
            else:
                self.assertLess(ink(self.shots[p], self.blinking), on - 500, f"pass {p}, drawn at {t} ms")

    def test_the_steady_text_stays(self):
        counts = {ink(shot, self.steady) > 1000 for shot in self.shots.values()}
        self.assertEqual(counts, {True})


class LevelTwoAhead(SceneWaitingForTheButton, unittest.TestCase):
    scene, digit, next_scene = 4, "6", 5
    blinking = steady = RED  # "Level 1 Clear " and "Entering Level 2"


class LevelFourAhead(SceneWaitingForTheButton, unittest.TestCase):
    scene, digit, next_scene = 8, "8", 9
    blinking = steady = RED


class GameEnd(SceneWaitingForTheButton, unittest.TestCase):
    scene, digit, next_scene = 10, "0", None
    blinking, steady = RED, YELLOW  # "GAME END" and the four lines

    def test_a_fresh_press_leaves_after_the_whoosh_and_the_fade(self):
        leaving = self.game.frame(PRESSED)
        self.assertEqual(leaving["events"], ["sound:SceneMov", "fade:0:300", "end"])
        self.assertEqual(self.game.frames[-1]["frame"], PRESSED, "the program ends there")
        self.assertGreaterEqual(leaving["tick"] - self.game.frame(PRESSED - 1)["tick"], 300 + 1100)

    def test_where_the_texture_lets_it_through_the_last_frame_stays(self):
        # Nothing clears the screen: in the first dark spell "GAME END" still
        # shows where the drifting texture is transparent, less each frame.
        dark = [p for p, t in sorted(self.drawn_with.items()) if not blink_on(t) and t < 600]
        left = [ink(self.shots[p], RED) for p in dark]
        self.assertGreater(left[0], 0)
        self.assertEqual(left, sorted(left, reverse=True))
        self.assertLess(left[-1], left[0])


class LevelThreeAhead(unittest.TestCase):
    """Scene 6 shows its picture and "Entering Level 3", and nothing blinks."""

    def test_nothing_blinks_and_a_fresh_press_starts_level_three(self):
        script = f"3 hold Z\n{ENTERED} type 7\n{RELEASED} release Z\n{PRESSED} hold Z\n"
        game = zibbo.run(script, frames=PRESSED + 1, args=screenshots(LOOKED_AT))
        self.assertEqual({game.frame(p)["scene"] for p in range(ENTERED, PRESSED)}, {6})
        reds = {ink(png_image.read_rgb(os.path.join(game.workdir, f"{p}.png"))[2], RED) for p in LOOKED_AT}
        self.assertEqual(len(reds), 1, "the same red every frame")
        self.assertGreater(reds.pop(), 1000)
        picture = [s for s in game.frame(ENTERED)["sprites"] if s["class"] == "TScrollBackground"]
        self.assertEqual([(s["x"], s["y"]) for s in picture], [(100.0, 110.0)], "the picture stays put")
        self.assertEqual(game.frame(PRESSED)["events"][:3], ["sound:SceneMov", "fade:0:300", "scene:7"])


class GameOver(unittest.TestCase):
    """Game over, reached by losing level 1 three times with the fire button
    held: the green request blinks, the red heading stays."""

    @classmethod
    def setUpClass(cls):
        start = "4 hold Z\n"
        over = next(f["frame"] for f in zibbo.run(start, frames=3000).frames if "scene:3" in f["events"])
        passes = range(over + 1, over + 60, 3)
        script = start + f"{over + 40} release Z\n{over + 60} hold Z\n"
        cls.game = zibbo.run(script, frames=over + 61, args=screenshots(passes))
        cls.over, cls.passes = over, passes
        cls.shots = {p: png_image.read_rgb(os.path.join(cls.game.workdir, f"{p}.png"))[2] for p in passes}

    def test_the_request_blinks_and_the_heading_stays(self):
        first = self.over + 1
        self.assertEqual(self.game.frame(self.over)["scene_time"], 0, "the first frame draws at 0 ms")
        greens = {}
        for p in self.passes:
            greens.setdefault(blink_on(self.game.frame(p - 1)["scene_time"]), set()).add(ink(self.shots[p], GREEN))
        self.assertEqual(set(greens), {True, False})
        self.assertEqual(greens[False], {0})
        self.assertEqual(len(greens[True]), 1)
        self.assertGreater(ink(self.shots[first], GREEN), 1000)
        self.assertEqual(len({ink(shot, RED) for shot in self.shots.values()}), 1, "Game Over")

    def test_only_a_fresh_press_goes_to_the_title(self):
        self.assertEqual({self.game.frame(p)["scene"] for p in range(self.over, self.over + 60)}, {3})
        self.assertEqual(self.game.frame(self.over + 60)["events"][:3], ["sound:SceneMov", "fade:0:300", "scene:1"])


class GameOverNamesTheFireKey(unittest.TestCase):
    """Only fire leaves game over: the English request names the player's first fire key; the Turkish one
    stays as it was written, whatever the keys."""

    @staticmethod
    def request(language, fire):
        """The green pixels of the request as game over first shows it, reached with the fire key held."""
        settings = ("[Software\\Vostrak\\Rezavaviz]\n" f'"Language"="{language}"\n'
                    "[Software\\Vostrak\\Rezavaviz\\Controls]\n" f'"Fire"="{fire}"\n')
        start = f"4 hold {fire.split()[0]}\n"
        over = next(f["frame"] for f in zibbo.run(start, frames=3000, settings=settings).frames
                    if "scene:3" in f["events"])
        game = zibbo.run(start, frames=over + 2, settings=settings, args=screenshots([over + 1]))
        rows = png_image.read_rgb(os.path.join(game.workdir, f"{over + 1}.png"))[2]
        return frozenset((x // 3, y) for y, row in enumerate(rows) for x in range(0, len(row), 3)
                         if tuple(row[x:x + 3]) == GREEN)

    def test_english_names_the_first_fire_key_and_turkish_is_unchanged(self):
        english = {fire: self.request("en", fire) for fire in ("Q", "W Space", "Backspace")}
        turkish = {fire: self.request("tr", fire) for fire in ("Q", "W Space")}
        self.assertGreater(len(english["Q"]), 500)
        self.assertTrue(english["Q"] != english["W Space"], "the same request for fire on Q and on W")
        self.assertGreater(len(english["Backspace"]), len(english["Q"]), "a longer name, more ink")
        self.assertTrue(turkish["Q"] == turkish["W Space"], "the Turkish request changed with the keys")
        self.assertTrue(english["Q"] != turkish["Q"])


if __name__ == "__main__":
    unittest.main()
