"""Every file the program reads is refused, at once and with a message that
names it, when it is not a regular file or larger than any real one could
be; and no output may overwrite an input or another output."""
import os
import subprocess
import tempfile
import unittest

import zibbo

REPLAY = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "replays", "game-over.txt")
# The largest a script or recording, and a settings file, may be.
LARGEST_SCRIPT = 32 << 20
LARGEST_SETTINGS = 1 << 20
# A refusal comes at once; a reader that waits on a pipe or reads a device
# forever is stopped here and fails the test.
PATIENCE = 60


def program(args, workdir, **extra_env):
    env = dict(os.environ, XDG_CONFIG_HOME=os.path.join(workdir, "config"), SDL_VIDEODRIVER="dummy",
               SDL_AUDIODRIVER="dummy", **extra_env)
    return subprocess.run([zibbo.BINARY, *args], capture_output=True, text=True, timeout=PATIENCE, env=env,
                          cwd=workdir)


def read(path):
    with open(path, "rb") as f:
        return f.read()


def settings_path(workdir):
    return os.path.join(workdir, "config", "zibbo-rure", "settings")


# How each kind of bad file is made at a path; each gives the reason named.
def make_fifo(path, largest):
    os.mkfifo(path)
    return "not a regular file"


def make_device(path, largest):
    os.symlink("/dev/zero", path)
    return "not a regular file"


def make_folder(path, largest):
    os.mkdir(path)
    return "Is a directory"


def make_too_large(path, largest):
    with open(path, "wb") as f:
        f.truncate(largest + 1)  # sparse: no disk is spent on it
    return f"larger than {{kind}} can be ({largest} bytes)"


BAD_FILES = {"a named pipe": make_fifo, "the device /dev/zero": make_device, "a folder": make_folder,
             "a file over the limit": make_too_large}

# How each reader is given its file: the options, the kind named when it is
# too large, its limit, and the message's form.
SCRIPT_READERS = {
    "--script": (["--headless", "--skip-loading", "--frames", "5", "--script", "{file}"], "a script or recording"),
    "--script --verify": (["--headless", "--skip-loading", "--script", "{file}", "--verify"], "a script or recording"),
    "headless --replay": (["--headless", "--replay", "{file}"], "a script or recording"),
    "--replay in the window": (["--skip-loading", "--window", "--replay", "{file}"], "a script or recording"),
}


class RefusedInputs(unittest.TestCase):
    def test_a_script_or_recording_that_is_no_regular_file_or_too_large(self):
        for reader, (args, kind) in SCRIPT_READERS.items():
            for bad, make in BAD_FILES.items():
                with self.subTest(reader=reader, file=bad):
                    workdir = tempfile.mkdtemp(dir=zibbo.ROOT)
                    path = os.path.join(workdir, "recording.txt")
                    reason = make(path, LARGEST_SCRIPT).format(kind=kind)
                    result = program([arg.format(file=path) for arg in args], workdir)
                    self.assertEqual(result.returncode, 2, result.stderr)
                    self.assertIn(f"zibbo-rure: {path}: cannot be read: {reason}", result.stderr)

    def test_the_settings_file_that_is_no_regular_file_or_too_large(self):
        for bad, make in BAD_FILES.items():
            with self.subTest(file=bad):
                workdir = tempfile.mkdtemp(dir=zibbo.ROOT)
                path = settings_path(workdir)
                os.makedirs(os.path.dirname(path))
                reason = make(path, LARGEST_SETTINGS).format(kind="a settings file")
                before = os.lstat(path)
                result = program(["--headless", "--skip-loading", "--frames", "5"], workdir)
                self.assertIn(f"cannot read {path}: {reason}", result.stderr)
                after = os.lstat(path)
                self.assertEqual((after.st_ino, after.st_mode, after.st_size),
                                 (before.st_ino, before.st_mode, before.st_size), "the file is left as it was")

    def test_a_file_at_the_limit_is_read(self):
        # A bad first line, then sparse zeros: read whole, then refused by
        # the script reader for what is in it, not for its size.
        workdir = tempfile.mkdtemp(dir=zibbo.ROOT)
        path = os.path.join(workdir, "script.txt")
        with open(path, "wb") as f:
            f.write(b"x\n")
            f.truncate(LARGEST_SCRIPT)
        result = program(["--headless", "--skip-loading", "--frames", "5", "--script", path], workdir)
        self.assertEqual(result.returncode, 2, result.stderr)
        self.assertIn(f"{path}:1: expected a pass number, found 'x'", result.stderr)
        self.assertNotIn("larger than", result.stderr)


def copy_of_replay(workdir, name="go.txt"):
    path = os.path.join(workdir, name)
    with open(REPLAY, encoding="utf-8") as source, open(path, "w", encoding="utf-8") as copy:
        copy.write(source.read())
    return path


# Each output over an input or another output: the options, then the two
# options the refusal names, first the output. {go} is a recording in the
# run's folder (go.txt, named by its path relative to the folder), {dir}
# the folder, {settings} the player's settings file.
CLASHES = {
    "--trace over the headless --replay": (["--headless", "--replay", "go.txt", "--trace", "go.txt"],
                                           "--trace go.txt", "--replay go.txt"),
    "--trace over --replay, spelled ./": (["--headless", "--replay", "go.txt", "--trace", "./go.txt"],
                                          "--trace ./go.txt", "--replay go.txt"),
    "--trace over --replay through a symlink": (["--headless", "--replay", "go.txt", "--trace", "{dir}/link.txt"],
                                                "--trace {dir}/link.txt", "--replay go.txt"),
    "--record over --script": (["--headless", "--skip-loading", "--frames", "5", "--script", "go.txt",
                                "--record", "{dir}/go.txt"], "--record {dir}/go.txt", "--script go.txt"),
    "--screenshot over --script": (["--headless", "--skip-loading", "--frames", "5", "--script", "go.txt",
                                    "--screenshot", "2:go.txt"], "--screenshot 2:go.txt", "--script go.txt"),
    "--trace over the settings file": (["--headless", "--skip-loading", "--frames", "5", "--trace", "{settings}"],
                                       "--trace {settings}", "the settings file {settings}"),
    "--record over --trace, a new file": (["--headless", "--replay", "go.txt", "--trace", "new.out",
                                           "--record", "sub/../new.out"], "--record sub/../new.out",
                                          "--trace new.out"),
    "two screenshots in one new file": (["--headless", "--skip-loading", "--frames", "5", "--screenshot", "1:a.png",
                                         "--screenshot", "2:{dir}/a.png"], "--screenshot 2:{dir}/a.png",
                                        "--screenshot 1:a.png"),
    "--trace over --replay in the window": (["--skip-loading", "--window", "--replay", "go.txt", "--trace", "go.txt"],
                                            "--trace go.txt", "--replay go.txt"),
}


class RefusedOutputs(unittest.TestCase):
    def test_an_output_over_an_input_or_another_output(self):
        for case, (args, output, other) in CLASHES.items():
            with self.subTest(case):
                workdir = tempfile.mkdtemp(dir=zibbo.ROOT)
                recording = copy_of_replay(workdir)
                os.makedirs(os.path.join(workdir, "sub"))
                os.symlink(recording, os.path.join(workdir, "link.txt"))
                settings = settings_path(workdir)
                os.makedirs(os.path.dirname(settings))
                with open(settings, "w", encoding="utf-8") as f:
                    f.write("[Software\\Vostrak\\Rezavaviz]\n\"Sound\"=dword:0\n")
                recorded = read(recording)
                stored = read(settings)
                fill = {"dir": workdir, "settings": settings}
                result = program([arg.format(**fill) for arg in args], workdir)
                self.assertEqual(result.returncode, 2, result.stderr)
                self.assertIn(f"zibbo-rure: {output.format(**fill)} would overwrite {other.format(**fill)}",
                              result.stderr)
                self.assertEqual(read(recording), recorded, "the recording is untouched")
                self.assertEqual(read(settings), stored, "the settings are untouched")
                self.assertFalse({"new.out", "a.png"} & set(os.listdir(workdir)), "nothing was written")

    def test_outputs_apart_from_the_inputs_are_written(self):
        workdir = tempfile.mkdtemp(dir=zibbo.ROOT)
        copy_of_replay(workdir)
        result = program(["--headless", "--replay", "go.txt", "--trace", "go.jsonl", "--record", "again.txt"], workdir)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertIn("played as recorded", result.stdout)
        self.assertTrue(os.path.getsize(os.path.join(workdir, "go.jsonl")) > 0)
        self.assertTrue(os.path.getsize(os.path.join(workdir, "again.txt")) > 0)


if __name__ == "__main__":
    unittest.main()
