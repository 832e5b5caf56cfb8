#!/usr/bin/env python3
"""Draws the application icon, a waving chequered flag on a pole, and writes it as
src/app/res/pitboard.ico: a 32x32 and a 16x16 image in 24-bit colour, each
with its 1-bit transparency mask. Standard library only; run it again after a change
and commit the .ico it writes."""

import math
import os
import struct

SIZES = (32, 16)
SUPERSAMPLING = 4  # samples per pixel along each axis
COLUMNS, ROWS = 4, 3  # chequers of the cloth

POLE = (0.12, 0.19)  # left and right edge
POLE_TOP, POLE_BOTTOM = 0.08, 0.97
CLOTH_LEFT, CLOTH_RIGHT = 0.19, 0.95
CLOTH_TOP, CLOTH_HEIGHT = 0.15, 0.50
WAVE = 0.06  # height of the cloth's wave

POLE_COLOR = (96, 96, 104)
KNOB_COLOR = (224, 176, 32)
DARK_SQUARE = (24, 24, 28)
LIGHT_SQUARE = (250, 250, 250)


def cloth_colour(x, y):
    """The cloth's colour at (x, y) in the unit square, or None outside it."""
    if not CLOTH_LEFT <= x <= CLOTH_RIGHT:
        return None
    u = (x - CLOTH_LEFT) / (CLOTH_RIGHT - CLOTH_LEFT)
    top = CLOTH_TOP + WAVE * math.sin(2 * math.pi * u)
    v = (y - top) / CLOTH_HEIGHT
    if not 0 <= v < 1:
        return None
    square = int(u * COLUMNS) + int(v * ROWS)
    base = DARK_SQUARE if square % 2 else LIGHT_SQUARE
    # The folds: darker where the cloth turns away.
    shade = 0.78 + 0.22 * math.cos(2 * math.pi * u)
    return tuple(int(c * shade) for c in base)


def colour_at(x, y):
    """The picture's colour at (x, y) in the unit square, or None where it is clear."""
    if math.hypot(x - sum(POLE) / 2, y - POLE_TOP) <= 0.06:
        return KNOB_COLOR
    if POLE[0] <= x < POLE[1] and POLE_TOP <= y <= POLE_BOTTOM:
        return POLE_COLOR
    return cloth_colour(x, y)


def render(size):
    """Rows top to bottom of (colour or None) pixels."""
    rows = []
    step = 1.0 / (size * SUPERSAMPLING)
    for py in range(size):
        row = []
        for px in range(size):
            hits = []
            for sy in range(SUPERSAMPLING):
                for sx in range(SUPERSAMPLING):
                    x = (px * SUPERSAMPLING + sx + 0.5) * step
                    y = (py * SUPERSAMPLING + sy + 0.5) * step
                    colour = colour_at(x, y)
                    if colour is not None:
                        hits.append(colour)
            if len(hits) * 2 < SUPERSAMPLING * SUPERSAMPLING:
                row.append(None)
            else:
                row.append(tuple(sum(c[i] for c in hits) // len(hits) for i in range(3)))
        rows.append(row)
    return rows


def padded(data):
    return data + b"\0" * (-len(data) % 4)


def icon_image(size):
    """One image of the .ico: header, colour bitmap and mask, both bottom-up."""
    rows = render(size)
    colour_bits = b""
    mask_bits = b""
    for row in reversed(rows):
        colour_bits += padded(b"".join(bytes(reversed(p)) if p else b"\0\0\0" for p in row))
        mask = 0
        for p in row:
            mask = (mask << 1) | (p is None)
        mask_bits += padded(mask.to_bytes(size // 8, "big"))
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 24, 0,
                         len(colour_bits) + len(mask_bits), 0, 0, 0, 0)
    return header + colour_bits + mask_bits


def icon_file(sizes):
    images = [icon_image(size) for size in sizes]
    directory = struct.pack("<HHH", 0, 1, len(images))
    offset = len(directory) + 16 * len(images)
    entries = b""
    for size, image in zip(sizes, images):
        entries += struct.pack("<BBBBHHII", size, size, 0, 0, 1, 24, len(image), offset)
        offset += len(image)
    return directory + entries + b"".join(images)


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    path = os.path.join(root, "src", "app", "res", "pitboard.ico")
    with open(path, "wb") as out:
        out.write(icon_file(SIZES))
    print(path)


if __name__ == "__main__":
    main()
