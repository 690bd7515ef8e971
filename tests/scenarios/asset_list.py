"""The asset list (src/assets/AssetList.txt): every picture and sound the generator makes."""
import collections
import os

PATH = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "src", "assets", "AssetList.txt")

Picture = collections.namedtuple("Picture", "path width height bits rle frame_width frame_height key keyed use")
Sound = collections.namedtuple("Sound", "path channels rate bits data_bytes looped")


def name(path):
    """The name a list gives a file: its path without folder and extension."""
    return os.path.splitext(os.path.basename(path))[0]


def _read():
    pictures, sounds = [], []
    with open(PATH, encoding="utf-8") as f:
        for line in f:
            # Comments fill whole lines: a "#" within a line starts a colour.
            fields = line.split()
            if not fields or fields[0].startswith("#"):
                continue
            kind, path, *rest = fields
            if kind == "picture":
                width, height, bits, encoding, frame_width, frame_height, key, transparency, use = rest
                pictures.append(Picture(path, int(width), int(height), int(bits), encoding == "rle", int(frame_width),
                                        int(frame_height), None if key == "-" else int(key[1:], 16),
                                        transparency == "keyed", use))
            else:
                channels, rate, bits, data_bytes, playing = rest
                sounds.append(Sound(path, int(channels), int(rate), int(bits), int(data_bytes), playing == "looped"))
    return pictures, sounds


PICTURES, SOUNDS = _read()
