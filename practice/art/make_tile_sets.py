#!/usr/bin/python3
"""Draws the practice game's icon tile sets from Debian's packages.

Each set's pictures are named, in order, by a list beside this script
(emoji.txt, tango.txt, oxygen.txt); nothing is found by listing a folder, so
the same package versions give the same bytes. Every picture is a 26 x 30
tile: one light face with a 1-pixel outline and a little shading, shared by
all pictures of the set, and the icon in its middle. A list line may ask for
a look-alike of another line's icon, recoloured or with a small mark, since
those are what make a real game's tiles hard to tell apart.

Writes a C++ file of the pixels (compiled into the practice game), one BMP
atlas per set (every picture side by side, to look at) and, for the build, a
depfile naming every file read.

usage: make_tile_sets.py --lists DIR --cpp OUT.cpp --atlas-dir DIR --depfile OUT.d
                         [--emoji-font PATH] [--tango-dir DIR] [--oxygen-dir DIR]
"""

import argparse
import colorsys
import os
import re
import sys

try:
    from PIL import Image, ImageFont, ImageDraw
except ImportError:
    sys.exit("make_tile_sets.py: needs PIL (Debian package python3-pil)")

TILE_W, TILE_H = 26, 30
ICON = 22                      # the icon's square, centred on the face
ICON_X = (TILE_W - ICON) // 2  # 2
ICON_Y = (TILE_H - ICON) // 2  # 4
BACKGROUND = (0x2E, 0x4A, 0x3A)  # the game's background, never a tile pixel

# The face every picture of a set is drawn on: ivory, lighter at the top,
# a light inner edge top and left, a darker one bottom and right, and a
# dark outline, as the tiles of real games of this kind are drawn.
FACE_TOP = (0xFB, 0xF7, 0xEA)
FACE_BOTTOM = (0xE4, 0xDA, 0xC0)
FACE_LIGHT = (0xFF, 0xFF, 0xFF)
FACE_SHADE = (0xB8, 0xA6, 0x84)
OUTLINE = (0x5C, 0x48, 0x30)

MARK_INK = (0xD0, 0x10, 0x10)
MARK_EDGE = (0xFF, 0xFF, 0xFF)

EMOJI_SIZE = 109  # the one size Noto Color Emoji's bitmaps come in

# 3 x 5 digits for a corner mark, rows top to bottom, 1 = ink.
DIGITS = {
    "1": ["010", "110", "010", "010", "111"],
    "2": ["111", "001", "111", "100", "111"],
    "3": ["111", "001", "011", "001", "111"],
    "4": ["101", "101", "111", "001", "001"],
    "5": ["111", "100", "111", "001", "111"],
}

SETS = ("emoji", "tango", "oxygen")


class ListError(Exception):
    pass


def read_list(path):
    """[(source, variant, like)]: variant is None, ("hue", degrees) or
    ("mark", text); like is None or (kind, source) for a look-alike of
    another icon of the set: kind "colour" or "detail"."""
    entries = []
    with open(path, encoding="utf-8") as f:
        for number, raw in enumerate(f, 1):
            line = raw.split("#", 1)[0].split()
            if not line:
                continue
            source, variant, like = line[0], None, None
            # Written into the generated source as a string, and a path.
            if not re.fullmatch(r"[A-Za-z0-9_+.-]+(/[A-Za-z0-9_+.-]+)*", source) or ".." in source:
                raise ListError(f"{path}:{number}: {source!r} is no icon name")
            for word in line[1:]:
                key, _, value = word.partition("=")
                if key == "hue" and value.lstrip("-").isdigit():
                    variant = ("hue", int(value))
                elif key == "mark" and (value == "dot" or value in DIGITS):
                    variant = ("mark", value)
                elif key in ("colour-of", "detail-of") and value:
                    like = (key.split("-")[0], value)
                else:
                    raise ListError(f"{path}:{number}: cannot read {word!r}")
            entries.append((source, variant, like))
    # Kept sorted so that a picture's place in the set never depends on
    # where a line was added; a look-alike follows the icon it copies.
    keys = [e[0] for e in entries]
    if keys != sorted(keys):
        raise ListError(f"{path}: the lines are not sorted by icon")
    sources = set(keys)
    for source, variant, like in entries:
        if like and like[1] not in sources:
            raise ListError(f"{path}: {source} is said to look like {like[1]}, not in the list")
    seen = set()
    for source, variant, like in entries:
        key = (source, variant)
        if key in seen:
            raise ListError(f"{path}: {source} {variant or ''} is listed twice")
        seen.add(key)
    return entries


def face():
    img = Image.new("RGBA", (TILE_W, TILE_H))
    px = img.load()
    for y in range(TILE_H):
        t = y / (TILE_H - 1)
        row = tuple(round(a + (b - a) * t) for a, b in zip(FACE_TOP, FACE_BOTTOM))
        for x in range(TILE_W):
            px[x, y] = row + (255,)
    for x in range(1, TILE_W - 1):
        px[x, 1] = FACE_LIGHT + (255,)
        px[x, TILE_H - 2] = FACE_SHADE + (255,)
    for y in range(1, TILE_H - 1):
        px[1, y] = FACE_LIGHT + (255,)
        px[TILE_W - 2, y] = FACE_SHADE + (255,)
    for x in range(TILE_W):
        px[x, 0] = OUTLINE + (255,)
        px[x, TILE_H - 1] = OUTLINE + (255,)
    for y in range(TILE_H):
        px[0, y] = OUTLINE + (255,)
        px[TILE_W - 1, y] = OUTLINE + (255,)
    return img


def fit(img):
    """The icon's opaque part scaled to fit the icon square, centred on a
    transparent square of that size."""
    img = img.convert("RGBA")
    box = img.getbbox()
    if box is None:
        raise ListError("an icon with no visible pixel")
    img = img.crop(box)
    w, h = img.size
    if max(w, h) > ICON:
        scale = ICON / max(w, h)
        w, h = max(1, round(w * scale)), max(1, round(h * scale))
        img = img.resize((w, h), Image.Resampling.LANCZOS)
    square = Image.new("RGBA", (ICON, ICON))
    square.paste(img, ((ICON - w) // 2, (ICON - h) // 2))
    return square


def emoji_icon(source, font_path, font_cache):
    try:
        text = "".join(chr(int(part, 16)) for part in source.split("+"))
    except ValueError:
        raise ListError(f"emoji {source!r} is no codepoint in hex")
    if "font" not in font_cache:
        # The basic layout, not raqm: a single codepoint needs no shaping,
        # and the bytes must not depend on which layout library is there.
        font_cache["font"] = ImageFont.truetype(font_path, EMOJI_SIZE,
                                                layout_engine=ImageFont.Layout.BASIC)
    font = font_cache["font"]
    if not font.getmask(text).getbbox():
        raise ListError(f"emoji {source} is not in {font_path}")
    canvas = Image.new("RGBA", (EMOJI_SIZE * 2, EMOJI_SIZE * 2))
    ImageDraw.Draw(canvas).text((EMOJI_SIZE // 2, EMOJI_SIZE // 2), text, font=font,
                                embedded_color=True)
    return fit(canvas)


def png_icon(path):
    return fit(Image.open(path))


def rotate_hue(icon, degrees):
    out = icon.copy()
    px = out.load()
    turn = degrees / 360.0
    for y in range(out.height):
        for x in range(out.width):
            r, g, b, a = px[x, y]
            if a == 0:
                continue
            h, s, v = colorsys.rgb_to_hsv(r / 255, g / 255, b / 255)
            r2, g2, b2 = colorsys.hsv_to_rgb((h + turn) % 1.0, s, v)
            px[x, y] = (round(r2 * 255), round(g2 * 255), round(b2 * 255), a)
    return out


def draw_mark(tile, mark):
    """A small red mark in the top-right corner of the face, edged in white
    so it shows on any icon."""
    px = tile.load()
    if mark == "dot":
        shape = ["0110", "1111", "1111", "0110"]
    else:
        shape = DIGITS[mark]
    h, w = len(shape), len(shape[0])
    left, top = TILE_W - 3 - w, 3
    for y in range(-1, h + 1):
        for x in range(-1, w + 1):
            inside = 0 <= y < h and 0 <= x < w and shape[y][x] == "1"
            if inside:
                px[left + x, top + y] = MARK_INK + (255,)
            elif any(0 <= y + dy < h and 0 <= x + dx < w and shape[y + dy][x + dx] == "1"
                     for dy in (-1, 0, 1) for dx in (-1, 0, 1)):
                px[left + x, top + y] = MARK_EDGE + (255,)


def tile_of(icon, variant):
    if variant and variant[0] == "hue":
        icon = rotate_hue(icon, variant[1])
    tile = face()
    tile.alpha_composite(icon, (ICON_X, ICON_Y))
    if variant and variant[0] == "mark":
        draw_mark(tile, variant[1])
    rgb = tile.convert("RGB")
    px = rgb.load()
    # A tile must never show the background colour, which a blank cell is.
    for y in range(TILE_H):
        for x in range(TILE_W):
            if px[x, y] == BACKGROUND:
                px[x, y] = (BACKGROUND[0] + 1,) + BACKGROUND[1:]
    return rgb


def draw_set(name, entries, args, read):
    icons = {}
    font_cache = {}
    tiles = []
    for source, variant, like in entries:
        if source not in icons:
            if name == "emoji":
                read.add(args.emoji_font)
                if not os.path.isfile(args.emoji_font):
                    raise ListError(f"{args.emoji_font} is missing (package fonts-noto-color-emoji)")
                icons[source] = emoji_icon(source, args.emoji_font, font_cache)
            else:
                base = args.tango_dir if name == "tango" else args.oxygen_dir
                path = os.path.join(base, source + ".png")
                if not os.path.isfile(path):
                    package = "tango-icon-theme" if name == "tango" else "oxygen-icon-theme"
                    raise ListError(f"{path} is missing (package {package})")
                read.add(path)
                icons[source] = png_icon(path)
        tiles.append(tile_of(icons[source], variant))
    seen = {}
    for i, tile in enumerate(tiles):
        data = tile.tobytes()
        if data in seen:
            a, b = entries[seen[data]], entries[i]
            raise ListError(f"{name}: {a[0]} and {b[0]} give the same picture")
        seen[data] = i
    return tiles


def look_alike_of(entries, i):
    """(kind, index of the picture this one imitates) or None; kind is
    "colour" (the same shape in another colour) or "detail" (the same
    outline with a small difference)."""
    source, variant, like = entries[i]
    if variant:
        base = next(j for j, e in enumerate(entries) if e[0] == source and e[1] is None)
        return ("colour" if variant[0] == "hue" else "detail", base)
    if like:
        base = next(j for j, e in enumerate(entries) if e[0] == like[1] and e[1] is None)
        return (like[0], base)
    return None


def describe(source, variant):
    if not variant:
        return source
    return f"{source} {variant[0]}={variant[1]}"


def write_bmp_atlas(path, tiles):
    atlas = Image.new("RGB", (TILE_W * len(tiles), TILE_H), BACKGROUND)
    for i, tile in enumerate(tiles):
        atlas.paste(tile, (i * TILE_W, 0))
    atlas.save(path, format="BMP")


def write_cpp(path, sets):
    out = ["// Drawn by practice/art/make_tile_sets.py from Debian's icon packages; not edited.",
           '#include "icon_set_data.h"', "",
           "namespace marlovex::practice {", "namespace {", ""]
    for name, entries, tiles in sets:
        out.append(f"constexpr std::uint8_t k{name.capitalize()}Pixels[] = {{")
        for tile in tiles:
            data = tile.tobytes()
            for start in range(0, len(data), 26):
                out.append("    " + ",".join(str(b) for b in data[start:start + 26]) + ",")
        out.append("};")
        out.append(f"constexpr IconNote k{name.capitalize()}Notes[] = {{")
        for i, (source, variant, like) in enumerate(entries):
            alike = look_alike_of(entries, i)
            kind = {"colour": "LookAlike::kRecoloured", "detail": "LookAlike::kMarked",
                    None: "LookAlike::kNone"}[alike[0] if alike else None]
            out.append(f'    {{"{describe(source, variant)}", {kind}, '
                       f"{alike[1] + 1 if alike else 0}}},")
        out.append("};")
        out.append("")
    out += ["}  // namespace", ""]
    for name, entries, tiles in sets:
        cap = name.capitalize()
        out.append(f"const IconSetData k{cap}Set{{k{cap}Pixels, k{cap}Notes, {len(tiles)}}};")
    out += ["", "}  // namespace marlovex::practice", ""]
    text = "\n".join(out)
    # Put in place whole, so a build stopped halfway leaves no half a file
    # that looks newer than its inputs.
    with open(path + ".tmp", "w", encoding="utf-8", newline="\n") as f:
        f.write(text)
    os.replace(path + ".tmp", path)


def main():
    parser = argparse.ArgumentParser(description="Draws the practice game's icon tile sets.")
    parser.add_argument("--lists", required=True)
    parser.add_argument("--cpp", required=True)
    parser.add_argument("--atlas-dir", required=True)
    parser.add_argument("--depfile")
    parser.add_argument("--emoji-font",
                        default="/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf")
    parser.add_argument("--tango-dir", default="/usr/share/icons/Tango/22x22")
    parser.add_argument("--oxygen-dir", default="/usr/share/icons/oxygen/base/22x22")
    args = parser.parse_args()

    read = {os.path.abspath(__file__)}
    sets = []
    try:
        for name in SETS:
            list_path = os.path.join(args.lists, name + ".txt")
            read.add(list_path)
            entries = read_list(list_path)
            sets.append((name, entries, draw_set(name, entries, args, read)))
    except (ListError, OSError) as problem:
        sys.exit(f"make_tile_sets.py: {problem}")

    os.makedirs(args.atlas_dir, exist_ok=True)
    for name, entries, tiles in sets:
        write_bmp_atlas(os.path.join(args.atlas_dir, f"tiles-{name}.bmp"), tiles)
    write_cpp(args.cpp, sets)
    if args.depfile:
        with open(args.depfile, "w", encoding="utf-8", newline="\n") as f:
            deps = " ".join(os.path.abspath(p).replace(" ", "\\ ") for p in sorted(read))
            f.write(f"{args.cpp}: {deps}\n")


if __name__ == "__main__":
    main()
