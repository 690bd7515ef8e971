"""--export-assets writes every picture and sound, the loading picture and the menu glyphs included;
each file is checked here with a reader of our own."""
import os
import struct
import subprocess
import tempfile
import unittest

import asset_list
import zibbo

# --export-assets writes every picture and sound of the list: the image list's
# pictures and the sounds by name, the other pictures by their path below the folder.
PICTURES = {asset_list.name(p.path): p for p in asset_list.PICTURES if p.path.startswith("images/")}
OTHER_PICTURES = {os.path.splitext(p.path)[0]: p for p in asset_list.PICTURES if not p.path.startswith("images/")}
SOUNDS = {asset_list.name(s.path): s for s in asset_list.SOUNDS}
SHARED_TABLE = ["Enemy-disk", "Enemy-Attacker", "Machine", "trf", "enemyv", "plive"]


def read_bmp(path):
    with open(path, "rb") as f:
        data = f.read()
    magic, file_size, _, offset = struct.unpack_from("<2sIII", data, 0)
    header = struct.unpack_from("<IiiHHIIiiII", data, 14)
    size, width, height, planes, bits, compression, image_size, _, _, used, _ = header
    table = data[54:54 + 4 * (used or 256)] if bits == 8 else b""
    return dict(magic=magic, file_size=file_size, real_size=len(data), offset=offset, header=size, width=width,
                height=height, planes=planes, bits=bits, compression=compression, table=table)


def read_wav(path):
    with open(path, "rb") as f:
        data = f.read()
    riff, riff_size, wave = struct.unpack_from("<4sI4s", data, 0)
    chunks, at = {}, 12
    while at + 8 <= len(data):
        name, size = struct.unpack_from("<4sI", data, at)
        chunks[name] = (at + 8, size)
        at += 8 + size + (size & 1)
    fmt_at, fmt_size = chunks[b"fmt "]
    tag, channels, rate, byte_rate, align, bits = struct.unpack_from("<HHIIHH", data, fmt_at)
    return dict(riff=riff, wave=wave, riff_size=riff_size, real_size=len(data), fmt_size=fmt_size, tag=tag,
                channels=channels, rate=rate, byte_rate=byte_rate, align=align, bits=bits,
                data_size=chunks[b"data"][1])


class ExportedAssets(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.dir = tempfile.mkdtemp(dir=zibbo.ROOT)
        result = subprocess.run([zibbo.BINARY, "--export-assets", cls.dir], capture_output=True, text=True, timeout=120)
        assert result.returncode == 0, result.stdout + result.stderr

    def test_nothing_is_left_out_and_nothing_else_is_written(self):
        written = {os.path.relpath(os.path.join(folder, name), self.dir)
                   for folder, _, names in os.walk(self.dir) for name in names}
        expected = ({name + ".bmp" for name in PICTURES} | {name + ".wav" for name in SOUNDS}
                    | {path + ".bmp" for path in OTHER_PICTURES} | {"contact-sheet.png"})
        self.assertEqual(written, expected)

    def test_every_picture_has_its_size_depth_and_compression(self):
        for name, listed in {**PICTURES, **OTHER_PICTURES}.items():
            with self.subTest(name):
                bmp = read_bmp(os.path.join(self.dir, name + ".bmp"))
                self.assertEqual(bmp["magic"], b"BM")
                self.assertEqual(bmp["file_size"], bmp["real_size"])
                self.assertEqual(bmp["header"], 40)
                self.assertEqual(bmp["planes"], 1)
                self.assertEqual((bmp["width"], bmp["height"], bmp["bits"], bmp["compression"]),
                                 (listed.width, listed.height, listed.bits, 1 if listed.rle else 0))
                if listed.bits == 8:
                    self.assertEqual(len(bmp["table"]), 1024)
                    self.assertEqual(bmp["offset"], 54 + 1024)
        self.assertEqual(read_bmp(os.path.join(self.dir, "loading.bmp"))["real_size"], 127174)

    def test_six_pictures_share_one_colour_table(self):
        tables = {name: read_bmp(os.path.join(self.dir, name + ".bmp"))["table"] for name in SHARED_TABLE}
        for name in SHARED_TABLE[1:]:
            self.assertEqual(tables[name], tables["Enemy-disk"], name)
        self.assertNotEqual(read_bmp(os.path.join(self.dir, "cadde.bmp"))["table"], tables["Enemy-disk"])

    def test_every_sound_has_its_format_and_length(self):
        for name, listed in SOUNDS.items():
            with self.subTest(name):
                wav = read_wav(os.path.join(self.dir, name + ".wav"))
                self.assertEqual((wav["riff"], wav["wave"]), (b"RIFF", b"WAVE"))
                self.assertEqual(wav["riff_size"] + 8, wav["real_size"])
                self.assertIn(wav["fmt_size"], (16, 18))
                self.assertEqual(wav["tag"], 1)
                self.assertEqual((wav["channels"], wav["rate"], wav["bits"], wav["data_size"]),
                                 (listed.channels, listed.rate, listed.bits, listed.data_bytes))
                self.assertEqual(wav["align"], listed.channels * listed.bits // 8)
                self.assertEqual(wav["byte_rate"], listed.rate * wav["align"])

    def test_contact_sheet_is_a_png(self):
        with open(os.path.join(self.dir, "contact-sheet.png"), "rb") as f:
            self.assertEqual(f.read(8), b"\x89PNG\r\n\x1a\n")


if __name__ == "__main__":
    unittest.main()
