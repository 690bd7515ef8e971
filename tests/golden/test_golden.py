"""The golden-trace comparison finds the first frame and field that differ."""
import json
import os
import tempfile
import unittest
from unittest import mock

import golden


def line(frame, x=0.0, events=(), **fields):
    return json.dumps({"frame": frame, "scene": 1, **fields, "events": list(events),
                       "sprites": [{"class": "TScrollBackground", "x": x}]}, separators=(",", ":"))


STORED = [line(0), line(1, x=1.92), line(2, x=3.84)]


class Comparison(unittest.TestCase):
    def test_the_same_trace_matches(self):
        self.assertIsNone(golden.compare(STORED, list(STORED)))

    def test_names_the_first_differing_frame_and_field(self):
        cases = [
            ([line(0), line(1, x=2.0), line(2, x=9.0)], "frame 1 (line 2), sprites[0].x: stored 1.92, now 2.0"),
            ([line(0), line(1, x=1.92, events=["sound:god"]), line(2, x=3.84)],
             "frame 1 (line 2), events[0]: stored nothing, now \"sound:god\""),
            ([line(0), line(1, x=1.92), line(2, x=3.84, score=5)], "frame 2 (line 3), score: stored nothing, now 5"),
            ([line(0), line(1, x=1.92)], "the stored trace has 3 frames, the run wrote 2"),
            ([line(0), line(1, x=1.92).replace("1.92", "1.920"), line(2, x=3.84)],
             "frame 1 (line 2): the same values written differently"),
        ]
        for actual, report in cases:
            with self.subTest(report):
                self.assertEqual(golden.compare(STORED, actual), report)

    def test_stored_traces_read_back_and_do_not_depend_on_when_they_were_written(self):
        with tempfile.TemporaryDirectory() as folder, mock.patch.object(golden, "HERE", folder):
            golden.store("a", STORED)
            with open(golden.stored_path("a"), "rb") as f:
                first = f.read()
            self.assertEqual(golden.stored_trace("a"), STORED)
            with mock.patch("time.time", return_value=2e9):
                golden.store("a", STORED)
            with open(golden.stored_path("a"), "rb") as f:
                self.assertEqual(f.read(), first)


if __name__ == "__main__":
    unittest.main()
