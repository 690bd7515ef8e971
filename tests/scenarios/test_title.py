"""The title scene as the player sees it: spare lives, the logo's wave, the credits crawl, the first button."""
import math
import os
import unittest

import png_image
import zibbo

LOGO_TOP, LOGO_ROWS = 80, 78
CREDITS_TOP = 440  # where the game draws the credits line
WHITE = (255, 255, 255)


def drawn_with(run, frame):
    """The scene time a frame's logo used: the clock before that frame's update."""
    return 0 if frame == 0 else run.frame(frame - 1)["scene_time"]


def amplitude(scene_time):
    return int(16 - 16 * math.cos(2 * math.pi * ((scene_time // 60) % 256) / 256))


def phase(scene_time):
    return ((2**32 - scene_time) % 2**32 // 5) & 0xFF


def row_shift(a, p, row):
    return round(a * math.sin(2 * math.pi * ((p + 8 * row) & 0xFF) / 256))  # halves to even


def logo_edges(rows):
    """Per logo row, the first and last warm (red above blue) pixel; the steel is cool grey."""
    edges = {}
    for r in range(LOGO_ROWS):
        line = rows[LOGO_TOP + r]
        warm = [x for x in range(len(line) // 3) if line[3 * x] > line[3 * x + 2] + 30]
        if warm:
            edges[r] = (warm[0], warm[-1])
    return edges


def credits_ink(rows):
    """The white pixels at and below the credits line's top, as (x, y)."""
    return {(x, y) for y in range(CREDITS_TOP, len(rows)) for x in range(len(rows[y]) // 3)
            if png_image.pixel(rows, x, y) == WHITE}


def credits_pen(frame):
    """Where the line is drawn at a frame: two pixels further left each frame
    from the right edge (640), back to it once it would be left of -470."""
    x = 640
    for _ in range(frame + 1):
        x -= 2
        if x < -470:
            x = 640
    return x


def screenshots(frames, count):
    args = []
    for n in frames:
        args += ["--screenshot", f"{n}:{{dir}}/{n}.png"]
    run = zibbo.run(frames=count, args=args)
    return run, {n: png_image.read_rgb(os.path.join(run.workdir, f"{n}.png"))[2] for n in frames}


class Lives(unittest.TestCase):
    def test_every_title_frame_gives_two_spare_lives(self):
        run = zibbo.run(frames=30)
        self.assertEqual(run.status, 0, run.stderr)
        self.assertEqual({(f["scene"], f["lives"]) for f in run.frames}, {(1, 2)})


class LogoWave(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        timing = zibbo.run(frames=940)
        drawn = [drawn_with(timing, n) for n in range(940)]
        turn = [(t // 60) % 256 for t in drawn]
        cls.peak = turn.index(128)                       # first frame drawn at 7680 ms or just after
        cls.quarter = turn.index(64)
        cls.back = next(n for n in range(cls.peak, 940) if turn[n] == 0)  # 15360 ms or just after
        frames = [0, cls.quarter, cls.peak, cls.back]
        _, cls.shots = screenshots(frames, max(frames) + 1)
        cls.times = {n: drawn[n] for n in frames}

    def test_the_frames_fall_where_the_wave_turns(self):
        self.assertEqual([amplitude(self.times[n]) for n in (0, self.peak, self.back)], [0, 32, 0])
        self.assertGreaterEqual(self.times[self.peak], 7680)
        self.assertGreaterEqual(self.times[self.back], 15360)

    def test_each_row_moves_by_its_own_share_of_the_wave(self):
        flat = logo_edges(self.shots[0])
        self.assertGreater(len(flat), 60, "the logo shows on most of its rows")
        for n in (self.quarter, self.peak, self.back):
            a, p = amplitude(self.times[n]), phase(self.times[n])
            edges = logo_edges(self.shots[n])
            self.assertEqual(set(edges), set(flat), n)
            for r, (left, right) in flat.items():
                shift = row_shift(a, p, r)
                self.assertEqual(edges[r], (left + shift, right + shift), f"frame {n}, row {r}, A {a}, P {p}")

    def test_the_peak_swings_thirty_two_pixels_each_way(self):
        flat, peak = logo_edges(self.shots[0]), logo_edges(self.shots[self.peak])
        shifts = [peak[r][0] - flat[r][0] for r in flat]
        self.assertEqual((min(shifts), max(shifts)), (-32, 32))

    def test_the_wave_is_flat_again_after_fifteen_seconds(self):
        self.assertEqual(logo_edges(self.shots[self.back]), logo_edges(self.shots[0]))


class Credits(unittest.TestCase):
    """The line is found by its colour and followed by where the game puts
    it: every frame shows the same ink, moved with the line. What the ink
    looks like and where it starts within the line is the font's business."""
    WHOLE = 300  # the line lies wholly on the screen
    FRAMES = [0, 500, 554, 555, 556, 600]

    @classmethod
    def setUpClass(cls):
        frames = [cls.WHOLE, *cls.FRAMES]
        _, shots = screenshots(frames, max(frames) + 1)
        cls.ink = {n: credits_ink(rows) for n, rows in shots.items()}

    def expected(self, frame):
        """The whole line's ink, moved to where the line is at that frame and cut to the screen."""
        shift = credits_pen(frame) - credits_pen(self.WHOLE)
        return {(x + shift, y) for x, y in self.ink[self.WHOLE] if 0 <= x + shift < 640}

    def test_the_whole_line_shows_in_white(self):
        columns = {x for x, _ in self.ink[self.WHOLE]}
        self.assertGreater(len(columns), 300, "a long line of text")
        self.assertFalse({0, 639} & columns, "the line is not cut by an edge")

    def test_the_line_crawls_in_from_the_right_edge_two_pixels_a_frame(self):
        for n in self.FRAMES:
            with self.subTest(frame=n, pen=credits_pen(n)):
                self.assertEqual(self.ink[n], self.expected(n))

    def test_the_line_starts_at_the_right_edge(self):
        self.assertTrue(self.ink[0], "its start shows from the first frame")
        self.assertLess(len(self.ink[0]), len(self.ink[self.WHOLE]) // 10, "and no more than its start")

    def test_the_line_has_left_before_it_wraps(self):
        self.assertEqual((credits_pen(554), credits_pen(555)), (-470, 640))
        self.assertEqual(self.ink[554], set(), "nothing is cut off when the line jumps back")
        self.assertEqual(self.ink[556], self.ink[0], "after the wrap the line starts over")


class FirstButton(unittest.TestCase):
    def test_the_button_that_left_a_scene_does_not_start_level_one(self):
        # Z goes down at pass 2 and starts level 1; still held, F2 brings the
        # title back, which waits for Z to come up and go down again.
        run = zibbo.run("2 hold Z\n5 key F2\n12 release Z\n15 hold Z\n", frames=18)
        self.assertEqual(run.status, 0, run.stderr)
        scenes = [f["scene"] for f in run.frames]
        self.assertEqual(scenes, [1, 1, 2, 2, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2])
        for n in (2, 15):
            events = run.frame(n)["events"]
            self.assertEqual(events[:3], ["sound:SceneMov", "fade:0:300", "scene:2"], n)
            self.assertEqual(run.frame(n)["lives"], 2)
        self.assertGreaterEqual(run.frame(2)["tick"] - run.frame(1)["tick"], 500, "the fade and the pause")


if __name__ == "__main__":
    unittest.main()
