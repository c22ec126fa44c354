#!/usr/bin/python3
"""Renders content/LevelsData/<folder>/Picture.png for every level.

Each picture is an emoji from Noto Color Emoji (SIL OFL 1.1) centred on a soft
rounded square in one of the game's picture tints (content/palette.md), 256x256.
Levels are paired with folders by position: level n uses folders[n-1], which is
the folder the level-select screen finds first for n.

Run with the system python (it needs python3-pil, which is a maker tool only):
    /usr/bin/python3 scripts/make_level_pictures.py
A level whose answer has no emoji below stops the run with a message, so a new
level is never shipped without a picture by accident.
"""
import json
import os
import sys

from PIL import Image, ImageDraw, ImageFilter, ImageFont

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CONTENT = os.path.join(ROOT, "content")
EMOJI_FONT = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf"
# CBDT bitmap fonts only render at their strike size.
EMOJI_STRIKE = 109
SIZE = 256
MARGIN = 8
RADIUS = 48
EMOJI_BOX = 164
# The level-select screen loads every unlocked picture at once; keep them light.
MAX_BYTES = 40 * 1024

# Picture tints of the palette: (top colour, bottom colour, border).
TINTS = [
    ("#D4F0F2", "#A9DDE2", "#7FC3CA"),  # turquoise
    ("#FDE9CC", "#F8CF98", "#E5AE66"),  # saffron
    ("#F9DDD6", "#F1B9AD", "#DC9284"),  # pomegranate
    ("#DFF1D8", "#BCDFAF", "#92C482"),  # pistachio
    ("#E6E0F5", "#C8BDEB", "#A595D6"),  # lavender
]

# Answer -> emoji. Keyed by the answer so reordering levels keeps the pictures.
# Hue rotation in degrees for glyphs whose own colour contradicts the answer.
HUE_SHIFT = {"ماهی قرمز": -40}

EMOJI = {
    "آب": "\U0001F4A7",
    "ماه": "\U0001F319",
    "سیب": "\U0001F34E",
    "فیل": "\U0001F418",
    "قدم": "\U0001F463",
    "کتاب": "\U0001F4D6",
    "ساعت": "\u23F0",
    "سکوت": "\U0001F92B",
    "چاله": "\U0001F573\uFE0F",
    "سایه": "\U0001F464",
    "قطار": "\U0001F682",
    "حافظ": "\U0001F4DC",
    "خورشید": "\u2600\uFE0F",
    "زمستان": "\u26C4",
    "تخم مرغ": "\U0001F95A",
    "شب یلدا": "\U0001F349",
    # Noto's tropical fish is yellow; it is turned red below to match the answer.
    "ماهی قرمز": "\U0001F420",
    "زنبور عسل": "\U0001F41D",
    "رنگین کمان": "\U0001F308",
    "کوه دماوند": "\U0001F3D4\uFE0F",
    "تخت جمشید": "\U0001F3DB\uFE0F",
    "شاهنامه فردوسی": "\U0001F4DA",
}


def Hex(colour):
    return tuple(int(colour[i:i + 2], 16) for i in (1, 3, 5))


def RoundedMask(size):
    mask = Image.new("L", (size, size), 0)
    ImageDraw.Draw(mask).rounded_rectangle(
        (MARGIN, MARGIN, size - 1 - MARGIN, size - 1 - MARGIN), RADIUS, fill=255)
    return mask


def Background(tint):
    top, bottom, border = (Hex(c) for c in tint)
    gradient = Image.new("RGBA", (SIZE, SIZE))
    draw = ImageDraw.Draw(gradient)
    for y in range(SIZE):
        t = y / (SIZE - 1)
        draw.line((0, y, SIZE, y), fill=tuple(round(a + (b - a) * t) for a, b in zip(top, bottom)) + (255,))
    picture = Image.new("RGBA", (SIZE, SIZE), (0, 0, 0, 0))
    picture.paste(gradient, (0, 0), RoundedMask(SIZE))
    ImageDraw.Draw(picture).rounded_rectangle(
        (MARGIN, MARGIN, SIZE - 1 - MARGIN, SIZE - 1 - MARGIN), RADIUS, outline=border + (255,), width=4)
    return picture


def RenderEmoji(font, text):
    canvas = Image.new("RGBA", (EMOJI_STRIKE * 3, EMOJI_STRIKE * 3), (0, 0, 0, 0))
    ImageDraw.Draw(canvas).text((EMOJI_STRIKE // 2, EMOJI_STRIKE // 2), text, font=font, embedded_color=True)
    box = canvas.getbbox()
    if box is None:
        raise SystemExit("emoji %r renders empty; is it in Noto Color Emoji?" % text)
    glyph = canvas.crop(box)
    scale = EMOJI_BOX / max(glyph.size)
    return glyph.resize((round(glyph.width * scale), round(glyph.height * scale)), Image.LANCZOS)


def ShiftHue(glyph, degrees):
    alpha = glyph.getchannel("A")
    h, s, v = glyph.convert("RGB").convert("HSV").split()
    offset = round(degrees * 256 / 360)
    h = h.point(lambda x: (x + offset) % 256)
    shifted = Image.merge("HSV", (h, s, v)).convert("RGBA")
    shifted.putalpha(alpha)
    return shifted


def Compose(font, text, tint, hue_shift=0):
    picture = Background(tint)
    glyph = RenderEmoji(font, text)
    if hue_shift:
        glyph = ShiftHue(glyph, hue_shift)
    x = (SIZE - glyph.width) // 2
    y = (SIZE - glyph.height) // 2
    shadow = Image.new("RGBA", (SIZE, SIZE), (0, 0, 0, 0))
    alpha = glyph.getchannel("A").point(lambda a: a * 45 // 255)
    shadow.paste((40, 30, 20, 255), (x, y + 6), alpha)
    picture.alpha_composite(shadow.filter(ImageFilter.GaussianBlur(5)))
    picture.alpha_composite(glyph, (x, y))
    return picture


def main():
    with open(os.path.join(CONTENT, "levels.json"), encoding="utf-8") as f:
        levels = json.load(f)["levels"]
    with open(os.path.join(CONTENT, "levelFolders.json"), encoding="utf-8") as f:
        folders = json.load(f)["folders"]
    if len(folders) < len(levels):
        raise SystemExit("levelFolders.json lists %d folders for %d levels" % (len(folders), len(levels)))
    font = ImageFont.truetype(EMOJI_FONT, EMOJI_STRIKE)
    for number, (level, folder) in enumerate(zip(levels, folders), 1):
        answer = level["answer"]
        if answer not in EMOJI:
            raise SystemExit("level %d (%s): no emoji chosen for this answer" % (number, answer))
        out_dir = os.path.join(CONTENT, "LevelsData", folder)
        os.makedirs(out_dir, exist_ok=True)
        out = os.path.join(out_dir, "Picture.png")
        Compose(font, EMOJI[answer], TINTS[(number - 1) % len(TINTS)], HUE_SHIFT.get(answer, 0)).save(out, optimize=True)
        if os.path.getsize(out) >= MAX_BYTES:
            raise SystemExit("%s is %d bytes, over the %d byte budget" % (out, os.path.getsize(out), MAX_BYTES))
        print("%2d %-12s %s (%d bytes)" % (number, folder, out, os.path.getsize(out)))


if __name__ == "__main__":
    sys.exit(main())
