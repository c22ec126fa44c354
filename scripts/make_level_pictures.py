#!/usr/bin/python3
"""Renders content/LevelsData/<folder>/Picture.png for every level.

Each picture is an emoji from Noto Color Emoji (SIL OFL 1.1) centred on a soft
rounded square in one of the game's picture tints (content/palette.md), 256x256.
Levels are paired with folders by position: level n uses folders[n-1], which is
the folder the level-select screen finds first for n.

Run with the system python (it needs python3-pil, which scripts/setup.sh
installs):
    /usr/bin/python3 scripts/make_level_pictures.py [--content-dir DIR]
DIR is the content folder to read and write, content/ of this checkout unless
given, so a maker can try a copy of the pack first. A level whose answer has
no emoji below stops the run with a message, so a new level is never shipped
without a picture by accident.
"""
import argparse
import json
import os
import sys

from PIL import Image, ImageDraw, ImageFilter, ImageFont

from level_picture_art import SCENES, Painter

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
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
    "آب": "\U0001f4a7",
    "ماه": "\U0001f319",
    "سیب": "\U0001f34e",
    "فیل": "\U0001f418",
    "قدم": "\U0001f463",
    "کتاب": "\U0001f4d6",
    "ساعت": "\u23f0",
    "سکوت": "\U0001f92b",
    "چاله": "\U0001f573\ufe0f",
    "سایه": "\U0001f464",
    "قطار": "\U0001f682",
    "حافظ": "\U0001f4dc",
    "خورشید": "\u2600\ufe0f",
    "زمستان": "\u2744\ufe0f",
    "کلید": "\U0001f511",
    "آینه": "\U0001fa9e",
    "پروانه": "\U0001f98b",
    "مداد": "\u270f\ufe0f",
    "باران": "\U0001f327\ufe0f",
    "اصفهان": "\U0001f54c",
    "زرافه": "\U0001f992",
    "عینک": "\U0001f453",
    "بادکنک": "\U0001f388",
    "کوسه": "\U0001f988",
    "پاییز": "\U0001f342",
    "کبوتر": "\U0001f54a\ufe0f",
    "ریسمان": "\U0001faa2",
    "خربزه": "\U0001f348",
    "هواپیما": "\u2708\ufe0f",
    "مولانا": "\U0001fab6",
    "کانگورو": "\U0001f998",
    "آتشفشان": "\U0001f30b",
    "تلسکوپ": "\U0001f52d",
    "شکلات": "\U0001f36b",
    "کهکشان": "\U0001f30c",
    "اختاپوس": "\U0001f419",
    "شب یلدا": "\U0001f349",
    "ماهی قرمز": "\U0001f420",
    "زنبور عسل": "\U0001f41d",
    "قطب نما": "\U0001f9ed",
    "آدم برفی": "\u2603\ufe0f",
    "لاک پشت": "\U0001f422",
    "شیر آب": "\U0001f6b0",
    "کیک تولد": "\U0001f382",
    "اسب آبی": "\U0001f99b",
    "پیانو": "\U0001f3b9",
    "هفت سین": "\U0001f331",
    "رنگین کمان": "\U0001f308",
    "ابن سینا": "\U0001fa7a",
    "آهن ربا": "\U0001f9f2",
    "رودخانه": "\U0001f3de\ufe0f",
    "ذره بین": "\U0001f50d",
    "سنگ بزرگ": "\U0001faa8",
    "خرس قطبی": "\U0001f43b\u200d\u2744\ufe0f",
    "نوروز": "\U0001f337",
    "کوه دماوند": "\U0001f3d4\ufe0f",
    "دریای خزر": "\U0001f30a",
    "خلیج فارس": "\u26f5",
    "نان سنگک": "\U0001fad3",
    "گل سرخ": "\U0001f339",
    "ساعت شنی": "\u23f3",
    "مرغ همسایه": "\U0001f414",
    "قورمه سبزی": "\U0001f96c",
    "ته دیگ": "\U0001f35a",
    "توت فرنگی": "\U0001f353",
    "سیب زمینی": "\U0001f954",
    "نارگیل": "\U0001f965",
    "بادمجان": "\U0001f346",
    "طاووس": "\U0001f99a",
    "گاو نر": "\U0001f402",
    "کدخدا": "\U0001f3e1",
    "آشپز": "\U0001f9d1\u200d\U0001f373",
    "بار کج": "\U0001f4e6",
    "آینده": "\U0001f52e",
    "دایناسور": "\U0001f996",
    "فتوسنتز": "\U0001f33f",
    "اکسیژن": "\U0001fac1",
    "الماس": "\U0001f48e",
    "خط استوا": "\U0001f310",
    "رعد و برق": "\u26c8\ufe0f",
    "چتر نجات": "\U0001fa82",
    "میکروسکوپ": "\U0001f52c",
    "ماهواره": "\U0001f6f0\ufe0f",
    "آتش نشان": "\U0001f692",
    "فضانورد": "\U0001f9d1\u200d\U0001f680",
    "عمر خیام": "\U0001f4d0",
    "کاوه آهنگر": "\U0001f528",
    "بوستان": "\U0001f333",
    "اژدها": "\U0001f409",
    "سیمرغ": "\U0001f985",
    "لیلی و مجنون": "\U0001f495",
    "جام جهانی": "\U0001f3c6",
    "المپیک": "\U0001f3c5",
    "آمازون": "\U0001f99c",
    "پاندا": "\U0001f43c",
    "جوجه تیغی": "\U0001f994",
    "آفتاب پرست": "\U0001f98e",
    "پژواک": "\U0001f5e3\ufe0f",
    "سیلی نقد": "\U0001f44b",
    "شتر سواری": "\U0001f42a",
    "شاهنامه فردوسی": "\U0001f4da",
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


def RenderEmoji(font, text, longest=EMOJI_BOX):
    canvas = Image.new("RGBA", (EMOJI_STRIKE * 3, EMOJI_STRIKE * 3), (0, 0, 0, 0))
    ImageDraw.Draw(canvas).text((EMOJI_STRIKE // 2, EMOJI_STRIKE // 2), text, font=font, embedded_color=True)
    box = canvas.getbbox()
    if box is None:
        raise SystemExit("emoji %r renders empty; is it in Noto Color Emoji?" % text)
    glyph = canvas.crop(box)
    scale = longest / max(glyph.size)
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
    if text in SCENES:
        scene, background = SCENES[text]
        picture = Background(background or tint)
        painter = Painter(picture, font, RenderEmoji)
        scene(painter)
        painter.Flush()
        return picture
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
    parser = argparse.ArgumentParser(description="Draws every level's Picture.png in the house style.")
    parser.add_argument("--content-dir", default=os.path.join(ROOT, "content"),
                        help="the content folder holding levels.json and levelFolders.json")
    parser.add_argument("--levels", default="",
                        help="only these levels, as 3,7,12 (the others are left as they are)")
    args = parser.parse_args()
    content = args.content_dir
    only = {int(n) for n in args.levels.split(",") if n}
    with open(os.path.join(content, "levels.json"), encoding="utf-8") as f:
        levels = json.load(f)["levels"]
    with open(os.path.join(content, "levelFolders.json"), encoding="utf-8") as f:
        folders = json.load(f)["folders"]
    if len(folders) < len(levels):
        raise SystemExit("levelFolders.json lists %d folders for %d levels" % (len(folders), len(levels)))
    font = ImageFont.truetype(EMOJI_FONT, EMOJI_STRIKE)
    for number, (level, folder) in enumerate(zip(levels, folders), 1):
        if only and number not in only:
            continue
        answer = level["answer"]
        if answer not in EMOJI and answer not in SCENES:
            raise SystemExit("level %d (%s): no emoji chosen for this answer" % (number, answer))
        # The game refuses such names too; here they would write outside the pack.
        if os.path.isabs(folder) or ".." in folder.replace("\\", "/").split("/"):
            raise SystemExit("level %d: folder name %r leaves LevelsData/" % (number, folder))
        out_dir = os.path.join(content, "LevelsData", folder)
        os.makedirs(out_dir, exist_ok=True)
        out = os.path.join(out_dir, "Picture.png")
        picture = Compose(font, answer if answer in SCENES else EMOJI[answer],
                          TINTS[(number - 1) % len(TINTS)], HUE_SHIFT.get(answer, 0))
        picture.save(out, optimize=True)
        if os.path.getsize(out) >= MAX_BYTES:
            # A finely drawn emoji (a peacock's tail) needs more than the budget
            # in full colour; 256 colours look the same at this size.
            picture.quantize(256, method=Image.Quantize.FASTOCTREE).save(out, optimize=True)
        if os.path.getsize(out) >= MAX_BYTES:
            raise SystemExit("%s is %d bytes, over the %d byte budget" % (out, os.path.getsize(out), MAX_BYTES))
        print("%3d %-20s %s (%d bytes)" % (number, folder, out, os.path.getsize(out)))


if __name__ == "__main__":
    sys.exit(main())
