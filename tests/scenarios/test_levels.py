"""The four levels as the player meets them: their set-ups, the enemies the
spawn tables bring, the dialogue, the fill of a frame that changes scene,
restarts after a lost ship and the fire button's rumble."""
import collections
import os
import unittest

import png_image
import zibbo

SCENE_OF_LEVEL = {1: 2, 2: 5, 3: 7, 4: 9}
BLUE, RED = (0, 0, 255), (255, 0, 0)
MUSIC_AGAIN = ["stop:bossdead", "sound:music"]

# Layers as each level lays them: class, y, z, drift in pixels a frame (0.96
# x the layer's speed), x when laid.
SUN = ("TBackgroundSprite", 0, -10, 0, 475)
BAND = ("TScrollBackground", 0, -6, 1.056, 0)
STREET = ("TScrollBackground", 0, -5, 1.056, 0)


def light(x):
    return ("TScrollBackground", 325, 5, 2.88, x)


def tree(x, z):
    return ("TScrollBackground", 125, z, 4.8, x)


LAYERS = {
    1: [SUN, BAND, STREET, light(655), light(1100), tree(2000, 5), tree(3000, 5), tree(1000, 6)],
    2: [SUN, BAND, STREET, light(655), light(2400), light(1500), tree(2500, 5), tree(1200, 5), tree(6000, 5),
        tree(5000, 5), tree(3000, 5), tree(2000, 5), tree(1000, 6)],
    3: [SUN, STREET],
    4: [SUN],
}

# Starts level 1 from the title, so with two spare lives; the button that
# starts it counts as released in the level, so it is pressed again to fire.
FROM_TITLE_FIRING = "1 hold Z\n3 release Z\n4 hold Z\n"


def run_with_pictures(script, frames, shots):
    """The run and, by pass number, the screenshot taken after that pass."""
    args = []
    for n in shots:
        args += ["--screenshot", f"{n}:{{dir}}/{n}.png"]
    run = zibbo.run(script, frames=frames, args=args)
    assert run.status == 0, run.stderr
    return run, {n: png_image.read_rgb(os.path.join(run.workdir, f"{n}.png")) for n in shots}


def since(events, marker):
    """The events that follow the last `marker`."""
    return events[len(events) - events[::-1].index(marker):]


def enemies_at_the_edge(frame):
    return [(s["class"], s["y"]) for s in frame["sprites"] if s["class"].startswith("TEnemy") and s["x"] == 640.0]


def first_frame(run, predicate):
    return next(f for f in run.frames if predicate(f))


class SetUps(unittest.TestCase):
    def test_each_level_lays_the_ship_then_its_layers_in_order(self):
        for level, layers in LAYERS.items():
            with self.subTest(level=level):
                run = zibbo.run(f"0 type {level}\n", frames=1)
                self.assertEqual(run.status, 0, run.stderr)
                frame = run.frame(0)  # the level's first frame: everything has moved once
                self.assertEqual((frame["scene"], frame["level"], frame["level_frame"], frame["spawn_index"]),
                                 (SCENE_OF_LEVEL[level], level, 1, 0))
                sprites = frame["sprites"]
                self.assertEqual(sprites[0]["class"], "TPlayerSprite")
                self.assertEqual(len(sprites), 1 + len(layers))
                for sprite, (name, y, z, drift, x) in zip(sprites[1:], layers):
                    self.assertEqual((sprite["class"], sprite["y"], sprite["z"]), (name, y, z))
                    self.assertAlmostEqual(sprite["x"], x - drift, places=9)

    def test_level_one_clears_the_score_quietly_the_others_keep_it_and_restart_the_music(self):
        # A kill in level 1 scores 1000; then each level is started in turn.
        run = zibbo.run(FROM_TITLE_FIRING + "110 type 2\n111 type 3\n112 type 4\n113 type 1\n", frames=114)
        self.assertEqual(run.status, 0, run.stderr)
        self.assertEqual(run.frame(109)["score"], 1000)
        for frame, level, score, sounds in ((110, 2, 1000, MUSIC_AGAIN), (111, 3, 1000, MUSIC_AGAIN),
                                            (112, 4, 1000, MUSIC_AGAIN), (113, 1, 0, [])):
            line = run.frame(frame)
            self.assertEqual((line["level"], line["score"]), (level, score), frame)
            started = since(line["events"], f"scene:{SCENE_OF_LEVEL[level]}")
            self.assertEqual([e for e in started if e.startswith(("sound:", "stop:"))], sounds, frame)

    def test_scenes_six_and_ten_lay_their_own_scenery_and_leave_the_level(self):
        for key, scene in (("7", 6), ("0", 10)):
            with self.subTest(scene=scene):
                run = zibbo.run(f"0 type 3\n5 type {key}\n", frames=6)
                frame = run.frame(5)
                self.assertEqual((frame["scene"], frame["level"]), (scene, 3))
                self.assertEqual([(s["class"], s["z"]) for s in frame["sprites"]], [("TScrollBackground", -5)])


class Spawns(unittest.TestCase):
    def test_the_first_enemies_come_in_the_hundred_and_first_frame_at_the_right_edge(self):
        run = zibbo.run("0 type 1\n", frames=102)
        self.assertEqual(run.status, 0, run.stderr)
        self.assertEqual(enemies_at_the_edge(run.frame(99)), [])
        frame = run.frame(100)  # the 101st frame of the scene: LevelFrame 100 during it
        self.assertEqual((frame["level_frame"], frame["spawn_index"]), (101, 2))
        self.assertEqual(enemies_at_the_edge(frame), [("TEnemyUFO", 240.0), ("TEnemyUFO", 120.0)], "row 0 first")
        self.assertEqual(enemies_at_the_edge(run.frame(101)), [], "they move from the next frame on")

    def test_level_two_row_sixty_nine_waits_for_row_sixty_eight(self):
        # God mode keeps the ship alive; level 2 starts at pass 1.
        run = zibbo.run("0 type kux\n1 type 2\n", frames=1053)
        self.assertEqual(run.status, 0, run.stderr)
        spawned = {f["level_frame"] - 1: (f["spawn_index"], enemies_at_the_edge(f)) for f in run.frames[1:]}
        self.assertEqual(spawned[960], (60, [("TEnemyAttacker", 120.0)]), "row 59 alone; row 69 of 960 too waits")
        self.assertEqual(spawned[1039], (68, []))
        self.assertEqual(spawned[1040], (70, [("TEnemyAttacker", 240.0), ("TEnemyAttacker", 120.0)]))
        self.assertEqual(spawned[1049], (70, []))
        self.assertEqual(spawned[1050], (71, [("TEnemyAttacker", 145.0)]))


class Dialogue(unittest.TestCase):
    """A line is found by its speaker's colour in the band of rows it is drawn
    in, from y 415; nothing else there has those colours."""

    @staticmethod
    def line(picture):
        width, _, rows = picture
        found = {}
        for colour in (BLUE, RED):
            columns = [x for y in range(415, 445) for x in range(width) if png_image.pixel(rows, x, y) == colour]
            if columns:
                found[colour] = (len(columns), min(columns))
        return found

    @classmethod
    def setUpClass(cls):
        # Level 1 (set A) from pass 1 in god mode: LevelFrame n is drawn in pass n + 1.
        cls.frames = [49, 50, 200, 201, 1199, 1200, 1300, 1301, 1400, 1401, 1550, 1551]
        _, shots = run_with_pictures("0 type kux\n1 type 1\n", 1553, [n + 1 for n in cls.frames])
        cls.lines = {n: cls.line(shots[n + 1]) for n in cls.frames}

    def assertShows(self, level_frame, colour, x):
        found = self.lines[level_frame]
        self.assertEqual(list(found), [colour], level_frame)
        count, left = found[colour]
        self.assertGreater(count, 200, level_frame)
        self.assertGreaterEqual(left, x, level_frame)

    def test_the_first_line_shows_from_fifty_to_two_hundred(self):
        self.assertEqual(self.lines[49], {})
        self.assertShows(50, BLUE, 210)
        self.assertShows(200, BLUE, 210)
        self.assertEqual(self.lines[50], self.lines[200], "the same line")
        self.assertEqual(self.lines[201], {})

    def test_the_pilot_and_the_boss_speak_in_turn(self):
        self.assertEqual(self.lines[1199], {})
        for first, last, colour in ((1200, 1300, BLUE), (1301, 1400, RED), (1401, 1550, BLUE)):
            self.assertShows(first, colour, 100)
            self.assertShows(last, colour, 100)
            self.assertEqual(self.lines[first], self.lines[last], first)
        self.assertNotEqual(self.lines[1200], self.lines[1401], "two different lines of the pilot")
        self.assertEqual(self.lines[1551], {})

    def test_level_two_speaks_its_own_set(self):
        _, shots = run_with_pictures("0 type 2\n", 52, [51])
        found = self.line(shots[51])
        self.assertEqual(list(found), [BLUE])
        self.assertGreaterEqual(found[BLUE][1], 250)
        self.assertNotEqual(found, self.lines[50])


class LostShip(unittest.TestCase):
    def test_the_frame_that_changes_scene_shows_only_the_fill(self):
        # Level 1's ship, firing, is rammed and its death sequence asks for
        # level 1 again: the fill is what level 4 shows as its sky.
        restart = first_frame(zibbo.run(FROM_TITLE_FIRING, frames=400),
                              lambda f: f["frame"] > 1 and "scene:2" in f["events"])["frame"]
        _, shots = run_with_pictures(FROM_TITLE_FIRING + f"{restart + 1} type 4\n", restart + 3,
                                     [restart - 1, restart, restart + 1])
        sky = collections.Counter(shots[restart + 1][2][0][3 * x:3 * x + 3] for x in range(640)).most_common(1)[0][0]
        width, height, rows = shots[restart]
        self.assertEqual({row[3 * x:3 * x + 3] for row in rows for x in range(width)}, {sky})
        _, _, before = shots[restart - 1]
        self.assertGreater(len({before[y][3 * x:3 * x + 3] for y in range(height) for x in range(width)}), 50)

    def test_a_restart_of_level_one_clears_the_score(self):
        run = zibbo.run(FROM_TITLE_FIRING, frames=400)
        self.assertEqual(run.status, 0, run.stderr)
        restart = first_frame(run, lambda f: f["frame"] > 1 and "scene:2" in f["events"])
        before = run.frame(restart["frame"] - 1)
        self.assertEqual((before["scene"], before["lives"]), (2, 2))
        self.assertGreater(before["score"], 0)
        self.assertEqual((restart["scene"], restart["lives"], restart["score"], restart["level_frame"]), (2, 1, 0, 0))
        self.assertEqual([e for e in since(restart["events"], "scene:2") if e.startswith(("sound:", "stop:"))], [],
                         "the music plays on")

    def test_a_restart_of_level_three_keeps_the_score(self):
        # Level 3 from a started game; the ship flies a little lower to meet
        # the first enemies, stops firing and is rammed.
        script = "1 hold Z\n3 release Z\n5 type 3\n6 hold Z\n6 hold Down\n12 release Down\n125 release Z\n"
        run = zibbo.run(script, frames=360)
        self.assertEqual(run.status, 0, run.stderr)
        lost = first_frame(run, lambda f: "scene:6" in f["events"])
        self.assertGreater(lost["score"], 0)
        self.assertEqual(lost["lives"], 1)
        # Scene 6 leads back into level 3 on the first button.
        back = lost["frame"] + 5
        again = zibbo.run(script + f"{back} hold Z\n", frames=back + 1)
        frame = again.frame(back)
        self.assertEqual((frame["scene"], frame["score"], frame["lives"]), (7, lost["score"], 1))
        self.assertEqual([e for e in since(frame["events"], "scene:7") if e.startswith(("sound:", "stop:"))],
                         MUSIC_AGAIN)


class MachineGunRumble(unittest.TestCase):
    @staticmethod
    def rumble(run):
        return [(f["frame"], e) for f in run.frames for e in f["events"] if e.endswith(":Machine gun")]

    def test_a_held_button_starts_it_once_and_its_release_stops_it_once(self):
        run = zibbo.run("0 type 1\n10 hold Z\n40 release Z\n", frames=50)
        self.assertEqual(run.status, 0, run.stderr)
        self.assertEqual(self.rumble(run), [(10, "effect-start:Machine gun"), (40, "effect-stop:Machine gun")])

    def test_a_button_held_into_the_level_starts_nothing_until_pressed_again(self):
        run = zibbo.run("1 hold Z\n20 release Z\n30 hold Z\n", frames=35)
        self.assertEqual(run.status, 0, run.stderr)
        self.assertEqual(run.frame(1)["scene"], 2, "the title's button started level 1")
        self.assertEqual(self.rumble(run), [(30, "effect-start:Machine gun")])

    def test_a_press_and_release_between_two_frames_is_not_felt(self):
        run = zibbo.run("0 type 1\n10 type z\n", frames=20)
        self.assertEqual(self.rumble(run), [])


if __name__ == "__main__":
    unittest.main()
