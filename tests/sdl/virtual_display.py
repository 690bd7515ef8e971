"""An X display of our own (Xvfb) for the real build to open its windows on.
Its screen is read straight from the frame buffer file Xvfb keeps (-fbdir),
so no screenshot tool is needed; xdotool finds windows and clicks."""
import collections
import os
import select
import shutil
import subprocess
import sys
import time
import unittest

import pictures

TOOLS = ("Xvfb", "xdotool")
SKIPPED = 77  # CTest's SKIP_RETURN_CODE for these tests
WIDTH, HEIGHT = 1280, 1024

Window = collections.namedtuple("Window", "x y width height")


def missing_tools():
    return [tool for tool in TOOLS if not shutil.which(tool)]


def run_tests_or_skip():
    """Runs the calling file's tests; without Xvfb or xdotool exits with 77, which CTest counts as skipped."""
    missing = missing_tools()
    if missing:
        print("skipped: " + ", ".join(missing) + " not installed")
        sys.exit(77)
    unittest.main(module="__main__")


class VirtualDisplay:
    """Xvfb on a display number it picks itself (-displayfd), ended by close().

    By default an X server resets itself whenever its last client leaves,
    and the reset closes every connection, also one it accepted a moment
    before: a game that connected just as one of our own xdotool calls
    ended was cut off and found no display. -noreset keeps the server as it
    is, and the display is known to answer before anything starts on it."""

    def __init__(self, folder, timeout=30):
        self.folder = folder
        read_end, write_end = os.pipe()
        try:
            self.server = subprocess.Popen(
                ["Xvfb", "-displayfd", str(write_end), "-screen", "0", f"{WIDTH}x{HEIGHT}x24", "-nolisten", "tcp",
                 "-noreset", "-fbdir", folder],
                pass_fds=(write_end,), stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                stderr=subprocess.DEVNULL, start_new_session=True)
        finally:
            os.close(write_end)
        try:
            self.name = ":" + self._read_number(read_end, timeout)
            self._wait_until_answering(timeout)
        except Exception:
            self.close()
            raise
        finally:
            os.close(read_end)

    def _read_number(self, read_end, timeout):
        # Xvfb writes the number once it listens; an end of file means it gave up.
        number = b""
        while not number.endswith(b"\n"):
            if not select.select([read_end], [], [], timeout)[0]:
                raise RuntimeError(f"Xvfb did not start within {timeout} s")
            chunk = os.read(read_end, 16)
            if not chunk:
                raise RuntimeError("Xvfb ended before it opened a display")
            number += chunk
        return number.decode().strip()

    def _wait_until_answering(self, timeout):
        deadline = time.monotonic() + timeout
        while self._xdotool("getdisplaygeometry").returncode != 0:
            if self.server.poll() is not None or time.monotonic() > deadline:
                raise RuntimeError(f"Xvfb on {self.name} does not answer")
            time.sleep(0.05)

    def close(self):
        if self.server.poll() is None:
            self.server.terminate()
            try:
                self.server.wait(10)
            except subprocess.TimeoutExpired:
                self.server.kill()
                self.server.wait()

    def screen(self):
        return pictures.read_xwd(os.path.join(self.folder, "Xvfb_screen0"))

    def _xdotool(self, *args):
        return subprocess.run(["xdotool", *args], env=dict(os.environ, DISPLAY=self.name), capture_output=True,
                              text=True, timeout=10)

    def window(self, name):
        """The place and size of the shown window whose title has name in it, or None."""
        found = self._xdotool("search", "--onlyvisible", "--name", name).stdout.split()
        if not found:
            return None
        shell = self._xdotool("getwindowgeometry", "--shell", found[0]).stdout
        fields = dict(line.split("=", 1) for line in shell.split() if "=" in line)
        keys = ("X", "Y", "WIDTH", "HEIGHT")
        # The window may have gone between the two questions.
        if not all(key in fields for key in keys):
            return None
        return Window(*(int(fields[key]) for key in keys))

    def properties(self, name, *properties, numbers=()):
        """What xprop shows of the shown window whose title has name in it, those among numbers as lists of
        32-bit numbers; None when there is no such window."""
        found = self._xdotool("search", "--onlyvisible", "--name", name).stdout.split()
        if not found:
            return None
        formats = [argument for prop in numbers for argument in ("-f", prop, "32c")]
        return subprocess.run(["xprop", "-id", found[0], *formats, *properties], env=dict(os.environ, DISPLAY=self.name),
                              capture_output=True, text=True, timeout=10).stdout

    def keys(self, *names):
        """Presses and releases each key (X key names: Num_Lock, KP_6, 6...) in turn."""
        self._xdotool("key", "--delay", "50", *names)

    def click(self, x, y):
        """A left click at x, y on the screen, after the pointer moved there."""
        self._xdotool("mousemove", "--sync", str(x), str(y))
        self._xdotool("click", "1")

    def focus(self, name):
        """Gives the keyboard focus to the shown window whose title has name in
        it, leaving the pointer where it is; False when there is none."""
        found = self._xdotool("search", "--onlyvisible", "--name", name).stdout.split()
        return bool(found) and self._xdotool("windowfocus", "--sync", found[0]).returncode == 0

    def move_pointer(self, x, y):
        self._xdotool("mousemove", "--sync", str(x), str(y))

    def key(self, action, key):
        """A key goes down ("keydown"), up ("keyup") or both ("key"), into the
        window that has the focus."""
        return self._xdotool(action, key).returncode == 0


def run_tests():
    """Runs the module's tests where Xvfb and xdotool are installed; elsewhere
    exits with CTest's status for a skipped test."""
    missing = missing_tools()
    if missing:
        print("skipped: " + ", ".join(missing) + " not installed")
        sys.exit(SKIPPED)
    unittest.main(module="__main__")
