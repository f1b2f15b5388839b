#!/usr/bin/env python3
"""Draws the application icon and writes it in the forms the front-ends need.

usage: make_icon.py OUTPUT_FOLDER SIZE...

Writes quintrel-SIZE.png for every SIZE given (the sizes of the desktop's icon theme, for the Linux
program and the desktop) and Quintrel.ico for the Windows resources: 16 to 64 pixels as 32-bit
bitmaps with a matching transparency mask, and 256 pixels as PNG. The background is transparent.
"""
import pathlib
import struct
import sys
import zlib

ICO_SIZES = (256, 64, 48, 32, 24, 16)  # largest first, as Windows lists them
ICO_PNG_FROM = 256  # images this large go into the .ico as PNG, the smaller ones as bitmaps

CLEAR = (0, 0, 0, 0)
FRAME = (24, 72, 140, 255)
STICK = (40, 110, 200, 255)
PLUG = (200, 205, 215, 255)
ARROW = (245, 180, 20, 255)


def picture(size):
    """Rows of (r, g, b, a), top row first: a USB stick with an arrow pointing into it."""
    pixels = [[CLEAR] * size for _ in range(size)]

    def fill(x0, y0, x1, y1, colour):
        for y in range(max(0, round(y0 * size)), min(size, round(y1 * size))):
            for x in range(max(0, round(x0 * size)), min(size, round(x1 * size))):
                pixels[y][x] = colour

    fill(0.30, 0.40, 0.70, 0.97, FRAME)   # stick body outline
    fill(0.35, 0.44, 0.65, 0.93, STICK)   # stick body
    fill(0.38, 0.28, 0.62, 0.40, PLUG)    # connector
    fill(0.44, 0.00, 0.56, 0.18, ARROW)   # arrow shaft
    for row in range(round(0.12 * size), round(0.27 * size)):  # arrow head
        half = (round(0.27 * size) - row) / size
        fill(0.5 - half, row / size, 0.5 + half, (row + 1) / size, ARROW)
    return pixels


def png(pixels):
    """An 8-bit RGBA PNG."""
    size = len(pixels)
    raw = b"".join(b"\0" + bytes(channel for pixel in row for channel in pixel) for row in pixels)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def dib(pixels):
    """A 32-bit device-independent bitmap as an icon image: BGRA rows bottom-up, then the AND mask,
    whose set bits mark the transparent pixels for the systems that ignore the alpha channel."""
    size = len(pixels)
    mask_row = (size + 31) // 32 * 4
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, (size * 4 + mask_row) * size, 0, 0, 0, 0)
    colour = b"".join(bytes((b, g, r, a)) for row in reversed(pixels) for r, g, b, a in row)
    mask = b""
    for row in reversed(pixels):
        bits = bytearray(mask_row)
        for x, pixel in enumerate(row):
            if pixel[3] == 0:
                bits[x // 8] |= 0x80 >> (x % 8)
        mask += bits
    return header + colour + mask


def ico(images):
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    bodies = b""
    for pixels in images:
        size = len(pixels)
        body = png(pixels) if size >= ICO_PNG_FROM else dib(pixels)
        # A width or height of 256 is written as 0.
        out += struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, 32, len(body), offset + len(bodies))
        bodies += body
    return out + bodies


def main():
    if len(sys.argv) < 3 or not all(arg.isdigit() for arg in sys.argv[2:]):
        raise SystemExit(__doc__)
    folder = pathlib.Path(sys.argv[1])
    folder.mkdir(parents=True, exist_ok=True)
    theme_sizes = [int(arg) for arg in sys.argv[2:]]
    pictures = {size: picture(size) for size in set(theme_sizes) | set(ICO_SIZES)}
    for size in theme_sizes:
        (folder / f"quintrel-{size}.png").write_bytes(png(pictures[size]))
    (folder / "Quintrel.ico").write_bytes(ico([pictures[size] for size in ICO_SIZES]))


if __name__ == "__main__":
    main()
