"""A long run of random input through every scene: whatever the player does,
the game keeps going and its trace stays sane.

ZIBBO_SOAK_PASSES passes in all are shared out among ZIBBO_SOAK_SHARDS
shards; shard ZIBBO_SOAK_SHARD plays its share with a seed of its own, so
CTest runs the shards side by side. The trace is read as it is written, so a
run of any length takes little memory."""
import json
import os
import random
import subprocess
import tempfile
import unittest

import zibbo

TOTAL_PASSES = int(os.environ.get("ZIBBO_SOAK_PASSES", "24000"))
SHARDS = int(os.environ.get("ZIBBO_SOAK_SHARDS", "1"))
SHARD = int(os.environ.get("ZIBBO_SOAK_SHARD", "1"))
PASSES = TOTAL_PASSES // SHARDS

FIRE_KEYS = {"Z", "Space"}
HELD_KEYS = ["Up", "Down", "Left", "Right", "Z", "Space", "X", "Num8", "Num2", "H", "J", "K", "L"]
# Every digit jump, the ending's "0" included, and the display switches
# (F4, Esc, Alt+Enter).
PRESSES = ["F2", "F3", "F4", "Esc", "Enter"] + [str(d) for d in range(10)]
TYPED = ["kux", "fumbl", "kfux", "zz"]
# Every menu item but the one that ends the program.
MENU_ITEMS = ["GameStart", "GamePause", "OptionFullScreen", "OptionSound", "OptionShowFPS", "TheZibboRure1",
              "VostrakPelliwick1"]
# The ending closes the program at the fire button: while it may show, the
# fire keys stay up, and then the title or a digit that jumps leads out of it
# ("5" and "9" do nothing).
LEAVE_ENDING = ["F2", "1", "2", "3", "4", "6", "7", "8"]
# Game over needs every life lost: now and then the player starts a game
# from the title and lets go of everything until the enemies have taken the
# ship three times (about 1000 passes).
HANDS_OFF = 1500
HANDS_OFF_CHANCE = 1 / 40000


class Player:
    """Writes the script pass by pass, keeping track of what it holds, of the
    pause it switched, and of the ending it jumped to."""

    def __init__(self, seed):
        self.rng = random.Random(seed)
        self.lines = []
        self.held = set()
        self.paused = False
        self.ending_until = -1  # the pass by which the player leaves the ending again

    def add(self, number, event):
        self.lines.append(f"{number} {event}")

    def release_all(self, number, keys):
        for key in sorted(self.held & keys):
            self.add(number, f"release {key}")
        self.held -= keys

    def press(self, number, key):
        if key == "0":
            self.release_all(number, FIRE_KEYS)
            self.ending_until = number + self.rng.randint(30, 600)
        if key == "F3":
            self.paused = not self.paused
        self.add(number, f"key {key}" + (" alt" if key == "Enter" and self.rng.random() < 0.5 else ""))

    def hands_off(self, number):
        """A game from the title, left alone until it is over; returns the
        pass after it. It starts once a focus change of the pass before has
        come back."""
        self.release_all(number, set(self.held))
        start = number + 40
        if self.paused:
            self.press(start, "F3")
        self.add(start, "key F2")
        self.add(start + 60, "hold Z")
        self.add(start + 70, "release Z")
        self.ending_until = -1
        return start + HANDS_OFF

    def random_event(self, number):
        in_ending = number < self.ending_until
        if number == self.ending_until:
            self.add(number, f"key {self.rng.choice(LEAVE_ENDING)}")
            return
        roll = self.rng.random()
        if roll < 0.08:
            key = self.rng.choice(HELD_KEYS)
            if key in self.held:
                self.add(number, f"release {key}")
                self.held.discard(key)
            elif not (in_ending and key in FIRE_KEYS):
                self.add(number, f"hold {key}")
                self.held.add(key)
        elif roll < 0.10:
            self.press(number, self.rng.choice(PRESSES))
        elif roll < 0.11:
            text = self.rng.choice(TYPED)
            if not (in_ending and "z" in text):
                self.add(number, f"type {text}")
        elif roll < 0.115:
            item = self.rng.choice(MENU_ITEMS)
            self.paused ^= item == "GamePause"
            self.add(number, f"menu {item}")
        elif roll < 0.118:
            self.add(number, "deactivate")
            self.add(number + self.rng.randint(1, 30), "activate")


def random_script(seed, passes):
    player = Player(seed)
    number = 0
    # Once in every run, half-way, and now and then in a long one.
    while number < passes:
        due = number == passes // 2 or player.rng.random() < HANDS_OFF_CHANCE
        if due and number + HANDS_OFF + 40 < passes:
            number = player.hands_off(number)
        else:
            player.random_event(number)
            number += 1
    return "\n".join(player.lines) + "\n"


class Soak(unittest.TestCase):
    def test_random_input_never_breaks_the_game(self):
        with tempfile.TemporaryDirectory(dir=zibbo.ROOT) as workdir:
            script = os.path.join(workdir, "script.txt")
            with open(script, "w", encoding="utf-8") as f:
                f.write(random_script(SHARD, PASSES))
            command = [zibbo.BINARY, "--headless", "--skip-loading", "--frames", str(PASSES), "--script", script,
                       "--trace", "/dev/stdout"]
            env = dict(os.environ, XDG_CONFIG_HOME=os.path.join(workdir, "config"))
            with subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True,
                                  env=env) as game:
                frames, scenes = self.check_trace(game.stdout)
                stderr = game.stderr.read()
                status = game.wait()
        self.assertEqual(status, 0, stderr[-2000:])
        self.assertGreater(frames, PASSES // 10)
        self.assertEqual(scenes, set(range(1, 11)), "every scene shows")

    def check_trace(self, lines):
        frames, scenes, previous = 0, set(), -1
        for line in lines:
            frame = json.loads(line)
            self.assertGreater(frame["frame"], previous)
            previous = frame["frame"]
            self.assertIn(frame["scene"], range(1, 11))
            self.assertIn(frame["weapon"], (0, 1, 2))
            self.assertGreaterEqual(frame["lives"], 0)
            self.assertNotIn("end", frame["events"], "the run lasts every pass; the ending must not close it early")
            scenes.add(frame["scene"])
            frames += 1
        return frames, scenes


if __name__ == "__main__":
    unittest.main()
