"""Runs the game headless with a script and reads back its trace."""
import atexit
import json
import os
import shutil
import subprocess
import tempfile

BINARY = os.environ.get("ZIBBO_BIN", "zibbo-rure")
# Every run's files live below one folder that goes when the tests end.
ROOT = tempfile.mkdtemp(prefix="zibbo-scenarios-")
atexit.register(shutil.rmtree, ROOT, ignore_errors=True)


class Run:
    """One headless run: its trace lines, exit status and standard error."""

    def __init__(self, frames, lines, status, stderr, workdir):
        self.frames = frames
        self.lines = lines
        self.status = status
        self.stderr = stderr
        self.workdir = workdir

    def frame(self, number):
        for line in self.frames:
            if line["frame"] == number:
                return line
        raise KeyError(f"no frame {number} in the trace")

    def events(self):
        return [event for line in self.frames for event in line["events"]]


def run(script="", frames=60, args=(), loading=False, settings=None):
    """Runs `frames` passes; the script's text is written to a file first.
    In args, {dir} stands for the run's own temporary folder. settings, when
    given, is the text of the player's settings file before the run."""
    workdir = tempfile.mkdtemp(dir=ROOT)
    if settings is not None:
        os.makedirs(os.path.join(workdir, "config", "zibbo-rure"))
        with open(os.path.join(workdir, "config", "zibbo-rure", "settings"), "w", encoding="utf-8") as f:
            f.write(settings)
    script_path = os.path.join(workdir, "script.txt")
    trace_path = os.path.join(workdir, "trace.jsonl")
    with open(script_path, "w", encoding="utf-8") as f:
        f.write(script)
    command = [BINARY, "--headless", "--frames", str(frames), "--script", script_path, "--trace", trace_path]
    if not loading:
        command.append("--skip-loading")
    command += [arg.format(dir=workdir) for arg in args]
    env = dict(os.environ, XDG_CONFIG_HOME=os.path.join(workdir, "config"))
    result = subprocess.run(command, capture_output=True, text=True, timeout=300, env=env)
    raw = ""
    if os.path.exists(trace_path):
        with open(trace_path, encoding="utf-8") as f:
            raw = f.read()
    parsed = [json.loads(line) for line in raw.splitlines()]
    return Run(parsed, raw, result.returncode, result.stderr, workdir)
