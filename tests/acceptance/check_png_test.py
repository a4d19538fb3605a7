#!/usr/bin/env python3
"""The screenshot check on tiny pictures: the ones it must accept and each way one can be wrong."""

import contextlib
import importlib.util
import io
import pathlib
import struct
import tempfile
import unittest
import zlib

TOOL = pathlib.Path(__file__).resolve().parent / "check_png.py"
spec = importlib.util.spec_from_file_location("check_png", TOOL)
check_png = importlib.util.module_from_spec(spec)
spec.loader.exec_module(check_png)

RED, BLUE, PANEL = (255, 0, 0), (0, 0, 255), (41, 46, 59)
COLOUR_TYPES = {1: 0, 2: 4, 3: 2, 4: 6}  # channels to colour type


def chunk(kind, body):
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))


def predictor(kind, left, up, up_left):
    if kind == 1:
        return left
    if kind == 2:
        return up
    if kind == 3:
        return (left + up) // 2
    if kind == 4:
        estimate = left + up - up_left
        distances = [abs(estimate - left), abs(estimate - up), abs(estimate - up_left)]
        return [left, up, up_left][distances.index(min(distances))]
    return 0


def encode(rows, filters=(0,), depth=8, colour_type=None, pixel_data=None):
    """A PNG of rows of pixel tuples; row y is written with filters[y % len(filters)]."""
    channels = len(rows[0][0])
    width, height = len(rows[0]), len(rows)
    raw = bytearray()
    previous = bytes(width * channels)
    for y, row in enumerate(rows):
        line = bytes(value for pixel in row for value in pixel)
        kind = filters[y % len(filters)]
        raw.append(kind)
        for i, value in enumerate(line):
            left = line[i - channels] if i >= channels else 0
            up_left = previous[i - channels] if i >= channels else 0
            raw.append((value - predictor(kind, left, previous[i], up_left)) & 0xFF)
        previous = line
    kind = COLOUR_TYPES[channels] if colour_type is None else colour_type
    header = struct.pack(">IIBBBBB", width, height, depth, kind, 0, 0, 0)
    data = zlib.compress(bytes(raw) if pixel_data is None else pixel_data)
    return (check_png.SIGNATURE + chunk(b"IHDR", header) + chunk(b"IDAT", data) +
            chunk(b"IEND", b""))


def picture(width, height, colour_at):
    return [[colour_at(x, y) for x in range(width)] for y in range(height)]


# A 4x3 picture: red, with a blue pixel at the bottom right.
TWO_COLOURS = picture(4, 3, lambda x, y: BLUE if (x, y) == (3, 2) else RED)
# The same picture with its top half a dark panel.
PANEL_ON_TOP = picture(4, 3, lambda x, y: PANEL if y < 2 else TWO_COLOURS[y][x])


def with_byte(data, at, value):
    return data[:at] + bytes([value]) + data[at + 1:]


class CheckPngTest(unittest.TestCase):
    def run_check(self, files, args):
        with tempfile.TemporaryDirectory() as name:
            folder = pathlib.Path(name)
            for file, data in files.items():
                (folder / file).write_bytes(data)
            argv = [str(folder / args[0])]
            argv += [str(folder / a) if a in files else a for a in args[1:]]
            err = io.StringIO()
            with contextlib.redirect_stderr(err):
                code = check_png.main(argv)
        return code, err.getvalue()

    def test_decodes_every_filter_of_every_channel_count(self):
        gradient = [
            lambda x, y: ((x * 70 + y * 30) % 256,),
            lambda x, y: ((x * 70) % 256, 255 - y * 40),
            lambda x, y: ((x * 70) % 256, (y * 90) % 256, (x * y * 50) % 256),
            lambda x, y: ((x * 70) % 256, (y * 90) % 256, 200 - x * 20, 255 - x * y * 10),
        ]
        for colour_at in gradient:
            rows = picture(5, 4, colour_at)
            for kind in range(5):
                with self.subTest(channels=len(rows[0][0]), filter=kind):
                    decoded = check_png.decode(encode(rows, filters=(kind,)))
                    expected = bytes(value for row in rows for pixel in row for value in pixel)
                    self.assertEqual((decoded.width, decoded.height), (5, 4))
                    self.assertEqual(decoded.pixels, expected)

    def test_reverses_paeth_and_average_as_worked_out_by_hand(self):
        # Grey 2x2 with the top row 5, 15 unfiltered. Under Paeth the bottom row's bytes 251, 7
        # give 0 (251 plus the 5 above, wrapped) and 22: with 0 on the left, 15 above and 5 above
        # left the estimate 10 is as near above as above left, and a tie goes to above (7 + 15).
        # Under Average the bytes 5, 7 add half of left plus above: 7 = 5 + (0 + 5) // 2 and
        # 18 = 7 + (7 + 15) // 2.
        for kind, bottom, expected in [(4, [251, 7], [5, 15, 0, 22]), (3, [5, 7], [5, 15, 7, 18])]:
            with self.subTest(filter=kind):
                data = encode([[(5,), (15,)], [(0,), (0,)]],
                              pixel_data=bytes([0, 5, 15, kind] + bottom))
                self.assertEqual(check_png.decode(data).pixels, bytes(expected))

    def test_accepts_and_rejects(self):
        good = encode(TWO_COLOURS, filters=(0, 1, 4))
        idat_body = good.index(b"IDAT") + 4
        cases = [
            ("a picture of two colours", {"a.png": good}, ["a.png", "--size", "4x3"], 0, ""),
            ("no picture at all", {"a.png": b"GIF89a" + bytes(40)}, ["a.png", "--size", "4x3"],
             1, "the signature is missing"),
            ("no file", {}, ["a.png", "--size", "4x3"], 1, "cannot read it"),
            ("another size", {"a.png": good}, ["a.png", "--size", "3x4"], 1,
             "the picture is 4x3, expected 3x4"),
            ("one colour", {"a.png": encode(picture(4, 3, lambda x, y: RED))},
             ["a.png", "--size", "4x3"], 1, "blank"),
            ("a damaged chunk", {"a.png": with_byte(good, idat_body, good[idat_body] ^ 1)},
             ["a.png", "--size", "4x3"], 1, "IDAT has a wrong CRC"),
            ("a cut-off file", {"a.png": good[:-8]}, ["a.png", "--size", "4x3"], 1,
             "truncated"),
            ("too few pixel bytes", {"a.png": encode(TWO_COLOURS, pixel_data=bytes(30))},
             ["a.png", "--size", "4x3"], 1, "holds 30 bytes, the header promises 39"),
            ("an unknown filter", {"a.png": encode(TWO_COLOURS, filters=(0, 7))},
             ["a.png", "--size", "4x3"], 1, "row 1 has an unknown filter type 7"),
            ("16 bits a channel", {"a.png": encode(TWO_COLOURS, depth=16)},
             ["a.png", "--size", "4x3"], 1, "unsupported kind: depth 16"),
            ("a palette", {"a.png": encode(TWO_COLOURS, colour_type=3)},
             ["a.png", "--size", "4x3"], 1, "colour type 3"),
            ("half of it changed", {"a.png": encode(PANEL_ON_TOP), "b.png": good},
             ["a.png", "--size", "4x3", "--differs-from", "b.png", "--min-changed", "0.5"], 0,
             ""),
            ("the very same picture", {"a.png": good, "b.png": encode(TWO_COLOURS)},
             ["a.png", "--size", "4x3", "--differs-from", "b.png"], 1,
             "only 0.00% of the pixels differ"),
            ("changes within the blend tolerance",
             {"a.png": good,
              "b.png": encode(picture(4, 3, lambda x, y: tuple(v - 8 if v else v
                                                                for v in TWO_COLOURS[y][x])))},
             ["a.png", "--size", "4x3", "--differs-from", "b.png"], 1, "only 0.00%"),
            ("a change outside the region",
             {"a.png": good, "b.png": encode(picture(4, 3, lambda x, y: RED if y else BLUE))},
             ["a.png", "--size", "4x3", "--region", "0,1,4,2", "--differs-from", "b.png",
              "--min-changed", "0.2"], 1,
             "in 0,1,4,2 only 12.50% of the pixels differ"),
            ("a picture of another size to differ from",
             {"a.png": good, "b.png": encode(picture(3, 4, lambda x, y: BLUE))},
             ["a.png", "--size", "4x3", "--differs-from", "b.png"], 1,
             "cannot compare with a 3x4 picture"),
            ("a panel where it belongs", {"a.png": encode(PANEL_ON_TOP)},
             ["a.png", "--size", "4x3", "--region", "0,0,4,2", "--colour", "292e3b",
              "--min-share", "1"], 0, ""),
            ("a panel elsewhere", {"a.png": encode(PANEL_ON_TOP)},
             ["a.png", "--size", "4x3", "--region", "0,2,4,1", "--colour", "292e3b"], 1,
             "in 0,2,4,1 only 0.00% of the pixels are 292e3b"),
            ("a region past the edge", {"a.png": good},
             ["a.png", "--size", "4x3", "--region", "2,0,3,1", "--colour", "ff0000"], 1,
             "does not fit in a 4x3 picture"),
        ]
        for what, files, args, code, message in cases:
            with self.subTest(what):
                result, err = self.run_check(files, args)
                self.assertEqual(result, code, err)
                self.assertIn(message, err)


if __name__ == "__main__":
    unittest.main()
