#!/usr/bin/env python3
"""Draws the application icon and writes it in the forms the front-ends need.

usage: make_icon.py OUTPUT_FOLDER

Writes Quintrel.ico (a 32x32 and a 16x16 image, 24 bits per pixel, for the Windows resources) and
quintrel-32.png, quintrel-16.png (the same pictures, for the Linux desktop).
"""
import pathlib
import struct
import sys
import zlib

BACKGROUND = (255, 255, 255)
FRAME = (24, 72, 140)
STICK = (40, 110, 200)
PLUG = (200, 205, 215)
ARROW = (245, 180, 20)


def picture(size):
    """Rows of (r, g, b), top row first: a USB stick with an arrow pointing into it."""
    pixels = [[BACKGROUND] * size for _ in range(size)]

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
    size = len(pixels)
    raw = b"".join(b"\0" + bytes(channel for pixel in row for channel in pixel) for row in pixels)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    header = struct.pack(">IIBBBBB", size, size, 8, 2, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def dib(pixels):
    """A 24-bit device-independent bitmap as an icon image: colour rows bottom-up, then the mask."""
    size = len(pixels)
    colour_row = (size * 3 + 3) // 4 * 4
    mask_row = (size + 31) // 32 * 4
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 24, 0, (colour_row + mask_row) * size, 0, 0, 0, 0)
    colour = b""
    for row in reversed(pixels):
        line = b"".join(bytes((b, g, r)) for r, g, b in row)
        colour += line + bytes(colour_row - len(line))
    return header + colour + bytes(mask_row * size)  # an all-zero mask: every pixel opaque


def ico(images):
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    bodies = b""
    for pixels in images:
        body = dib(pixels)
        out += struct.pack("<BBBBHHII", len(pixels), len(pixels), 0, 0, 1, 24, len(body), offset + len(bodies))
        bodies += body
    return out + bodies


def main():
    if len(sys.argv) != 2:
        raise SystemExit(__doc__)
    folder = pathlib.Path(sys.argv[1])
    folder.mkdir(parents=True, exist_ok=True)
    large, small = picture(32), picture(16)
    (folder / "Quintrel.ico").write_bytes(ico([large, small]))
    (folder / "quintrel-32.png").write_bytes(png(large))
    (folder / "quintrel-16.png").write_bytes(png(small))


if __name__ == "__main__":
    main()
