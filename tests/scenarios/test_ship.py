"""The ship, its shots and the regular enemies in a level, followed through
the trace: the ship's state and shot count, the enemies' mode and life, the
death sequence's timing and god mode."""
import unittest

import zibbo

# Level 1 by its digit key (no spare life), firing from the third pass and
# flying right for a while, into the first waves.
FIRING_INTO_LEVEL_ONE = "0 type 1\n2 hold Z\n2 hold Right\n50 release Right\n"
IN_GOD_MODE = "0 type 1\n1 type KUX\n2 hold Z\n2 hold Right\n50 release Right\n"


def sprites_of(frame, name):
    return [s for s in frame["sprites"] if s["class"] == name]


def ship_of(frame):
    ships = sprites_of(frame, "TPlayerSprite")
    return ships[0] if ships else None


class ShipInALevel(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.game = zibbo.run(FIRING_INTO_LEVEL_ONE, frames=340)
        assert cls.game.status == 0, cls.game.stderr
        cls.level = [f for f in cls.game.frames if f["scene"] == 2]

    def test_the_shot_count_is_the_number_of_shots_in_flight(self):
        fired = 0
        for frame in self.level:
            ship = ship_of(frame)
            shots = sprites_of(frame, "TTamaSprite")
            self.assertEqual(ship["shots"], len(shots), frame["frame"])
            self.assertLessEqual(len(shots), 8)
            fired = max(fired, len(shots))
            for shot in shots:
                self.assertEqual((shot["w"], shot["h"], shot["z"]), (19, 5, 2))
        self.assertGreater(fired, 2)

    def test_killed_enemies_turn_into_drifting_corpses_worth_a_thousand(self):
        kills = 0
        for before, frame in zip(self.level, self.level[1:]):
            dying = [s for s in frame["sprites"] if s["class"].startswith("TEnemy") and s["mode"] == 2]
            for corpse in dying:
                self.assertEqual((corpse["life"], corpse["collide"]), (-1, False))
                self.assertEqual((corpse["w"], corpse["h"]), (48, 32), "the machine gun's explosion")
            if ship_of(frame)["state"] == 0:
                new_kills = frame["events"].count("sound:Explosion")
                self.assertEqual(frame["score"] - before["score"], 1000 * new_kills, frame["frame"])
                kills += new_kills
        self.assertGreater(kills, 0)

    def test_the_ship_explodes_for_thirteen_frames_and_the_game_ends_in_the_hundred_and_seventh(self):
        touch = next(i for i, f in enumerate(self.level) if ship_of(f)["state"] == 1)
        self.assertIn("sound:Explosion", self.level[touch]["events"])
        exploded = self.level[touch]
        self.assertEqual((ship_of(exploded)["w"], ship_of(exploded)["h"]), (48, 32))
        states = [(ship_of(f)["state"], ship_of(f)["visible"]) for f in self.level[touch:]]
        self.assertEqual(states[:13], [(1, True)] * 13)
        self.assertEqual(states[13:], [(2, False)] * (len(states) - 13))
        ended = self.level[-1]["frame"] + 1
        self.assertEqual(ended - self.level[touch]["frame"], 107, "the 107th frame after the touch")
        self.assertEqual(self.game.frame(ended)["events"], ["sound:SceneMov", "fade:0:300", "scene:3"])
        self.assertEqual(self.game.frame(ended)["scene"], 3)


class GodMode(unittest.TestCase):
    def test_the_ship_flies_through_every_wave_unharmed(self):
        run = zibbo.run(IN_GOD_MODE, frames=700)
        self.assertEqual(run.status, 0, run.stderr)
        level = [f for f in run.frames if f["scene"] == 2]
        self.assertEqual(len(level), 700)
        self.assertEqual({ship_of(f)["state"] for f in level}, {0})
        self.assertGreater(level[-1]["score"], 10000, "its shots still kill")


if __name__ == "__main__":
    unittest.main()
