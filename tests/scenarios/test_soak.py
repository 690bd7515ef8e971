"""A long run of random input: whatever the player does, the game keeps going and its trace stays sane."""
import os
import random
import unittest

import zibbo

PASSES = int(os.environ.get("ZIBBO_SOAK_PASSES", "6000"))
HELD_KEYS = ["Up", "Down", "Left", "Right", "Z", "Space", "X", "Num8", "Num2", "H", "J", "K", "L"]
# Not 0: it jumps to the ending, whose fire button closes the program and would
# end the soak early; the whole-game tests play the ending.
PRESSES = ["F2", "F3", "F4", "Esc", "Enter"] + [str(d) for d in range(1, 10)]
MENU_ITEMS = ["GameStart", "GamePause", "OptionFullScreen", "OptionSound", "OptionShowFPS", "TheZibboRure1"]


def random_script(seed, passes):
    rng = random.Random(seed)
    lines, held = [], set()
    for number in range(passes):
        roll = rng.random()
        if roll < 0.08:
            key = rng.choice(HELD_KEYS)
            lines.append(f"{number} {'release' if key in held else 'hold'} {key}")
            held ^= {key}
        elif roll < 0.10:
            lines.append(f"{number} key {rng.choice(PRESSES)}" + (" alt" if rng.random() < 0.2 else ""))
        elif roll < 0.11:
            lines.append(f"{number} type {rng.choice(['kux', 'fumbl', 'kfux', 'zz'])}")
        elif roll < 0.115:
            lines.append(f"{number} menu {rng.choice(MENU_ITEMS)}")
        elif roll < 0.118:
            lines.append(f"{number} deactivate")
            lines.append(f"{number + rng.randint(1, 30)} activate")
    return "\n".join(lines) + "\n"


class Soak(unittest.TestCase):
    def test_random_input_never_breaks_the_game(self):
        for seed in (1, 2):
            with self.subTest(seed=seed):
                run = zibbo.run(random_script(seed, PASSES), frames=PASSES)
                self.assertEqual(run.status, 0, run.stderr[-2000:])
                self.assertGreater(len(run.frames), PASSES // 10)
                previous = -1
                for frame in run.frames:
                    self.assertGreater(frame["frame"], previous)
                    previous = frame["frame"]
                    self.assertIn(frame["scene"], range(1, 11))
                    self.assertIn(frame["weapon"], (0, 1, 2))
                    self.assertGreaterEqual(frame["lives"], 0)


if __name__ == "__main__":
    unittest.main()
