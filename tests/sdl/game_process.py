"""Starts the real (SDL) build of the game and ends it, every wait bounded. A
run leaves nothing behind: a game that does not end is killed with its whole
process group."""
import os
import signal
import subprocess
import time

BINARY = os.environ.get("ZIBBO_BIN", "zibbo-rure")


def wait_until(condition, timeout, interval=0.1):
    """Asks condition() until it gives something true, for at most timeout
    seconds; returns what it gave last."""
    deadline = time.monotonic() + timeout
    while True:
        result = condition()
        if result or time.monotonic() >= deadline:
            return result
        time.sleep(interval)


def _signals_as_by_default():
    # A shell that starts a program in the background makes it ignore SIGINT,
    # and SDL leaves ignored signals alone; the game should see SIGINT here.
    signal.signal(signal.SIGINT, signal.SIG_DFL)
    signal.signal(signal.SIGTERM, signal.SIG_DFL)


class Game:
    """One run of the game in workdir (its current folder and settings folder),
    silent, with the environment's variables changed as `env` says (None removes one);
    another build of it as `binary`, and standard input from a pipe the test writes to
    when `stdin` is subprocess.PIPE."""

    def __init__(self, args, workdir, env, binary=BINARY, stdin=subprocess.DEVNULL):
        environment = dict(os.environ, XDG_CONFIG_HOME=os.path.join(workdir, "config"), SDL_AUDIODRIVER="dummy")
        for name, value in env.items():
            environment.pop(name, None)
            if value is not None:
                environment[name] = value
        self.stderr_path = os.path.join(workdir, "stderr.txt")
        self.stdout_path = os.path.join(workdir, "stdout.txt")
        with open(self.stderr_path, "wb") as stderr, open(self.stdout_path, "wb") as stdout:
            self.process = subprocess.Popen([binary, *args], cwd=workdir, env=environment, stdin=stdin,
                                            stdout=stdout, stderr=stderr, start_new_session=True,
                                            preexec_fn=_signals_as_by_default)

    def running(self):
        return self.process.poll() is None

    def wait(self, timeout):
        """The exit status, or None when the game still runs after timeout seconds."""
        try:
            return self.process.wait(timeout)
        except subprocess.TimeoutExpired:
            return None

    def end(self, signal_number, timeout=20):
        """Sends the game a signal; the exit status, or None when it did not end."""
        if self.running():
            self.process.send_signal(signal_number)
        return self.wait(timeout)

    def kill(self):
        if self.running():
            os.killpg(self.process.pid, signal.SIGKILL)
        self.process.wait()

    def output(self):
        """What the game has written to standard output so far."""
        with open(self.stdout_path, encoding="utf-8", errors="replace") as f:
            return f.read()

    def report(self):
        """For failure messages: whether the game still runs, and what it wrote to standard error."""
        status = self.process.poll()
        with open(self.stderr_path, encoding="utf-8", errors="replace") as f:
            messages = f.read()
        return ("still running" if status is None else f"exit status {status}") + (": " + messages if messages else "")
