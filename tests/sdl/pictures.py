"""Pictures of the screen as the tests read them, whatever file they come from: rows of R, G, B bytes."""
import collections
import struct

import png_image


class Picture:
    def __init__(self, width, height, rows):
        self.width = width
        self.height = height
        self.rows = rows

    def crop(self, x, y, width, height):
        """The part at x, y of that size, cut down to what lies inside the picture."""
        left, top = max(0, x), max(0, y)
        right, bottom = min(self.width, x + width), min(self.height, y + height)
        rows = [self.rows[row][3 * left:3 * right] for row in range(top, bottom)]
        return Picture(max(0, right - left), len(rows), rows)

    def pixel(self, x, y):
        return tuple(self.rows[y][3 * x:3 * x + 3])

    def colours(self):
        """How many pixels have each colour, by (R, G, B)."""
        counts = collections.Counter()
        for row in self.rows:
            counts.update(row[at:at + 3] for at in range(0, len(row), 3))
        return {tuple(colour): count for colour, count in counts.items()}

    def share(self, wanted):
        """The share of the pixels whose colour passes wanted(r, g, b)."""
        counts = self.colours()
        total = sum(counts.values())
        return sum(n for colour, n in counts.items() if wanted(*colour)) / total if total else 0.0


def likeness(a, b):
    """How far two pictures hold the same colours in the same amounts, whatever
    their places: 1 for the same mix, 0 for no colour in common."""
    ca, cb = a.colours(), b.colours()
    na, nb = sum(ca.values()), sum(cb.values())
    if not na or not nb:
        return 0.0
    return sum(min(n / na, cb.get(colour, 0) / nb) for colour, n in ca.items())


def read_png(path):
    return Picture(*png_image.read_rgb(path))


def _rgb_rows(data, at, stride, width, height, step, red, green, blue, flip=False):
    """Rows of R, G, B from pixels of `step` bytes whose channels sit at the given offsets."""
    rows = []
    for y in range(height):
        start = at + (height - 1 - y if flip else y) * stride
        raw = data[start:start + width * step]
        if len(raw) < width * step:
            raise ValueError("the picture ends early")
        row = bytearray(3 * width)
        row[0::3], row[1::3], row[2::3] = raw[red::step], raw[green::step], raw[blue::step]
        rows.append(bytes(row))
    return rows


def read_xwd(path):
    """Xvfb's screen as it keeps it in its frame buffer file (-fbdir): an XWD
    header, a colour map, then 32-bit true-colour pixels as they lie in memory."""
    with open(path, "rb") as f:
        data = f.read()
    (header_size, _, pixmap_format, _, width, height, _, byte_order, _, _, _, bits_per_pixel, stride, _,
     red_mask, green_mask, blue_mask, _, _, colours) = struct.unpack_from(">20I", data, 0)
    if (pixmap_format, bits_per_pixel, red_mask, green_mask, blue_mask) != (2, 32, 0xFF0000, 0xFF00, 0xFF):
        raise ValueError(f"{path}: only 32-bit true colour with 8 bits a channel is read")
    # Least significant byte first: blue, green, red, pad; else the reverse.
    channels = (2, 1, 0) if byte_order == 0 else (1, 2, 3)
    return Picture(width, height, _rgb_rows(data, header_size + 12 * colours, stride, width, height, 4, *channels))


def read_bmp(path):
    """A frame that SDL's dummy video driver saved: a 24-bit BMP without compression."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:2] != b"BM":
        raise ValueError(f"{path} is not a BMP")
    offset, = struct.unpack_from("<I", data, 10)
    _, width, height, _, bits, compression = struct.unpack_from("<IiiHHI", data, 14)
    if (bits, compression) != (24, 0):
        raise ValueError(f"{path}: only 24-bit BMPs without compression are read")
    stride = (3 * width + 3) & ~3
    # Rows run bottom up unless the height is negative; pixels are blue, green, red.
    return Picture(width, abs(height), _rgb_rows(data, offset, stride, width, abs(height), 3, 2, 1, 0, flip=height > 0))
