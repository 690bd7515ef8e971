"""Stored golden traces: each script scripts/NAME.txt is run headless and its
full trace compared, line for line, with traces/NAME.trace.jsonl.gz.

    golden.py check NAME      run the script, report the first frame and field that differ
    golden.py refresh [NAME]  run the scripts (all, or those named) and store their traces

A script says how it is run on a line of its own: "# run: --skip-loading
--frames 600" (command-line options after --headless; --frames is needed so
that the run ends). Adding a script is dropping NAME.txt into scripts/ and
refreshing. The binary is $ZIBBO_BIN."""
import glob
import gzip
import json
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
BINARY = os.environ.get("ZIBBO_BIN", "zibbo-rure")
RUN_PREFIX = "# run:"


def script_path(name):
    return os.path.join(HERE, "scripts", name + ".txt")


def stored_path(name):
    return os.path.join(HERE, "traces", name + ".trace.jsonl.gz")


def run_options(name):
    with open(script_path(name), encoding="utf-8") as f:
        for line in f:
            if line.startswith(RUN_PREFIX):
                options = line[len(RUN_PREFIX):].split()
                if "--frames" not in options:
                    raise SystemExit(f"{name}.txt: its '{RUN_PREFIX}' line needs --frames")
                return options
    raise SystemExit(f"{name}.txt: no '{RUN_PREFIX}' line says how it is run")


def trace_of(name):
    """Runs the script headless, with settings of its own; returns the trace's lines."""
    with tempfile.TemporaryDirectory(prefix="zibbo-golden-") as workdir:
        trace = os.path.join(workdir, "trace.jsonl")
        command = [BINARY, "--headless", "--script", script_path(name), "--trace", trace, *run_options(name)]
        env = dict(os.environ, XDG_CONFIG_HOME=os.path.join(workdir, "config"))
        result = subprocess.run(command, cwd=workdir, env=env, capture_output=True, text=True, timeout=600)
        if result.returncode != 0:
            raise SystemExit(f"{name}: the run ended with status {result.returncode}: {result.stderr}")
        with open(trace, encoding="utf-8") as f:
            return f.read().splitlines()


def stored_trace(name):
    with gzip.open(stored_path(name), "rt", encoding="utf-8") as f:
        return f.read().splitlines()


def store(name, lines):
    # No name or time in the gzip header: the same trace gives the same bytes.
    os.makedirs(os.path.dirname(stored_path(name)), exist_ok=True)
    with open(stored_path(name), "wb") as raw:
        with gzip.GzipFile(filename="", mode="wb", fileobj=raw, mtime=0, compresslevel=9) as f:
            f.write(("\n".join(lines) + "\n").encode("utf-8"))


MISSING = object()  # a field or list item that one side lacks


def first_difference(expected, actual, field=""):
    """The first field (as a path such as sprites[2].x) where two parsed trace
    lines differ, with both values (MISSING where one side has none)."""
    if isinstance(expected, dict) and isinstance(actual, dict):
        for key in list(expected) + [k for k in actual if k not in expected]:
            found = first_difference(expected.get(key, MISSING), actual.get(key, MISSING), f"{field}.{key}")
            if found:
                return found
        return None
    if isinstance(expected, list) and isinstance(actual, list):
        for i in range(max(len(expected), len(actual))):
            found = first_difference(expected[i] if i < len(expected) else MISSING,
                                     actual[i] if i < len(actual) else MISSING, f"{field}[{i}]")
            if found:
                return found
        return None
    if expected is MISSING or actual is MISSING or type(expected) is not type(actual) or expected != actual:
        return field.lstrip(".") or "the line", expected, actual
    return None


def shown(value):
    return "nothing" if value is MISSING else json.dumps(value)


def compare(expected_lines, actual_lines):
    """None when the traces are the same line for line, else what differs first."""
    for number, (expected, actual) in enumerate(zip(expected_lines, actual_lines)):
        if expected == actual:
            continue
        frame = json.loads(expected).get("frame", number)
        found = first_difference(json.loads(expected), json.loads(actual))
        if not found:
            return f"frame {frame} (line {number + 1}): the same values written differently"
        field, was, now = found
        return f"frame {frame} (line {number + 1}), {field}: stored {shown(was)}, now {shown(now)}"
    if len(expected_lines) != len(actual_lines):
        return f"the stored trace has {len(expected_lines)} frames, the run wrote {len(actual_lines)}"
    return None


def check(name):
    if not os.path.exists(stored_path(name)):
        print(f"{name}: no stored trace; run tools/refresh-golden-traces.sh {name}")
        return 1
    difference = compare(stored_trace(name), trace_of(name))
    if difference:
        print(f"{name}: the trace differs from the stored one at {difference}.\n"
              f"If the change is intended and reviewed, run tools/refresh-golden-traces.sh {name}")
        return 1
    print(f"{name}: the trace matches the stored one")
    return 0


def refresh(names):
    for name in names or sorted(os.path.basename(p)[:-4] for p in glob.glob(script_path("*"))):
        lines = trace_of(name)
        if not os.path.exists(stored_path(name)):
            change = "new"
        else:
            difference = compare(stored_trace(name), lines)
            change = f"changed first at {difference}" if difference else "unchanged"
        store(name, lines)
        print(f"{name}: {len(lines)} frames stored ({change})")
    return 0


if __name__ == "__main__":
    if len(sys.argv) == 3 and sys.argv[1] == "check":
        sys.exit(check(sys.argv[2]))
    if len(sys.argv) >= 2 and sys.argv[1] == "refresh":
        sys.exit(refresh(sys.argv[2:]))
    sys.exit(__doc__)
