#!/usr/bin/env python3
"""Draws the assistant's icon and writes it as a Windows .ico file.

Two matching tiles joined by a path with one turn, on a rounded square.
Each size is drawn at 4x4 samples per pixel and averaged, then stored as a
32-bit BGRA DIB with its 1-bit AND mask, the layout LoadImage reads from an
ICO file. Run it again only to change the picture; the .ico is committed.

Usage: make_icon.py OUTPUT.ico
"""
import struct
import sys

SIZES = (16, 32, 48)
SAMPLES = 4

BACKGROUND = (0x1F, 0x6F, 0x78)
TILE = (0xF7, 0xF0, 0xDC)
TILE_EDGE = (0x8A, 0x6D, 0x3B)
MARK = (0xD6, 0x3A, 0x2F)
PATH = (0xFF, 0xD2, 0x3F)

# Shapes in unit coordinates, x to the right and y downwards.
TILE_A = (0.12, 0.14, 0.44, 0.50)
TILE_B = (0.56, 0.50, 0.88, 0.86)


def in_rounded_square(x, y, radius=0.18):
    cx = min(max(x, radius), 1 - radius)
    cy = min(max(y, radius), 1 - radius)
    return (x - cx) ** 2 + (y - cy) ** 2 <= radius ** 2


def in_rect(x, y, rect, grow=0.0):
    left, top, right, bottom = rect
    return left - grow <= x <= right + grow and top - grow <= y <= bottom + grow


def on_path(x, y, half=0.045):
    # From tile A's right edge across to above tile B, then down into it.
    turn_x = (TILE_B[0] + TILE_B[2]) / 2
    mid_y = (TILE_A[1] + TILE_A[3]) / 2
    across = TILE_A[2] <= x <= turn_x + half and abs(y - mid_y) <= half
    down = mid_y - half <= y <= TILE_B[1] and abs(x - turn_x) <= half
    return across or down


def in_mark(x, y, rect, radius=0.085):
    cx = (rect[0] + rect[2]) / 2
    cy = (rect[1] + rect[3]) / 2
    return (x - cx) ** 2 + (y - cy) ** 2 <= radius ** 2


def sample(x, y):
    """Colour and alpha (0 or 255) of the picture at unit point (x, y)."""
    if not in_rounded_square(x, y):
        return (0, 0, 0), 0
    for rect in (TILE_A, TILE_B):
        if in_rect(x, y, rect):
            return (MARK if in_mark(x, y, rect) else TILE), 255
        if in_rect(x, y, rect, grow=0.035):
            return TILE_EDGE, 255
    if on_path(x, y):
        return PATH, 255
    return BACKGROUND, 255


def render(size):
    """Rows of (b, g, r, a), top row first."""
    rows = []
    for py in range(size):
        row = []
        for px in range(size):
            acc = [0, 0, 0, 0]
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    x = (px + (sx + 0.5) / SAMPLES) / size
                    y = (py + (sy + 0.5) / SAMPLES) / size
                    (r, g, b), a = sample(x, y)
                    acc[0] += r * a
                    acc[1] += g * a
                    acc[2] += b * a
                    acc[3] += a
            n = SAMPLES * SAMPLES
            alpha = acc[3] // n
            if alpha == 0:
                row.append((0, 0, 0, 0))
            else:
                # Straight (not premultiplied) alpha, as icons store it.
                row.append((acc[2] // acc[3], acc[1] // acc[3], acc[0] // acc[3], alpha))
        rows.append(row)
    return rows


def dib(size):
    rows = render(size)
    header = struct.pack(
        "<IiiHHIIiiII",
        40,          # biSize
        size,        # biWidth
        size * 2,    # biHeight: colour rows plus mask rows
        1,           # biPlanes
        32,          # biBitCount
        0,           # biCompression: BI_RGB
        0,           # biSizeImage: may be 0 for BI_RGB
        0, 0,        # resolution
        0, 0,        # colours used, important
    )
    pixels = b"".join(bytes(c for px in row for c in px) for row in reversed(rows))
    mask_stride = ((size + 31) // 32) * 4
    mask = bytearray()
    for row in reversed(rows):
        line = bytearray(mask_stride)
        for x, px in enumerate(row):
            if px[3] == 0:  # transparent where alpha is 0
                line[x // 8] |= 0x80 >> (x % 8)
        mask += line
    return header + pixels + bytes(mask)


def ico():
    images = [dib(size) for size in SIZES]
    out = struct.pack("<HHH", 0, 1, len(images))  # reserved, type 1 = icon, count
    offset = 6 + 16 * len(images)
    for size, image in zip(SIZES, images):
        out += struct.pack(
            "<BBBBHHII",
            size % 256,  # width (0 would mean 256)
            size % 256,  # height
            0,           # colour count: 0 for 32-bit
            0,           # reserved
            1,           # planes
            32,          # bits per pixel
            len(image),  # bytes in the image
            offset,      # where it starts
        )
        offset += len(image)
    return out + b"".join(images)


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    with open(sys.argv[1], "wb") as f:
        f.write(ico())
