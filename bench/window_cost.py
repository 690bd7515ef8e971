#!/usr/bin/env python3
"""What the game in a window costs beside a peer, in one run on one virtual
X display: the CPU share of the title and of level 2 for each build, and of
Chocolate Doom playing its demos with Freedoom (software renderer, a
640 x 480 window), with the peer's share divided by the game's. The game
plays its sound on SDL's dummy driver, and the peer is measured so too, as
well as silent (-nosound), which spares it its mixing.

    bench/window_cost.py before=/tmp/old/zibbo-rure after=build/bin/zibbo-rure

Runs alternate, round after round, so what else loads the machine falls on
all alike; absolute shares drift between runs, the ratios hold better.
`present-times.so`, built with the benchmarks, must lie beside each game
binary. Chocolate Doom and Freedoom are installed with apt-get when missing
(root needed then); they are only measured, nothing of them is used."""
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
sys.path[:0] = [HERE]

import window_pacing  # noqa: E402
from window_pacing import cpu_seconds, game_process, resident_kib, virtual_display  # noqa: E402

PEER = "/usr/games/chocolate-doom"
PEER_WAD = "/usr/share/games/doom/freedoom2.wad"
# The peer's settings: its own software renderer, a 640 x 480 window.
PEER_SETTINGS = {"default.cfg": "", "chocolate-doom.cfg": "fullscreen 0\nwindow_width 640\nwindow_height 480\n"
                 "force_software_renderer 1\naspect_ratio_correct 1\ninteger_scaling 0\n"}


def ensure_peer():
    if os.path.exists(PEER) and os.path.exists(PEER_WAD):
        return
    subprocess.run(["apt-get", "install", "-y", "--no-install-recommends", "chocolate-doom", "freedoom"], check=True)


def measure_peer(display, workdir, seconds, warmup, sound):
    for name, text in PEER_SETTINGS.items():
        with open(os.path.join(workdir, name), "w") as f:
            f.write(text)
    env = dict(os.environ, DISPLAY=display.name, SDL_AUDIODRIVER="dummy", HOME=workdir)
    env.pop("SDL_VIDEODRIVER", None)
    peer = subprocess.Popen([PEER, "-iwad", PEER_WAD, "-window", *([] if sound else ["-nosound"]), "-nograbmouse",
                             "-config", os.path.join(workdir, "default.cfg"),
                             "-extraconfig", os.path.join(workdir, "chocolate-doom.cfg")],
                            cwd=workdir, env=env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL, start_new_session=True)
    try:
        time.sleep(warmup)
        if peer.poll() is not None:
            raise RuntimeError(f"{PEER} ended at once with status {peer.returncode}")
        start_cpu, start = cpu_seconds(peer.pid), time.monotonic()
        time.sleep(seconds)
        cpu, wall = cpu_seconds(peer.pid) - start_cpu, time.monotonic() - start
        resident = resident_kib(peer.pid)
    finally:
        if peer.poll() is None:
            os.killpg(peer.pid, signal.SIGKILL)
        peer.wait()
    return cpu / wall, resident


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("builds", nargs="+", metavar="LABEL=BINARY")
    parser.add_argument("--seconds", type=float, default=10)
    parser.add_argument("--warmup", type=float, default=3)
    parser.add_argument("--rounds", type=int, default=2)
    args = parser.parse_args()
    builds = [build.split("=", 1) for build in args.builds]
    ensure_peer()

    workdir = tempfile.mkdtemp(prefix="zibbo-cost-")
    screen = os.path.join(workdir, "screen")
    os.mkdir(screen)
    display = virtual_display.VirtualDisplay(screen)
    run = os.path.join(workdir, "run")
    rows = []
    try:
        for round_number in range(1, args.rounds + 1):
            peers = {}
            for sound in (True, False):
                os.makedirs(run, exist_ok=True)
                share, resident = measure_peer(display, run, args.seconds, args.warmup, sound)
                shutil.rmtree(run)
                peers[sound] = share
                scene = "demo loop" + ("" if sound else ", silent")
                rows.append((round_number, "peer", scene, share, peers, resident))
                print(f"peer, {scene}: {100 * share:.1f} % of a core", file=sys.stderr)
            for label, binary in builds:
                for scene in ("title", "level"):
                    os.makedirs(run, exist_ok=True)
                    share, _, resident = window_pacing.measure(binary, scene, display, run, args.seconds,
                                                               args.warmup, 60)
                    shutil.rmtree(run)
                    rows.append((round_number, label, scene, share, peers, resident))
                    print(f"{label} {scene}: {100 * share:.1f} % of a core", file=sys.stderr)
    finally:
        display.close()
        shutil.rmtree(workdir, ignore_errors=True)

    print("| round | build | scene | CPU (% of a core) | peer / this | silent peer / this | resident |")
    print("|---|---|---|---|---|---|---|")
    for round_number, label, scene, share, peers, resident in rows:
        ratios = "| | |" if label == "peer" else f"| {peers[True] / share:.1f} | {peers[False] / share:.1f} |"
        print(f"| {round_number} | {label} | {scene} | {100 * share:.1f} {ratios} {resident / 1024:.0f} MiB |")
    for label, _ in builds:
        for scene in ("title", "level"):
            for sound, name in ((True, "peer"), (False, "silent peer")):
                ratios = [peers[sound] / share for _, b, s, share, peers, _ in rows if b == label and s == scene]
                print(f"{label} {scene}: {name} / this, median {statistics.median(ratios):.1f}", file=sys.stderr)


if __name__ == "__main__":
    main()
