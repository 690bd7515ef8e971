#!/usr/bin/env python3
"""How much of a core the real game takes in a window, and how evenly its
frames come, for one or more builds side by side on one virtual X display.

    bench/window_pacing.py before=/tmp/old/zibbo-rure after=build/bin/zibbo-rure

Each build runs in turn (the builds alternate, round after round) in a window
at scale 1 on Xvfb, silent on SDL's dummy sound driver. After a warm-up, the
process's CPU time (user + system, from /proc) is read over the measured
seconds; the moments of its presents come from present-times.so, preloaded
into it. Scenes: "title" leaves the game on its title; "level" types the god
code, starts level 2 and holds fire, and measures from 8 s after the key
(LevelFrame about 480 on), where the level's enemies come thickest."""
import argparse
import os
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path[:0] = [os.path.join(HERE, "..", "tests", "sdl"), os.path.join(HERE, "..", "tests", "scenarios")]

import game_process  # noqa: E402
import virtual_display  # noqa: E402

GAME_WINDOW = "The Zibbo Rure"
TICKS = os.sysconf("SC_CLK_TCK")
LEVEL_WARMUP = 8  # seconds from the key that starts level 2


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        # The fields after the command name, which is in brackets and may hold spaces.
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / TICKS


def resident_kib(pid):
    """The process's resident memory, in KiB."""
    with open(f"/proc/{pid}/status") as f:
        return next(int(line.split()[1]) for line in f if line.startswith("VmRSS:"))


def start_level(display, window):
    def xdotool(*args):
        subprocess.run(["xdotool", *args], env=dict(os.environ, DISPLAY=display.name), check=True, timeout=10)

    # Keys go to the window under the pointer on a display without a window manager.
    xdotool("mousemove", str(window.x + window.width // 2), str(window.y + window.height - 20))
    xdotool("type", "--delay", "100", "kux2")
    xdotool("keydown", "z")


def measure(binary, scene, display, workdir, seconds, warmup, fps):
    times_path = os.path.join(workdir, "presents.txt")
    env = {"DISPLAY": display.name, "SDL_VIDEODRIVER": None, "WAYLAND_DISPLAY": None,
           "LD_PRELOAD": os.path.join(os.path.dirname(os.path.abspath(binary)), "present-times.so"),
           "ZIBBO_PRESENT_TIMES": times_path}
    game_process.BINARY = os.path.abspath(binary)
    game = game_process.Game(["--window", "--skip-loading", "--fps", str(fps)], workdir, env)
    try:
        window = game_process.wait_until(lambda: not game.running() or display.window(GAME_WINDOW), 60)
        if not isinstance(window, virtual_display.Window):
            raise RuntimeError(f"{binary}: no game window, {game.report()}")
        if scene == "level":
            start_level(display, window)
        time.sleep(LEVEL_WARMUP if scene == "level" else warmup)
        start_cpu, start = cpu_seconds(game.process.pid), time.monotonic_ns()
        time.sleep(seconds)
        cpu, end = cpu_seconds(game.process.pid) - start_cpu, time.monotonic_ns()
        resident = resident_kib(game.process.pid)
        if game.end(signal.SIGTERM) != 0:
            raise RuntimeError(f"{binary}: {game.report()}")
    finally:
        game.kill()
    with open(times_path) as f:
        presents = [t for t in map(int, f) if start <= t <= end]
    return cpu / ((end - start) / 1e9), presents, resident


def pacing(presents, fps):
    """Frames per second, and the spread of the intervals between presents in
    ms: mean, standard deviation, 1st and 99th percentiles, the longest, and
    how many came more than 2 ms after their period."""
    period = 1000 / fps
    intervals = sorted((b - a) / 1e6 for a, b in zip(presents, presents[1:]))
    at = lambda share: intervals[round(share * (len(intervals) - 1))]  # noqa: E731
    return {
        "fps": (len(presents) - 1) * 1e9 / (presents[-1] - presents[0]),
        "mean": statistics.mean(intervals),
        "sd": statistics.pstdev(intervals),
        "p1": at(0.01),
        "p99": at(0.99),
        "max": intervals[-1],
        "late": sum(1 for i in intervals if i > period + 2),
        "count": len(intervals),
    }


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("builds", nargs="+", metavar="LABEL=BINARY")
    parser.add_argument("--scene", action="append", choices=("title", "level"))
    parser.add_argument("--seconds", type=float, default=10)
    parser.add_argument("--warmup", type=float, default=3)
    parser.add_argument("--rounds", type=int, default=2)
    parser.add_argument("--fps", type=int, default=60)
    args = parser.parse_args()
    builds = [build.split("=", 1) for build in args.builds]
    scenes = args.scene or ["title"]

    workdir = tempfile.mkdtemp(prefix="zibbo-pacing-")
    screen = os.path.join(workdir, "screen")
    os.mkdir(screen)
    display = virtual_display.VirtualDisplay(screen)
    results = {}
    try:
        for _ in range(args.rounds):
            for scene in scenes:
                for label, binary in builds:
                    run = os.path.join(workdir, "run")
                    os.makedirs(run, exist_ok=True)
                    share, presents, _ = measure(binary, scene, display, run, args.seconds, args.warmup, args.fps)
                    shutil.rmtree(run)
                    results.setdefault((scene, label), []).append((share, pacing(presents, args.fps)))
                    print(f"{scene} {label}: {100 * share:.1f} % of a core, {len(presents)} frames", file=sys.stderr)
    finally:
        display.close()
        shutil.rmtree(workdir, ignore_errors=True)

    print("| scene | build | run | CPU (% of a core) | frames/s | interval mean | sd | 1 % | 99 % | longest "
          "| over the period + 2 ms |")
    print("|---|---|---|---|---|---|---|---|---|---|---|")
    for (scene, label), runs in results.items():
        for run, (share, p) in enumerate(runs, 1):
            print(f"| {scene} | {label} | {run} | {100 * share:.1f} | {p['fps']:.2f} | {p['mean']:.2f} ms "
                  f"| {p['sd']:.2f} ms | {p['p1']:.2f} ms | {p['p99']:.2f} ms | {p['max']:.2f} ms "
                  f"| {p['late']} of {p['count']} |")


if __name__ == "__main__":
    main()
