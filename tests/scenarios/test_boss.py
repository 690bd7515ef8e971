"""The level-1 boss fought to the end by a script: entry, fire, hits, kill, explosions and the next scene."""
import unittest

import zibbo

# God mode, level 1, the fire button held for the whole level.
SCRIPT = "2 type kux\n5 type 1\n10 hold Z\n"
FRAMES = 2440


def bosses(frame):
    return [s for s in frame["sprites"] if s["class"].startswith("TEnemyBoss")]


def of_class(frame, name):
    return [s for s in frame["sprites"] if s["class"] == name]


class LevelOneBoss(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.game = zibbo.run(SCRIPT, frames=FRAMES)
        cls.level = [f for f in cls.game.frames if f["scene"] == 2]
        with_boss = [f for f in cls.level if bosses(f)]
        cls.arrival = with_boss[0]["frame"]
        cls.halt = next(f["frame"] for f in with_boss if bosses(f)[0]["mode"] == 1)
        cls.kill = next(f["frame"] for f in with_boss if bosses(f)[0]["mode"] == 2)
        cls.blast = next(f["frame"] for f in with_boss if bosses(f)[0]["mode"] == 3)
        cls.next_scene = next(f["frame"] for f in cls.game.frames if "scene:4" in f["events"])

    def boss(self, number):
        return bosses(self.game.frame(number))[0]

    def boss_frames(self, first, last):
        return [self.game.frame(n) for n in range(first, last + 1)]

    def test_the_run_plays_level_one_in_god_mode(self):
        self.assertEqual(self.game.status, 0, self.game.stderr)
        self.assertTrue(all(f["god"] == 1 for f in self.level))
        self.assertEqual({s["class"] for f in self.level for s in bosses(f)}, {"TEnemyBoss"})

    def test_it_enters_untouchable_and_silent_then_halts_at_448_and_fires_8_frames_later(self):
        arrived = self.boss(self.arrival)
        self.assertEqual((arrived["x"], arrived["y"], arrived["mode"], arrived["life"]), (640.0, 200.0, 0, 22))
        self.assertEqual(self.halt - self.arrival, 41, "the 41st move after the frame it was made in")
        for f in self.boss_frames(self.arrival, self.halt - 1):
            self.assertFalse(bosses(f)[0]["collide"])
            self.assertEqual(bosses(f)[0]["life"], 22, "shots pass through it on its way in")
            self.assertEqual(of_class(f, "TEnemyTama"), [])
        self.assertAlmostEqual(self.boss(self.halt)["x"], 448.0, places=6)
        self.assertTrue(self.boss(self.halt)["collide"])
        shots = [len(of_class(self.game.frame(n), "TEnemyTama")) for n in range(self.halt, self.halt + 9)]
        self.assertEqual(shots, [0] * 8 + [1])

    def test_every_hit_but_the_last_rings_and_the_kill_stops_the_music(self):
        kan = [e for n in range(self.halt, self.kill) for e in self.game.frame(n)["events"] if e == "sound:kan!!"]
        self.assertEqual(len(kan), 21)
        for n in range(self.halt + 1, self.kill):
            rings = self.game.frame(n)["events"].count("sound:kan!!")
            self.assertEqual(self.boss(n - 1)["life"] - self.boss(n)["life"], rings, f"frame {n}")
        killed = self.boss(self.kill)
        self.assertEqual((killed["life"], killed["collide"], killed["boss_time"]), (0, False, 0))
        events = self.game.frame(self.kill)["events"]
        self.assertLess(events.index("stop:music"), events.index("sound:bossdead"))
        self.assertFalse([e for e in events if e.startswith("flash:")], "the first boss does not flash")

    def test_the_fight_scores_its_hits_the_bonus_and_21_explosions(self):
        before = self.game.frame(self.arrival - 1)["score"]
        after = self.game.frame(self.next_scene)["score"]
        events = [e for n in range(self.arrival, self.next_scene + 1) for e in self.game.frame(n)["events"]]
        enemies = events.count("sound:Explosion")  # regular enemies shot meanwhile; the ship cannot die
        self.assertEqual(after - before, 21 * 100 + 100000 + 21 * 1000 + enemies * 1000)
        self.assertEqual(self.game.frame(self.blast)["score"] - self.game.frame(self.kill)["score"],
                         21000 + 1000 * self.game.frame(self.blast)["events"].count("sound:Explosion"))

    def test_21_explosions_cover_the_boss_which_stays_where_it_died(self):
        self.assertEqual(self.blast, self.kill + 1)
        frame = self.game.frame(self.blast)
        boss = self.boss(self.blast)
        explosions = of_class(frame, "TBakuhatu")
        self.assertEqual(len(explosions), 21)
        for e in explosions:
            self.assertEqual(e["z"], 10)
            self.assertTrue(boss["x"] - 16 <= e["x"] < boss["x"] - 16 + boss["w"])
            self.assertTrue(boss["y"] - 16 <= e["y"] < boss["y"] - 16 + boss["h"])
        still = self.boss(self.kill)
        anims = set()
        for n in range(self.kill, self.next_scene):
            boss = self.boss(n)
            self.assertEqual((boss["x"], boss["y"]), (still["x"], still["y"]), f"frame {n}")
            anims.add(boss["anim"])
        self.assertGreater(len(anims), 2, "it goes on animating")

    def test_the_next_scene_comes_657_frames_after_the_explosions(self):
        self.assertEqual(self.next_scene - self.blast, 657)
        events = self.game.frame(self.next_scene)["events"]
        self.assertEqual(events[events.index("sound:SceneMov"):], ["sound:SceneMov", "fade:0:300", "scene:4"])
        self.assertEqual([f["scene"] for f in self.game.frames[-3:]], [4, 4, 4])


if __name__ == "__main__":
    unittest.main()
