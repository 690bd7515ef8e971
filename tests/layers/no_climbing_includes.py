"""Fails, naming each file and line, where a source includes "../...": such
an include climbs out of its folder past every include root."""
import pathlib
import re
import sys

CLIMBING = re.compile(r'^\s*#\s*include\s*"\.\./')
found = []
for folder in sys.argv[1:]:
    for path in sorted(pathlib.Path(folder).rglob("*")):
        if path.suffix not in (".h", ".cpp", ".inc", ".mm"):
            continue
        for number, line in enumerate(path.read_text(errors="replace").splitlines(), 1):
            if CLIMBING.match(line):
                found.append(f"{path}:{number}: climbs out of its folder: {line.strip()}")
print("\n".join(found) if found else "no include climbs out of its folder")
sys.exit(1 if found else 0)
