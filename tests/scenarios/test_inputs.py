"""Every file the program reads is refused, at once and with a message that
names it, when it is not a regular file or larger than any real one could
be; and no output may overwrite an input or another output."""
import fcntl
import json
import os
import resource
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


def program(args, workdir, cwd=None, preexec_fn=None, **extra_env):
    env = dict(os.environ, XDG_CONFIG_HOME=os.path.join(workdir, "config"), SDL_VIDEODRIVER="dummy",
               SDL_AUDIODRIVER="dummy", **extra_env)
    return subprocess.run([zibbo.BINARY, *args], capture_output=True, text=True, timeout=PATIENCE, env=env,
                          cwd=cwd or workdir, preexec_fn=preexec_fn, errors="surrogateescape")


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


def files_below(folder):
    """Every file and folder below folder, by its path from there."""
    found = set()
    for parent, folders, files in os.walk(folder):
        found.update(os.path.relpath(os.path.join(parent, name), folder) for name in folders + files)
    return found


def write(path, data):
    with open(path, "wb") as f:
        f.write(data)


# The readers of a recording; {file} is its path as the run is given it.
RECORDING_READERS = {
    "headless --replay": ["--headless", "--replay", "{file}"],
    "--script --verify": ["--headless", "--skip-loading", "--script", "{file}", "--verify"],
    "--replay in the window": ["--skip-loading", "--window", "--replay", "{file}"],
}


# A recording whose player opened the options dialog at the title, changed
# the fire keys and the language and pressed OK, then left the game.
DIALOG_OK = """#display fullscreen
5 menu OptionSound
6 menu OptionShowFPS
7 menu OptionFullScreen
10 menu OptionPrefs
10 key Down
10 key Down
10 key Left
10 key Down
10 key Right
10 key Right
10 key Right
10 key Down
10 key Space
10 key 0
10 key Enter
10 key Down
10 key Down
10 key Down
10 key Down
10 key Space
10 key 1
10 key Enter
10 key Enter
10 char-code 13
#frames 0 0cf6d401 16526c66 d3fc7feb 2272ae20 3c56f0d4 0ab56850 4207739f 24ce331e 6023cf9d 04e231b4 e14389c2 d2c19190 ebef94ce 54360332 c158d6a0 248d6c43
#frames 16 5c50cd58 d78be347 2d7e8aa0 a1b93e7e 6617c2c6 26613df1 71131d43 2ee57196 34d9185c 9a1b92b2 2d5d0aaa 866d923b e19754b7 d9157e11 55e54510 cbe059ea
39 menu GameExit
#frames 32 9027426b c5e73ed4 b4180997 28948b8e 07ef01fa 361d469a cd63370d
#end 39 scene=1 level=0 score=0 lives=2
""".encode("ascii")

class ReplaysTouchNoFile(unittest.TestCase):
    """A replay plays with the choices its recording carries, kept in memory:
    a choice line, or the options dialog's OK, writes nothing anywhere, also
    for a recording named by a path that climbs out of the current folder."""

    def test_a_replay_of_a_recording_up_the_folders_makes_nothing(self):
        recordings = {"a choice line": DIALOG_OK.replace(b"#display fullscreen\n",
                                                          b"#display fullscreen\n#choice Language tr\n"),
                      "the options dialog's OK": DIALOG_OK}
        # The window's replay keeps its choices in the same store; it waits at
        # its end for the player, so the window tests (tests/sdl) watch it.
        headless = {reader: args for reader, args in RECORDING_READERS.items() if "--headless" in args}
        for reader, args in headless.items():
            for what, text in recordings.items():
                with self.subTest(reader=reader, recording=what):
                    workdir = tempfile.mkdtemp(dir=zibbo.ROOT)
                    os.makedirs(os.path.join(workdir, "rec"))
                    os.makedirs(os.path.join(workdir, "x", "y", "z"))
                    write(os.path.join(workdir, "rec", "r.txt"), text)
                    before = files_below(workdir)
                    result = program([arg.format(file="../../../rec/r.txt") for arg in args], workdir,
                                     cwd=os.path.join(workdir, "x", "y", "z"))
                    self.assertNotIn("cannot", result.stderr)
                    self.assertEqual(files_below(workdir) - before, set(), result.stderr)



class OutputsOfOneRun(unittest.TestCase):
    """A run's outputs are opened before any is emptied, each is held against
    other runs while it is written, and a write that fails is reported and
    leaves what was written readable."""

    def test_an_output_is_kept_when_another_cannot_be_opened(self):
        # The output that could be written, the one that cannot; headless
        # opens the trace first, the window the recording.
        cases = {"headless: the trace, when --record cannot be opened":
                 (["--headless", "--skip-loading", "--frames", "5"], "--trace", "--record"),
                 "headless: the recording, when --trace cannot be opened":
                 (["--headless", "--skip-loading", "--frames", "5"], "--record", "--trace"),
                 "window: the trace, when --record cannot be opened":
                 (["--window", "--skip-loading", "--frames", "5"], "--trace", "--record"),
                 "window: the recording, when --trace cannot be opened":
                 (["--window", "--skip-loading", "--frames", "5"], "--record", "--trace")}
        for case, (args, kept, failing) in cases.items():
            for existing in (True, False):
                with self.subTest(case, existing=existing):
                    workdir = tempfile.mkdtemp(dir=zibbo.ROOT)
                    path = os.path.join(workdir, "kept.out")
                    if existing:
                        write(path, b"what an earlier run wrote\n")
                    result = program([*args, kept, path, failing, "/proc/nope/out.txt"], workdir)
                    self.assertEqual(result.returncode, 2, result.stderr)
                    self.assertIn("zibbo-rure: cannot write /proc/nope/out.txt: No such file or directory",
                                  result.stderr)
                    if existing:
                        self.assertEqual(read(path), b"what an earlier run wrote\n")
                    else:
                        self.assertFalse(os.path.exists(path), "a file the run made for nothing is gone again")

    def test_a_file_another_run_writes_is_refused(self):
        # Every run locks what it writes as this does.
        for option in ("--record", "--trace"):
            with self.subTest(option):
                workdir = tempfile.mkdtemp(dir=zibbo.ROOT)
                path = os.path.join(workdir, "same.txt")
                write(path, b"being written\n")
                with open(path, "ab") as other:
                    fcntl.flock(other, fcntl.LOCK_EX | fcntl.LOCK_NB)
                    result = program(["--headless", "--skip-loading", "--frames", "5", option, path], workdir)
                    self.assertEqual(result.returncode, 2, result.stderr)
                    self.assertIn(f"zibbo-rure: cannot write {path}: another run of the game is writing it",
                                  result.stderr)
                    self.assertEqual(read(path), b"being written\n")
                result = program(["--headless", "--skip-loading", "--frames", "5", option, path], workdir)
                self.assertEqual(result.returncode, 0, result.stderr)

    def test_two_games_recording_to_one_file_leave_one_recording(self):
        # Two different games, one long enough to overlap the other: the one
        # that comes second is refused, and the file holds the first's alone.
        workdir = tempfile.mkdtemp(dir=zibbo.ROOT)
        replays = os.path.dirname(REPLAY)
        env = dict(os.environ, XDG_CONFIG_HOME=os.path.join(workdir, "config"))
        games = [subprocess.Popen([zibbo.BINARY, "--headless", "--replay", os.path.join(replays, name), "--record",
                                   "same.txt"], cwd=workdir, env=env, stdout=subprocess.PIPE,
                                  stderr=subprocess.PIPE, text=True)
                 for name in ("whole-game-window.txt", "lost-ships.txt")]
        outcomes = [(game.wait(timeout=PATIENCE), game.communicate()[1]) for game in games]
        self.assertEqual(sorted(status for status, _ in outcomes), [0, 2], outcomes)
        for status, stderr in outcomes:
            if status == 2:
                self.assertEqual(stderr, "zibbo-rure: cannot write same.txt: another run of the game is writing it\n")
        result = program(["--headless", "--replay", "same.txt"], workdir)
        self.assertEqual(result.returncode, 0, (outcomes, result.stderr))
        self.assertIn("played as recorded", result.stdout)

    def test_a_write_past_the_size_limit_is_reported_and_leaves_whole_lines(self):
        limit = 6000

        def limited():
            resource.setrlimit(resource.RLIMIT_FSIZE, (limit, limit))

        for option, name in (("--record", "again.txt"), ("--trace", "trace.jsonl")):
            with self.subTest(option):
                workdir = tempfile.mkdtemp(dir=zibbo.ROOT)
                copy_of_replay(workdir)
                result = program(["--headless", "--replay", "go.txt", option, name], workdir, preexec_fn=limited)
                self.assertEqual(result.returncode, 2, result.stderr)
                self.assertIn(f"zibbo-rure: cannot write {name}: File too large", result.stderr)
                written = read(os.path.join(workdir, name))
                self.assertGreater(len(written), limit // 2)
                self.assertTrue(written.endswith(b"\n"), written[-80:])
                if option == "--trace":
                    for line in written.splitlines():
                        json.loads(line)
                else:
                    # Cut short, as a game killed mid-way would leave it.
                    replayed = program(["--headless", "--replay", name], workdir)
                    self.assertEqual(replayed.returncode, 0, replayed.stderr)
                    self.assertIn("played as recorded", replayed.stdout)


# Files that hold no recording, and why each is refused.
NO_RECORDINGS = {
    "an empty file": (b"", "it is empty"),
    "blank lines": (b"\n \r\n\n", "it is empty"),
    "a script without check lines": (b"5 key Space\n10 menu GameExit\n",
                                     "it has no '#frames' or '#end' line, which every recording made with --record has"),
    "comments alone": (b"# recorded by zibbo-rure --record\n#display window\n",
                       "it has no '#frames' or '#end' line, which every recording made with --record has"),
}


class WhatARecordingIs(unittest.TestCase):
    def test_a_file_that_holds_no_recording_is_refused_alike_everywhere(self):
        for reader, args in RECORDING_READERS.items():
            for what, (text, reason) in NO_RECORDINGS.items():
                with self.subTest(reader=reader, file=what):
                    workdir = tempfile.mkdtemp(dir=zibbo.ROOT)
                    path = os.path.join(workdir, "r.txt")
                    write(path, text)
                    result = program([arg.format(file=path) for arg in args], workdir)
                    self.assertEqual(result.returncode, 2, result.stderr)
                    self.assertEqual(result.stderr, f"zibbo-rure: {path} holds no recording: {reason}\n")
                    self.assertNotIn("played as recorded", result.stdout)

    def test_line_ends_of_any_system_and_a_byte_order_mark_are_read(self):
        game_over = read(REPLAY)
        copies = {"CR LF line ends": game_over.replace(b"\n", b"\r\n"),
                  "CR line ends": game_over.replace(b"\n", b"\r"),
                  "a byte-order mark": b"\xef\xbb\xbf" + game_over,
                  "a byte-order mark and CR LF": b"\xef\xbb\xbf" + game_over.replace(b"\n", b"\r\n")}
        for what, text in copies.items():
            with self.subTest(what):
                workdir = tempfile.mkdtemp(dir=zibbo.ROOT)
                write(os.path.join(workdir, "go.txt"), text)
                result = program(["--headless", "--replay", "go.txt"], workdir)
                self.assertEqual(result.returncode, 0, result.stderr)
                self.assertIn("played as recorded, 1100 frames checked", result.stdout)

    def test_a_bad_line_is_named_with_its_bytes_escaped_and_its_whole_reason(self):
        # The line's place in the copy of game-over.txt, after its comments.
        cases = {"a NUL in a choice": (b"#choice Fire A\x00B\n",
                                       "'#choice Fire A\\x00B': 'A\\x00B' is not a key name"),
                 "invalid UTF-8 in a choice": (b"#choice Language \xff\xfe\n",
                                               "'#choice Language \\xff\\xfe': takes tr or en, not '\\xff\\xfe'"),
                 "an escape sequence as a verb": (b"5 \x1b[2J\n", "unknown event '\\x1b[2J'"),
                 "a cut UTF-8 character": (b"5 key \xc3\n", "unknown key '\\xc3'"),
                 "a C1 control": (b"5 key \xc2\x9b2J\n", "unknown key '\\xc2\\x9b2J'")}
        for what, (line, message) in cases.items():
            with self.subTest(what):
                workdir = tempfile.mkdtemp(dir=zibbo.ROOT)
                path = os.path.join(workdir, "go.txt")
                write(path, b"#display fullscreen\n" + line + b"#frames 0 -\n")
                result = subprocess.run([zibbo.BINARY, "--headless", "--replay", path], capture_output=True,
                                        timeout=PATIENCE, env=dict(os.environ, XDG_CONFIG_HOME=workdir))
                self.assertEqual(result.returncode, 2, result.stderr)
                self.assertEqual(result.stderr, f"zibbo-rure: {path}:2: {message}\n".encode("utf-8"))


class SettingsUntouched(unittest.TestCase):
    def test_a_run_that_changes_nothing_writes_nothing(self):
        workdir = tempfile.mkdtemp(dir=zibbo.ROOT)
        result = program(["--headless", "--skip-loading", "--frames", "5"], workdir)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertFalse(os.path.exists(os.path.join(workdir, "config")), files_below(workdir))

    def test_a_dangling_link_as_the_settings_file_stays_dangling(self):
        workdir = tempfile.mkdtemp(dir=zibbo.ROOT)
        path = settings_path(workdir)
        os.makedirs(os.path.dirname(path))
        os.symlink(os.path.join(workdir, "elsewhere", "settings"), path)
        result = program(["--headless", "--skip-loading", "--frames", "5"], workdir)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertFalse(os.path.exists(os.path.join(workdir, "elsewhere")))
        self.assertTrue(os.path.islink(path))


if __name__ == "__main__":
    unittest.main()
