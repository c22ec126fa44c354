#!/usr/bin/python3
"""The browser build's files around the program (run by cmake/web.cmake).

  web_site.py stage CONTENT FONTS... [--fallback FONT] --out DIR
      What goes into the packed data: the level pack without its pictures
      (each picture an empty stand-in, so the folders still list it) and the
      fonts cut to the glyphs the game's texts and the Persian alphabet use.
  web_site.py site --built DIR --content CONTENT --icon SVG --page HTML --out SITE
      The page as it is served: the program's files renamed after a hash of
      their content, the level pictures as WebP fetched when first shown,
      index.html naming them all, the web app manifest, its icons and the
      service worker that keeps the game for offline visits.

Prints what each step weighs (bytes, and gzip -9 bytes) on standard error.
"""
import argparse
import glob
import gzip
import hashlib
import io
import json
import os
import re
import shutil
import subprocess
import sys

from PIL import Image, ImageDraw

# The Persian alphabet and what a player may type or read beside it: the
# pictures of the texts come from the pack and the game's own sources.
PERSIAN = (
    "ءآأؤإئابةتثجحخدذرزسشصضطظعغـفقكلمنهوىيًٌٍَُِّْٰپچژکگیۀ"
    "۰۱۲۳۴۵۶۷۸۹٠١٢٣٤٥٦٧٨٩،؛؟«»٪٫٬\u200c\u200d\u200e\u200f\u00a0…–—‘’“”•×÷"
)
# Sounds first heard only after the player answers: fetched after the first
# frame and put in their place before any answer can be given.
LATE_FILES = ("sounds/win.wav", "sounds/wrong.wav")
# WebP at this quality keeps the pictures' flat colours and soft edges as
# they are by eye, at about a quarter of the PNG bytes.
WEBP_QUALITY = 90


def say(text):
    print("web-site: " + text, file=sys.stderr)


def weight(data):
    return "%d bytes, %d gzip -9" % (len(data), len(gzip.compress(data, 9)))


def short_hash(data):
    return hashlib.sha256(data).hexdigest()[:12]


def is_picture(path):
    return path.lower().endswith(".png") and "LevelsData" in path.split(os.sep)


def text_characters(content, sources):
    chars = set(PERSIAN)
    chars.update(chr(c) for c in range(0x20, 0x7F))
    files = [p for p in glob.glob(os.path.join(content, "**", "*"), recursive=True)
             if p.endswith((".json", ".txt"))]
    for folder in sources:
        files += glob.glob(os.path.join(folder, "**", "*.cpp"), recursive=True)
        files += glob.glob(os.path.join(folder, "**", "*.h"), recursive=True)
    for path in files:
        with open(path, encoding="utf-8", errors="ignore") as f:
            chars.update(c for c in f.read() if ord(c) >= 0xA0)
    return "".join(sorted(chars))


def stage(args):
    out = args.out
    shutil.rmtree(out, ignore_errors=True)
    pack = os.path.join(out, "content")
    left_out = 0
    for path in glob.glob(os.path.join(args.content, "**", "*"), recursive=True):
        rel = os.path.relpath(path, args.content)
        target = os.path.join(pack, rel)
        if os.path.isdir(path):
            os.makedirs(target, exist_ok=True)
            continue
        if path.endswith(".md"):
            continue
        os.makedirs(os.path.dirname(target), exist_ok=True)
        if is_picture(rel):
            # The page fetches the picture when it is first shown.
            open(target, "wb").close()
            left_out += os.path.getsize(path)
        elif rel.replace(os.sep, "/") in LATE_FILES:
            left_out += os.path.getsize(path)
        else:
            shutil.copyfile(path, target)
    say("level pictures and late sounds left out of the packed data: %d bytes" % left_out)
    fonts = os.path.join(out, "fonts")
    os.makedirs(fonts)
    chars = text_characters(args.content, args.sources)
    with open(os.path.join(out, "characters.txt"), "w", encoding="utf-8") as f:
        f.write(chars)
    from fontTools.ttLib import TTFont
    covered = set()
    for font in args.fonts:
        covered.update(TTFont(font).getBestCmap().keys())
    for font in args.fonts + args.fallback:
        name = os.path.basename(font)
        target = os.path.join(fonts, name)
        text = chars
        if font in args.fallback:
            # A fallback draws only what the game's own fonts lack.
            text = "".join(c for c in chars if ord(c) not in covered) or " "
        text_file = os.path.join(out, name + ".characters.txt")
        with open(text_file, "w", encoding="utf-8") as f:
            f.write(text)
        # Every layout feature and name record stays (the joining forms, the
        # marks' places, the licence in the name table); only glyphs no text
        # of the game can reach go.
        subprocess.run(["pyftsubset", font, "--text-file=" + text_file,
                        "--layout-features=*", "--name-IDs=*", "--name-languages=*",
                        "--notdef-outline", "--glyph-names", "--legacy-kern",
                        "--output-file=" + target], check=True)
        with open(font, "rb") as f:
            before = f.read()
        with open(target, "rb") as f:
            after = f.read()
        say("%s: %s, cut to %s" % (name, weight(before), weight(after)))


def hashed_copy(path, site, stem, ext):
    with open(path, "rb") as f:
        data = f.read()
    name = "%s.%s.%s" % (stem, short_hash(data), ext)
    with open(os.path.join(site, name), "wb") as f:
        f.write(data)
    return name, data


def svg_rects(svg):
    """The rectangles of the game's icon (it is drawn from rounded rectangles only)."""
    rects = []
    for m in re.finditer(r"<rect ([^>]*)/>", svg):
        attrs = dict(re.findall(r'([\w-]+)="([^"]*)"', m.group(1)))
        rects.append(attrs)
    return rects


def draw_icon(svg, size, maskable):
    """The icon at `size` pixels; a maskable one fills the square with the
    tile colour and keeps the drawing inside the middle 80 % a mask may cut to."""
    picture = Image.new("RGBA", (size * 4, size * 4), (0, 0, 0, 0))
    pen = ImageDraw.Draw(picture)
    rects = svg_rects(svg)
    scale = size * 4 / 256
    offset = 0
    if maskable:
        pen.rectangle([0, 0, size * 4, size * 4], fill=rects[0]["fill"])
        scale *= 0.72
        offset = size * 4 * 0.14
    for r in rects:
        box = [offset + float(r["x"]) * scale, offset + float(r["y"]) * scale,
               offset + (float(r["x"]) + float(r["width"])) * scale,
               offset + (float(r["y"]) + float(r["height"])) * scale]
        outline = r.get("stroke")
        pen.rounded_rectangle(box, radius=float(r.get("rx", 0)) * scale, fill=r["fill"],
                              outline=outline,
                              width=int(float(r.get("stroke-width", 0)) * scale) if outline else 0)
    return picture.resize((size, size), Image.LANCZOS)


def site(args):
    out = args.out
    for old in glob.glob(os.path.join(out, "vajeh.*")) + glob.glob(os.path.join(out, "pictures")) + \
            glob.glob(os.path.join(out, "sounds")):
        if os.path.isdir(old):
            shutil.rmtree(old)
        else:
            os.remove(old)
    os.makedirs(os.path.join(out, "pictures"), exist_ok=True)
    os.makedirs(os.path.join(out, "sounds"), exist_ok=True)
    files = {}
    sizes = {}
    for ext in ("js", "wasm", "data"):
        name, data = hashed_copy(os.path.join(args.built, "vajeh." + ext), out, "vajeh", ext)
        files[ext] = name
        sizes[ext] = len(data)
        say("%s: %s" % (name, weight(data)))

    pictures = {}
    png_bytes = webp_bytes = 0
    for path in sorted(glob.glob(os.path.join(args.content, "**", "*"), recursive=True)):
        rel = os.path.relpath(path, args.content)
        if not is_picture(rel) or not os.path.isfile(path):
            continue
        with open(path, "rb") as f:
            png = f.read()
        buffer = io.BytesIO()
        Image.open(io.BytesIO(png)).save(buffer, "WEBP", quality=WEBP_QUALITY, method=6)
        webp = buffer.getvalue()
        name = "pictures/%s.webp" % short_hash(webp)
        with open(os.path.join(out, name), "wb") as f:
            f.write(webp)
        pictures["/content/" + rel.replace(os.sep, "/")] = name
        png_bytes += len(png)
        webp_bytes += len(webp)
    say("%d level pictures: %d bytes as PNG, %d as WebP at quality %d"
        % (len(pictures), png_bytes, webp_bytes, WEBP_QUALITY))

    late = {}
    for rel in LATE_FILES:
        path = os.path.join(args.content, rel)
        if not os.path.isfile(path):
            continue
        stem, ext = os.path.splitext(os.path.basename(rel))
        name, data = hashed_copy(path, os.path.join(out, "sounds"), stem, ext[1:])
        late["/content/" + rel] = "sounds/" + name
        say("%s, after the first frame: %s" % (rel, weight(data)))

    with open(args.icon, encoding="utf-8") as f:
        svg = f.read()
    icons = []
    shutil.copyfile(args.icon, os.path.join(out, "icon.svg"))
    for size in (192, 512):
        for maskable in (False, True):
            name = "icon-%d%s.png" % (size, "-maskable" if maskable else "")
            draw_icon(svg, size, maskable).save(os.path.join(out, name))
            icons.append({"src": name, "sizes": "%dx%d" % (size, size), "type": "image/png",
                          "purpose": "maskable" if maskable else "any"})
    draw_icon(svg, 180, True).convert("RGB").save(os.path.join(out, "apple-touch-icon.png"))
    manifest = {
        "name": "واژه",
        "short_name": "واژه",
        "description": "بازی معمای واژه‌ها",
        "lang": "fa",
        "dir": "rtl",
        "start_url": "./",
        "scope": "./",
        "display": "standalone",
        "orientation": "portrait",
        "background_color": "#F5EEDC",
        "theme_color": "#F5EEDC",
        "icons": icons,
    }
    with open(os.path.join(out, "manifest.webmanifest"), "w", encoding="utf-8") as f:
        json.dump(manifest, f, ensure_ascii=False, indent=1)

    with open(args.page, encoding="utf-8") as f:
        page = f.read()
    page_site = {"files": files, "sizes": sizes, "pictures": pictures, "late": late}
    page = page.replace("/*SITE*/null", json.dumps(page_site, ensure_ascii=False))
    with open(os.path.join(out, "index.html"), "w", encoding="utf-8") as f:
        f.write(page)
    say("index.html: %s" % weight(page.encode("utf-8")))

    # The service worker keeps what the first screen needs; pictures join it
    # as they are first shown. Its text changes with any file, so a new
    # version of the game installs as a whole.
    core = ["./", "index.html", "manifest.webmanifest", "icon.svg", "icon-192.png",
            "icon-192-maskable.png"] + [files[e] for e in ("js", "wasm", "data")] + sorted(late.values())
    with open(args.worker, encoding="utf-8") as f:
        worker = f.read()
    version = short_hash(json.dumps([core, page_site]).encode("utf-8"))
    worker = worker.replace('"/*VERSION*/"', json.dumps(version))
    worker = worker.replace("/*CORE*/[]", json.dumps(core))
    worker = worker.replace("/*PICTURES*/[]", json.dumps(sorted(pictures.values())))
    with open(os.path.join(out, "sw.js"), "w", encoding="utf-8") as f:
        f.write(worker)
    first = sum(len(gzip.compress(open(os.path.join(out, files[e]), "rb").read(), 9))
                for e in ("js", "wasm", "data"))
    first += len(gzip.compress(page.encode("utf-8"), 9))
    say("before the first frame: %d bytes gzip -9 (index.html and the program's three files)"
        % first)


def main():
    parser = argparse.ArgumentParser()
    sub = parser.add_subparsers(dest="command", required=True)
    s = sub.add_parser("stage")
    s.add_argument("content")
    s.add_argument("fonts", nargs="+")
    s.add_argument("--fallback", action="append", default=[])
    s.add_argument("--sources", action="append", default=[])
    s.add_argument("--out", required=True)
    w = sub.add_parser("site")
    for option in ("--built", "--content", "--icon", "--page", "--worker", "--out"):
        w.add_argument(option, required=True)
    args = parser.parse_args()
    stage(args) if args.command == "stage" else site(args)


if __name__ == "__main__":
    main()
