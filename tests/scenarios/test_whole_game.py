"""Whole games from one script: the title to the program's end through every
level and boss; a game lost to game over and back to the title; a ship lost
in each level and the way back into it."""
import os
import unittest

import png_image
import zibbo

# Boss of each level: hits it takes, and its bonus at the kill.
BOSSES = {1: (22, 100000), 2: (25, 100000), 3: (25, 150000), 4: (27, 250000)}
BOSS_EXPLOSIONS = 21  # each adds 1000
PLAY_SCENE = {1: 2, 2: 5, 3: 7, 4: 9}
RESTART_SCENE = {1: 2, 2: 4, 3: 6, 4: 8}
LONGEST_GAME = 40000


def pressing_every(period, start, until):
    """The first button pressed for most of every `period` passes: it fires in
    the levels and, released and pressed again, leaves every scene that waits."""
    return "".join(f"{p} hold Z\n{p + period - 4} release Z\n" for p in range(start, until, period))


# God mode and the burner, then the button as above.
WHOLE_GAME = "2 type kux\n4 type fumbl\n" + pressing_every(30, 10, LONGEST_GAME)


def scene_changes(run):
    """(pass, scene) of every scene start, in order."""
    return [(f["frame"], int(e.split(":")[1])) for f in run.frames for e in f["events"] if e.startswith("scene:")]


def level_spans(run):
    """Per level played: the index of the frame that started it and of the frame that left it."""
    spans, start = [], None
    for i, f in enumerate(run.frames):
        started = [int(e.split(":")[1]) for e in f["events"] if e.startswith("scene:")]
        if start is not None and started:
            spans.append((start, i))
            start = None
        if started and started[-1] in PLAY_SCENE.values():
            start = i
    return spans


def counted(run, first, last, event):
    return sum(f["events"].count(event) for f in run.frames[first + 1:last + 1])


class WholeGame(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.game = zibbo.run(WHOLE_GAME, frames=LONGEST_GAME)

    def test_the_program_ends_by_itself_with_status_zero(self):
        self.assertEqual(self.game.status, 0, self.game.stderr)
        last = self.game.frames[-1]
        self.assertLess(last["frame"], LONGEST_GAME - 1, "it ended before the script ran out")
        self.assertEqual(last["scene"], 10)
        self.assertEqual(last["events"][-3:], ["sound:SceneMov", "fade:0:300", "end"])

    def test_the_scenes_follow_in_the_games_order(self):
        self.assertEqual([scene for _, scene in scene_changes(self.game)], [1, 2, 4, 5, 6, 7, 8, 9, 10])

    def test_god_mode_and_the_burner_carry_the_ship_through_with_both_spare_lives(self):
        played = [f for f in self.game.frames if f["scene"] in PLAY_SCENE.values()]
        self.assertEqual({(f["god"], f["weapon"], f["lives"]) for f in played}, {(1, 1, 2)})

    def test_the_score_after_each_boss(self):
        # Shots at a boss ring ("kan!!") and score 100 each until the last,
        # which scores its bonus and 21 explosions; every regular enemy shot
        # down explodes and scores 1000. Level 1 starts from 0, the others
        # keep what the level before left.
        spans = level_spans(self.game)
        self.assertEqual(len(spans), 4)
        score = 0
        for level, (first, last) in enumerate(spans, start=1):
            hits, bonus = BOSSES[level]
            self.assertEqual(self.game.frames[first]["score"], score, f"level {level} starts with the score so far")
            self.assertEqual(counted(self.game, first, last, "sound:kan!!"), hits - 1, f"level {level}")
            self.assertEqual(counted(self.game, first, last, "sound:bossdead"), 1, f"level {level}")
            enemies = counted(self.game, first, last, "sound:Explosion")
            score += enemies * 1000 + (hits - 1) * 100 + bonus + BOSS_EXPLOSIONS * 1000
            self.assertEqual(self.game.frames[last]["score"], score, f"the score after boss {level}")
        self.assertEqual(self.game.frames[-1]["score"], score, "the game end keeps it")

    def test_each_clear_scene_names_the_level_just_cleared(self):
        # The first frame of scenes 4 and 8 in the game, beside the same scene
        # reached with the digit keys from a level of known number: the same
        # picture for the same level, another for another.
        starts = dict((scene, p) for p, scene in scene_changes(self.game))
        cases = ((4, "6", 1, 3), (8, "8", 3, 2))
        firsts = [starts[scene] + 1 for scene, *_ in cases]
        shots = screens(WHOLE_GAME, firsts)
        for (scene, digit, cleared, other), first in zip(cases, firsts):
            with self.subTest(scene=scene):
                self.assertEqual(shots[first], screens(f"3 type {cleared}\n5 type {digit}\n", [5])[5],
                                 f"Level {cleared} Clear")
                self.assertNotEqual(shots[first], screens(f"3 type {other}\n5 type {digit}\n", [5])[5],
                                    f"not Level {other}")


def screens(script, passes):
    """The screen after each of the passes in one run of the script."""
    args = [a for p in passes for a in ("--screenshot", f"{p}:{{dir}}/{p}.png")]
    run = zibbo.run(script, frames=max(passes) + 1, args=args)
    return {p: png_image.read_rgb(os.path.join(run.workdir, f"{p}.png"))[2] for p in passes}


def first_frame_of(run, scene, after=0):
    return next(p for p, s in scene_changes(run) if s == scene and p > after)


class GameOver(unittest.TestCase):
    """Level 1 lost three times with the fire button held all along: the game
    over scene waits for a new press, and the title after it gives a new game
    two spare lives, no god mode and the machine gun again."""

    @classmethod
    def setUpClass(cls):
        # The burner and the fire button held; where the game ends is found
        # first, then god mode is typed in the game-over scene and the button
        # let go and pressed again.
        start = "2 type fumbl\n4 hold Z\n"
        over = first_frame_of(zibbo.run(start, frames=3000), 3)
        cls.over = over
        cls.game = zibbo.run(start + f"{over + 20} type kux\n{over + 40} release Z\n{over + 50} hold Z\n",
                            frames=over + 60)

    def test_three_lost_ships_then_game_over(self):
        self.assertEqual(self.game.status, 0, self.game.stderr)
        # Lives as the first frame of each scene has them: the title's frames
        # give two spare lives again.
        changes = [(scene, self.game.frame(p + 1)["lives"]) for p, scene in scene_changes(self.game)]
        self.assertEqual(changes, [(1, 2), (2, 2), (2, 1), (2, 0), (3, 0), (1, 2)])

    def test_the_held_button_does_not_leave_game_over(self):
        scenes = [self.game.frame(p)["scene"] for p in range(self.over, self.over + 50)]
        self.assertEqual(set(scenes), {3})
        self.assertEqual(self.game.frame(self.over + 20)["god"], 1, "god mode typed while it waits")
        self.assertEqual(self.game.frame(self.over + 49)["weapon"], 1)

    def test_a_new_press_goes_back_to_the_title_with_a_new_games_state(self):
        back = self.game.frame(self.over + 50)
        self.assertEqual(back["events"][:4], ["sound:SceneMov", "fade:0:300", "scene:1", "stop:bossdead"])
        self.assertEqual((back["scene"], back["god"], back["weapon"]), (1, 0, 0))
        self.assertEqual(self.game.frame(self.over + 51)["lives"], 2)


class LostShip(unittest.TestCase):
    """A ship lost in each level with a spare life: level 1 starts again at
    once, the others through the scene before them, whose fresh press starts
    the level again with the score it had."""

    def test_each_level_comes_back_through_its_scene(self):
        for level in (1, 2, 3, 4):
            with self.subTest(level=level):
                start = f"3 type {level}\n6 hold Z\n"
                lost = first_frame_of(zibbo.run(start, frames=3000), RESTART_SCENE[level], after=3)
                run = zibbo.run(start + f"{lost + 30} release Z\n{lost + 40} hold Z\n", frames=lost + 45)
                self.assertEqual(run.status, 0, run.stderr)
                before, back = run.frame(lost - 1), run.frame(lost)
                self.assertEqual((back["scene"], back["level"], back["lives"]), (RESTART_SCENE[level], level, 1))
                if level == 1:
                    self.assertEqual(back["score"], 0, "level 1 starts a game again")
                    continue
                self.assertEqual(back["score"], before["score"])
                self.assertEqual({run.frame(p)["scene"] for p in range(lost, lost + 40)}, {RESTART_SCENE[level]},
                                 "the button held through the loss does not leave")
                again = run.frame(lost + 40)
                self.assertIn(f"scene:{PLAY_SCENE[level]}", again["events"])
                self.assertEqual((again["level"], again["lives"], again["score"]), (level, 1, before["score"]))


if __name__ == "__main__":
    unittest.main()
