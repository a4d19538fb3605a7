#!/usr/bin/env python3
"""Checks what a screenshot of a headless run holds, not only that it was written.

A picture passes when it is a well-formed PNG (signature, chunk CRCs, IHDR first, pixel
data that inflates to exactly the rows its header promises, IEND last) of the expected size
that is not blank: it holds more than one colour. Two further checks look at the whole picture
or at a --region of it: --differs-from wants at least --min-changed of its pixels to differ from
another picture of the same size, and --colour wants at least --min-share of them to be of one
colour. That is how a test sees that an overlay really covers the screen it opened over, or that
a popup's panel stands where the popup belongs, without pinning every pixel.

Only the kinds of PNG our screenshots are written as are decoded: 8 bits a channel, grey, grey
with alpha, RGB or RGBA, not interlaced. Exit status 0 when every check holds, 1 otherwise, with
one line on standard error saying what failed and why.
"""

import argparse
import struct
import sys
import zlib

SIGNATURE = b"\x89PNG\r\n\x1a\n"
CHANNELS = {0: 1, 2: 3, 4: 2, 6: 4}  # by colour type
# Two pictures' pixels count as different when a channel moves by more than this; it keeps a
# rounding difference in a blend from counting as a change.
CHANNEL_TOLERANCE = 8


class BadPicture(Exception):
    pass


class Picture:
    def __init__(self, width, height, channels, pixels):
        self.width = width
        self.height = height
        self.channels = channels
        self.pixels = pixels  # rows top to bottom, channels interleaved, no filter bytes


def read_chunks(data):
    if not data.startswith(SIGNATURE):
        raise BadPicture("not a PNG: the signature is missing")
    at = len(SIGNATURE)
    chunks = []
    while at < len(data):
        if at + 8 > len(data):
            raise BadPicture("truncated: a chunk header is cut off")
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        crc_at = at + 8 + length
        if crc_at + 4 > len(data):
            raise BadPicture("truncated: chunk %s is cut off" % kind.decode("latin-1"))
        (crc,) = struct.unpack(">I", data[crc_at:crc_at + 4])
        if zlib.crc32(kind + body) != crc:
            raise BadPicture("chunk %s has a wrong CRC" % kind.decode("latin-1"))
        chunks.append((kind, body))
        at = crc_at + 4
        if kind == b"IEND":
            break
    if not chunks or chunks[-1][0] != b"IEND":
        raise BadPicture("truncated: no IEND chunk")
    if chunks[0][0] != b"IHDR":
        raise BadPicture("the first chunk is not IHDR")
    return chunks


def paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    if pa <= pb and pa <= pc:
        return a
    return b if pb <= pc else c


def unfilter(raw, width, height, bpp):
    stride = width * bpp
    if len(raw) != height * (stride + 1):
        raise BadPicture("the pixel data holds %d bytes, the header promises %d"
                         % (len(raw), height * (stride + 1)))
    out = bytearray(height * stride)
    previous = bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind = raw[start]
        row = bytearray(raw[start + 1:start + 1 + stride])
        if kind == 1:
            for i in range(bpp, stride):
                row[i] = (row[i] + row[i - bpp]) & 0xFF
        elif kind == 2:
            row = bytearray((r + p) & 0xFF for r, p in zip(row, previous))
        elif kind == 3:
            for i in range(stride):
                left = row[i - bpp] if i >= bpp else 0
                row[i] = (row[i] + ((left + previous[i]) >> 1)) & 0xFF
        elif kind == 4:
            for i in range(stride):
                if i >= bpp:
                    row[i] = (row[i] + paeth(row[i - bpp], previous[i], previous[i - bpp])) & 0xFF
                else:
                    row[i] = (row[i] + previous[i]) & 0xFF
        elif kind != 0:
            raise BadPicture("row %d has an unknown filter type %d" % (y, kind))
        out[y * stride:(y + 1) * stride] = row
        previous = row
    return bytes(out)


def decode(data):
    chunks = read_chunks(data)
    header = chunks[0][1]
    if len(header) != 13:
        raise BadPicture("IHDR holds %d bytes instead of 13" % len(header))
    width, height, depth, colour, compression, filtering, interlace = struct.unpack(
        ">IIBBBBB", header)
    if width == 0 or height == 0:
        raise BadPicture("the picture is %dx%d" % (width, height))
    if depth != 8 or colour not in CHANNELS or compression or filtering or interlace:
        raise BadPicture("unsupported kind: depth %d, colour type %d, interlace %d"
                         % (depth, colour, interlace))
    compressed = b"".join(body for kind, body in chunks if kind == b"IDAT")
    if not compressed:
        raise BadPicture("no IDAT chunk")
    try:
        raw = zlib.decompress(compressed)
    except zlib.error as e:
        raise BadPicture("the pixel data does not inflate: %s" % e)
    channels = CHANNELS[colour]
    return Picture(width, height, channels, unfilter(raw, width, height, channels))


def load(path):
    try:
        with open(path, "rb") as f:
            data = f.read()
    except OSError as e:
        raise BadPicture("cannot read it: %s" % e.strerror)
    return decode(data)


class Region:
    def __init__(self, x, y, width, height):
        self.x, self.y, self.width, self.height = x, y, width, height

    def rows(self, picture):
        """The region's pixels in each of its rows, as one byte string a row."""
        if (self.x + self.width > picture.width or self.y + self.height > picture.height
                or self.width == 0 or self.height == 0):
            raise BadPicture("the region %s does not fit in a %dx%d picture"
                             % (self, picture.width, picture.height))
        n = picture.channels
        for y in range(self.y, self.y + self.height):
            at = (y * picture.width + self.x) * n
            yield picture.pixels[at:at + self.width * n]

    def area(self):
        return self.width * self.height

    def __str__(self):
        return "%d,%d,%d,%d" % (self.x, self.y, self.width, self.height)


def whole(picture):
    return Region(0, 0, picture.width, picture.height)


def near(a, b):
    return all(abs(x - y) <= CHANNEL_TOLERANCE for x, y in zip(a, b))


def changed_fraction(picture, other, region):
    if (picture.width, picture.height, picture.channels) != (other.width, other.height,
                                                             other.channels):
        raise BadPicture("cannot compare with a %dx%d picture of %d channels"
                         % (other.width, other.height, other.channels))
    n = picture.channels
    changed = 0
    for a, b in zip(region.rows(picture), region.rows(other)):
        if a == b:
            continue
        for at in range(0, len(a), n):
            if a[at:at + n] != b[at:at + n] and not near(a[at:at + n], b[at:at + n]):
                changed += 1
    return changed / region.area()


def colour_share(picture, colour, region):
    if picture.channels < 3:
        raise BadPicture("a grey picture holds no colour %s" % colour.hex())
    n = picture.channels
    matching = 0
    for row in region.rows(picture):
        for at in range(0, len(row), n):
            if near(row[at:at + 3], colour):
                matching += 1
    return matching / region.area()


def check(path, size, region=None, differs_from=None, min_changed=0.01, colour=None,
          min_share=0.5):
    picture = load(path)
    if (picture.width, picture.height) != size:
        raise BadPicture("the picture is %dx%d, expected %dx%d"
                         % (picture.width, picture.height, size[0], size[1]))
    first = picture.pixels[:picture.channels]
    if picture.pixels == first * (picture.width * picture.height):
        raise BadPicture("the picture is blank: every pixel is %s" % (tuple(first),))
    region = region or whole(picture)
    if differs_from is not None:
        try:
            other = load(differs_from)
        except BadPicture as e:
            raise BadPicture("%s: %s" % (differs_from, e))
        fraction = changed_fraction(picture, other, region)
        if fraction < min_changed:
            raise BadPicture("in %s only %.2f%% of the pixels differ from %s, expected at least "
                             "%.2f%%" % (region, 100 * fraction, differs_from, 100 * min_changed))
    if colour is not None:
        share = colour_share(picture, colour, region)
        if share < min_share:
            raise BadPicture("in %s only %.2f%% of the pixels are %s, expected at least %.2f%%"
                             % (region, 100 * share, colour.hex(), 100 * min_share))


def parse_size(text):
    try:
        width, height = (int(part) for part in text.split("x"))
    except ValueError:
        raise argparse.ArgumentTypeError("a size is WxH, e.g. 540x960")
    return width, height


def parse_region(text):
    try:
        x, y, width, height = (int(part) for part in text.split(","))
    except ValueError:
        raise argparse.ArgumentTypeError("a region is X,Y,W,H in pixels from the top left")
    return Region(x, y, width, height)


def parse_colour(text):
    try:
        colour = bytes.fromhex(text)
    except ValueError:
        colour = b""
    if len(colour) != 3:
        raise argparse.ArgumentTypeError("a colour is RRGGBB, e.g. 292e3b")
    return colour


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("picture")
    parser.add_argument("--size", type=parse_size, required=True, help="expected WxH")
    parser.add_argument("--region", type=parse_region,
                        help="X,Y,W,H: the part of the picture the checks below look at")
    parser.add_argument("--differs-from", help="a picture this one must differ from")
    parser.add_argument("--min-changed", type=float, default=0.01,
                        help="the share of pixels that must differ (default 0.01)")
    parser.add_argument("--colour", type=parse_colour, help="RRGGBB that must be there")
    parser.add_argument("--min-share", type=float, default=0.5,
                        help="the share of pixels that must be of that colour (default 0.5)")
    args = parser.parse_args(argv)
    try:
        check(args.picture, args.size, args.region, args.differs_from, args.min_changed,
              args.colour, args.min_share)
    except BadPicture as e:
        print("%s: %s" % (args.picture, e), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
