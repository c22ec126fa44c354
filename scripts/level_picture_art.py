"""Pictures that one emoji cannot show: scenes put together from several emoji,
shapes drawn by hand and the tint (a night sky for the stars).

make_level_pictures.py draws a level from here when its answer is in SCENES;
each scene is a function of a Painter, which draws in the picture's own
256-pixel coordinates at four times the size and shrinks the result, so the
shapes have soft edges like the emoji beside them.
"""
import math

from PIL import Image, ImageDraw, ImageFilter, ImageFont

SIZE = 256
MARGIN = 8
RADIUS = 48
SCALE = 4
NASTALIQ_FONT = "/usr/share/fonts/truetype/noto/NotoNastaliqUrdu-Regular.ttf"

# Backgrounds a scene may ask for instead of its level's tint: (top, bottom, border).
NIGHT = ("#2E3C6E", "#121A38", "#0C1330")
DUSK = ("#3B3F73", "#E7A26B", "#2C2F5C")
DARK_ROOM = ("#1E2233", "#07080D", "#05060A")
SEA = ("#CFEAF5", "#2B6E9E", "#1F5A85")


class Painter:
    """One scene's canvas: shapes in 256-pixel units, emoji by centre and size."""

    def __init__(self, picture, emoji_font, render_emoji):
        self.picture = picture
        self._font = emoji_font
        self._render = render_emoji
        self._layer = None
        self._draw = None
        self._Open()

    def _Open(self):
        self._layer = Image.new("RGBA", (SIZE * SCALE, SIZE * SCALE), (0, 0, 0, 0))
        self._draw = ImageDraw.Draw(self._layer)

    def Flush(self):
        """Puts the shapes drawn so far onto the picture, inside its rounded square."""
        small = self._layer.resize((SIZE, SIZE), Image.LANCZOS)
        mask = Image.new("L", (SIZE, SIZE), 0)
        ImageDraw.Draw(mask).rounded_rectangle(
            (MARGIN + 2, MARGIN + 2, SIZE - 3 - MARGIN, SIZE - 3 - MARGIN), RADIUS - 2, fill=255)
        alpha = Image.composite(small.getchannel("A"), Image.new("L", (SIZE, SIZE), 0), mask)
        small.putalpha(alpha)
        self.picture.alpha_composite(small)
        self._Open()

    @staticmethod
    def _P(points):
        return [(x * SCALE, y * SCALE) for x, y in points]

    def Polygon(self, points, fill, outline=None, width=0):
        self._draw.polygon(self._P(points), fill=fill, outline=outline, width=width * SCALE)

    def Ellipse(self, box, fill=None, outline=None, width=0):
        x0, y0, x1, y1 = box
        self._draw.ellipse((x0 * SCALE, y0 * SCALE, x1 * SCALE, y1 * SCALE), fill=fill,
                           outline=outline, width=round(width * SCALE))

    def Rect(self, box, fill, radius=0):
        x0, y0, x1, y1 = box
        self._draw.rounded_rectangle((x0 * SCALE, y0 * SCALE, x1 * SCALE, y1 * SCALE),
                                     radius * SCALE, fill=fill)

    def Line(self, points, fill, width):
        self._draw.line(self._P(points), fill=fill, width=round(width * SCALE), joint="curve")

    def Arc(self, box, start, end, fill, width):
        x0, y0, x1, y1 = box
        self._draw.arc((x0 * SCALE, y0 * SCALE, x1 * SCALE, y1 * SCALE), start, end, fill=fill,
                       width=round(width * SCALE))

    def Glow(self, centre, radius, colour, blur):
        """A soft round light, drawn straight onto the picture."""
        self.Flush()
        glow = Image.new("RGBA", (SIZE, SIZE), (0, 0, 0, 0))
        cx, cy = centre
        ImageDraw.Draw(glow).ellipse((cx - radius, cy - radius, cx + radius, cy + radius),
                                     fill=colour)
        self.picture.alpha_composite(glow.filter(ImageFilter.GaussianBlur(blur)))

    def Star(self, centre, radius, fill, points=4):
        cx, cy = centre
        shape = []
        for i in range(points * 2):
            r = radius if i % 2 == 0 else radius * 0.38
            a = math.pi * i / points - math.pi / 2
            shape.append((cx + r * math.cos(a), cy + r * math.sin(a)))
        self.Polygon(shape, fill)

    def Emoji(self, text, centre, box, hue_shift=0, alpha=255, shadow=True):
        """An emoji whose longer side is `box` pixels, centred on `centre`."""
        self.Flush()
        glyph = self._render(self._font, text, box)
        if hue_shift:
            from make_level_pictures import ShiftHue
            glyph = ShiftHue(glyph, hue_shift)
        if alpha < 255:
            glyph.putalpha(glyph.getchannel("A").point(lambda a: a * alpha // 255))
        x = round(centre[0] - glyph.width / 2)
        y = round(centre[1] - glyph.height / 2)
        if shadow:
            cast = Image.new("RGBA", (SIZE, SIZE), (0, 0, 0, 0))
            cast.paste((40, 30, 20, 255), (x, y + 4),
                       glyph.getchannel("A").point(lambda a: a * 45 // 255))
            self.picture.alpha_composite(cast.filter(ImageFilter.GaussianBlur(4)))
        layer = Image.new("RGBA", (SIZE, SIZE), (0, 0, 0, 0))
        layer.alpha_composite(glyph, (max(x, 0), max(y, 0)),
                              (max(-x, 0), max(-y, 0)))
        self.picture.alpha_composite(layer)

    def Text(self, text, centre, size, fill):
        """Persian text in Nastaliq, shaped right to left."""
        self.Flush()
        font = ImageFont.truetype(NASTALIQ_FONT, size * SCALE, layout_engine=ImageFont.Layout.RAQM)
        layer = Image.new("RGBA", (SIZE * SCALE, SIZE * SCALE), (0, 0, 0, 0))
        draw = ImageDraw.Draw(layer)
        draw.text((centre[0] * SCALE, centre[1] * SCALE), text, font=font, fill=fill, anchor="mm",
                  direction="rtl", language="fa")
        self.picture.alpha_composite(layer.resize((SIZE, SIZE), Image.LANCZOS))


# ---- the scenes, by answer -------------------------------------------------


def MiladTower(p):
    # Tehran's tower: a tall tapering shaft, the many-sided head with its
    # windows two thirds up, and the mast above; the Alborz behind it.
    p.Polygon([(20, 205), (70, 150), (105, 180), (150, 135), (200, 175), (236, 160), (236, 236),
               (20, 236)], (150, 170, 190, 255))
    p.Polygon([(150, 135), (165, 148), (150, 150), (140, 145)], (245, 248, 252, 255))
    p.Polygon([(121, 232), (135, 232), (131, 100), (125, 100)], (205, 210, 220, 255))
    p.Polygon([(112, 232), (144, 232), (136, 214), (120, 214)], (170, 176, 190, 255))
    p.Polygon([(100, 100), (156, 100), (164, 86), (156, 72), (100, 72), (92, 86)],
              (120, 130, 150, 255))
    p.Rect((98, 80, 158, 90), (120, 200, 235, 255), radius=3)
    p.Polygon([(106, 72), (150, 72), (142, 62), (114, 62)], (180, 186, 200, 255))
    p.Rect((124, 28, 132, 62), (215, 220, 228, 255))
    p.Line([(128, 28), (128, 14)], (235, 70, 60, 255), 3)


def Iceberg(p):
    # The tip above the sea and the far bigger body under it; a ship far off.
    p.Rect((10, 120, 246, 246), (40, 110, 170, 200))
    p.Polygon([(70, 122), (128, 52), (150, 80), (172, 70), (196, 122)], (246, 250, 255, 255))
    p.Polygon([(128, 52), (150, 80), (140, 122), (118, 122)], (205, 228, 245, 255))
    p.Polygon([(40, 126), (226, 126), (238, 170), (200, 226), (110, 238), (52, 205), (30, 160)],
              (175, 215, 240, 170))
    p.Line([(10, 121), (246, 121)], (255, 255, 255, 200), 2)
    p.Emoji("\U0001f6a2", (42, 104), 38, shadow=False)


def MoonBehindCloud(p):
    # The moon half out from behind a cloud, at night.
    for x, y, r in [(50, 50, 4), (205, 60, 3), (190, 200, 3), (70, 190, 2), (215, 130, 2)]:
        p.Star((x, y), r * 2, (255, 250, 220, 255))
    p.Glow((150, 100), 62, (255, 240, 190, 90), 14)
    p.Emoji("\U0001f315", (150, 100), 100, shadow=False)
    p.Emoji("\u2601\ufe0f", (110, 150), 150)


def BamCitadel(p):
    # Bam's citadel of sun-dried mud brick: walls and round towers rising up
    # a hill, the keep on top; a date palm at its foot.
    mud = (196, 150, 102, 255)
    shade = (160, 116, 76, 255)
    p.Polygon([(14, 236), (14, 200), (242, 200), (242, 236)], (214, 180, 130, 255))
    p.Rect((30, 150, 226, 206), mud)
    for x in range(30, 226, 14):
        p.Rect((x, 142, x + 8, 152), mud)
    for x in (30, 112, 200):
        p.Rect((x - 4, 130, x + 22, 206), shade, radius=8)
        for dx in (0, 10):
            p.Rect((x - 4 + dx, 122, x + 4 + dx, 132), shade)
    p.Rect((88, 100, 168, 150), mud)
    for x in range(88, 168, 12):
        p.Rect((x, 92, x + 7, 102), mud)
    p.Rect((114, 58, 142, 100), shade, radius=4)
    for x in (114, 124, 134):
        p.Rect((x, 50, x + 7, 60), shade)
    p.Rect((120, 70, 136, 84), (90, 60, 40, 255), radius=6)
    p.Rect((116, 176, 140, 206), (90, 60, 40, 255), radius=12)
    for x in (56, 70, 180):
        p.Rect((x, 164, x + 6, 176), (110, 76, 50, 255), radius=3)
    p.Emoji("\U0001f334", (212, 190), 62)


def Setar(p):
    # A setar: a small pear-shaped mulberry bowl, a long neck with tied
    # frets and four strings.
    wood = (160, 92, 48, 255)
    p.Line([(58, 206), (196, 50)], (120, 70, 36, 255), 14)
    for i in range(1, 10):
        t = 0.1 + i * 0.075
        x, y = 58 + (196 - 58) * t, 206 + (50 - 206) * t
        p.Line([(x - 6, y - 5), (x + 6, y + 5)], (230, 210, 170, 255), 1.5)
    p.Ellipse((26, 168, 96, 238), wood)
    p.Ellipse((34, 176, 88, 230), (186, 112, 60, 255))
    p.Polygon([(188, 58), (204, 42), (218, 50), (202, 66)], (110, 64, 32, 255))
    for k in (-4, -1.5, 1.5, 4):
        p.Line([(54 + k, 212 + k), (198 + k, 52 + k)], (240, 235, 220, 220), 0.8)
    for x, y in ((206, 38), (216, 46), (222, 56)):
        p.Ellipse((x - 4, y - 4, x + 4, y + 4), (90, 52, 26, 255))
    p.Rect((44, 196, 60, 202), (240, 225, 190, 255), radius=2)


def Kamancheh(p):
    # A kamancheh stands upright on its spike: a round bowl under a skin, a
    # long neck, tuning pegs; its horsehair bow lies across.
    wood = (140, 80, 40, 255)
    p.Line([(128, 236), (128, 200)], (90, 90, 96, 255), 4)
    p.Rect((120, 40, 136, 150), (110, 62, 30, 255), radius=4)
    for y in (52, 64, 76):
        p.Line([(108, y), (148, y)], (80, 44, 22, 255), 5)
    p.Ellipse((116, 22, 140, 46), wood)
    p.Ellipse((84, 136, 172, 214), wood)
    p.Ellipse((96, 140, 160, 186), (240, 228, 200, 255))
    p.Rect((118, 150, 138, 156), (230, 200, 150, 255), radius=2)
    for k in (-3, 0, 3):
        p.Line([(128 + k, 48), (128 + k, 200)], (250, 245, 230, 220), 0.8)
    p.Line([(30, 120), (226, 196)], (70, 40, 20, 255), 4)
    p.Line([(34, 128), (222, 202)], (245, 240, 225, 255), 2)
    p.Line([(30, 120), (34, 128)], (70, 40, 20, 255), 4)


def ReedPen(p):
    # A reed pen with its slanted nib, an inkwell, and a Nastaliq word.
    p.Text("عشق", (104, 140), 58, (30, 24, 20, 255))
    p.Line([(150, 202), (226, 48)], (196, 150, 90, 255), 12)
    for t in (0.3, 0.62):
        x, y = 150 + 76 * t, 202 - 154 * t
        p.Line([(x - 7, y - 3), (x + 7, y + 3)], (150, 104, 56, 255), 3)
    p.Polygon([(144, 214), (156, 196), (146, 194), (140, 210)], (120, 80, 40, 255))
    p.Polygon([(142, 216), (146, 208), (140, 210)], (30, 24, 20, 255))
    p.Rect((186, 196, 226, 230), (60, 70, 110, 255), radius=8)
    p.Rect((194, 186, 218, 198), (40, 46, 80, 255), radius=3)
    p.Ellipse((196, 190, 216, 196), (20, 20, 30, 255))


def Spring(p):
    # Water welling out of the rocks of a mountainside and running downhill.
    p.Polygon([(10, 150), (80, 60), (130, 100), (190, 40), (246, 110), (246, 246), (10, 246)],
              (150, 140, 120, 255))
    p.Polygon([(190, 40), (212, 70), (196, 66), (176, 58)], (245, 248, 252, 255))
    p.Polygon([(110, 140), (128, 134), (132, 180), (150, 246), (92, 246), (112, 180)],
              (90, 170, 225, 255))
    p.Line([(120, 150), (118, 200), (112, 240)], (210, 240, 255, 255), 3)
    p.Emoji("\U0001faa8", (86, 140), 64)
    p.Emoji("\U0001faa8", (160, 146), 56)
    p.Emoji("\U0001f4a7", (124, 118), 34, shadow=False)
    p.Emoji("\U0001f33f", (64, 214), 44)


def LutDesert(p):
    # The Lut: bare dunes and wind-cut kaluts under a burning sun; no plant.
    p.Glow((190, 70), 46, (255, 200, 80, 150), 12)
    p.Emoji("\u2600\ufe0f", (190, 70), 70, shadow=False)
    p.Polygon([(10, 170), (60, 150), (80, 120), (96, 122), (104, 150), (150, 160), (246, 140),
               (246, 246), (10, 246)], (214, 140, 80, 255))
    p.Polygon([(70, 150), (80, 120), (96, 122), (104, 150)], (170, 100, 56, 255))
    p.Polygon([(10, 200), (90, 178), (170, 196), (246, 176), (246, 246), (10, 246)],
              (235, 176, 110, 255))
    p.Line([(40, 214), (120, 200), (200, 214)], (250, 210, 150, 255), 2)
    p.Emoji("\U0001f321\ufe0f", (56, 92), 72)


def OneHand(p):
    # One hand alone, and no sound comes of it.
    p.Emoji("\u270b", (112, 138), 140)
    p.Emoji("\U0001f507", (196, 66), 58)


def WhiteEgg(p):
    # A white hen's egg, shaded, on a little straw.
    p.Line([(50, 212), (206, 206)], (210, 170, 90, 255), 6)
    p.Line([(62, 204), (196, 216)], (230, 196, 110, 255), 5)
    p.Line([(70, 214), (190, 200)], (190, 150, 70, 255), 4)
    p.Ellipse((74, 40, 182, 206), (226, 224, 218, 255))
    p.Ellipse((78, 44, 174, 196), (246, 245, 240, 255))
    p.Ellipse((88, 52, 160, 170), (255, 255, 253, 255))
    p.Ellipse((100, 64, 124, 100), (255, 255, 255, 255))


def Caravanserai(p):
    # A caravanserai of the old roads: a walled square with corner towers and
    # its tall arched gate; a camel arriving.
    brick = (214, 170, 112, 255)
    dark = (176, 130, 80, 255)
    p.Rect((10, 196, 246, 246), (226, 196, 140, 255))
    p.Rect((26, 96, 230, 200), brick)
    for x in (22, 210):
        p.Rect((x, 84, x + 26, 200), dark, radius=10)
    p.Rect((92, 60, 164, 200), dark)
    p.Polygon([(106, 200), (106, 106), (128, 82), (150, 106), (150, 200)], (80, 52, 30, 255))
    for x in (54, 174):
        p.Polygon([(x, 170), (x, 136), (x + 12, 124), (x + 24, 136), (x + 24, 170)],
                  (150, 104, 60, 255))
    p.Emoji("\U0001f42a", (196, 206), 64)


def BlackHole(p):
    # A black hole seen from above: matter swirling in bright arms that wind
    # tighter and redder towards the black core, which lets nothing out.
    for x, y in [(40, 40), (214, 52), (30, 190), (220, 206), (60, 130), (206, 128)]:
        p.Star((x, y), 5, (230, 230, 255, 255))
    p.Glow((128, 128), 80, (255, 140, 60, 90), 18)
    for arm in range(3):
        points = []
        for i in range(60):
            t = i / 59
            a = arm * 2 * math.pi / 3 + t * 2.6 * math.pi
            r = 96 - 70 * t
            points.append((128 + r * math.cos(a), 128 + r * math.sin(a) * 0.92))
        for i in range(len(points) - 1):
            t = i / (len(points) - 1)
            colour = (255, round(230 - 150 * t), round(150 - 130 * t), round(120 + 135 * t))
            p.Line(points[i:i + 2], colour, 3 + 9 * t)
    p.Glow((128, 128), 36, (255, 120, 40, 200), 6)
    p.Ellipse((100, 100, 156, 156), (0, 0, 0, 255))


def Darkness(p):
    # Darkness: a black room where only two eyes still catch a little light.
    p.Glow((128, 128), 40, (120, 130, 170, 40), 20)
    p.Emoji("\U0001f440", (128, 124), 96, alpha=150, shadow=False)


def SolarEclipse(p):
    # The moon's dark disk over the sun by day: the corona all round and one
    # bright bead where the last sunlight slips past.
    p.Glow((128, 128), 92, (255, 230, 150, 170), 18)
    p.Glow((128, 128), 66, (255, 250, 220, 255), 6)
    p.Ellipse((70, 70, 186, 186), (28, 26, 40, 255))
    p.Glow((176, 88), 14, (255, 255, 240, 255), 4)
    p.Star((176, 88), 22, (255, 255, 245, 255))


def BigDipper(p):
    # The seven stars of the Great Bear's dipper, joined, and the pointers'
    # line out to the pole star.
    stars = [(36, 78), (74, 70), (106, 88), (138, 112), (146, 160), (204, 168), (214, 118)]
    p.Line(stars[3:] + [stars[3]], (170, 190, 240, 150), 2)
    p.Line(stars[:4], (170, 190, 240, 150), 2)
    p.Line([(214, 118), (226, 36)], (250, 240, 190, 110), 1.5)
    p.Star((226, 34), 9, (255, 245, 200, 255))
    for x, y in stars:
        p.Glow((x, y), 9, (200, 215, 255, 110), 4)
        p.Star((x, y), 12, (255, 255, 255, 255))
    for x, y in [(60, 200), (120, 34), (180, 220), (90, 150), (30, 140)]:
        p.Star((x, y), 3, (200, 205, 240, 255))


def Emojis(*items):
    """A scene of emoji only: (emoji, centre x, centre y, size[, hue turn]),
    back to front."""
    def Scene(p):
        for text, x, y, size, *hue in items:
            p.Emoji(text, (x, y), size, hue_shift=hue[0] if hue else 0)
    return Scene


def Carpet(p):
    # A Persian carpet: a red field with a medallion, corner pieces and a
    # patterned border, its fringe at both ends.
    p.Rect((44, 24, 212, 232), (150, 30, 40, 255), radius=4)
    p.Rect((54, 34, 202, 222), (20, 40, 90, 255), radius=2)
    p.Rect((62, 42, 194, 214), (176, 40, 48, 255))
    for y in range(40, 220, 12):
        p.Ellipse((47, y, 53, y + 6), (240, 200, 120, 255))
        p.Ellipse((203, y, 209, y + 6), (240, 200, 120, 255))
    p.Polygon([(128, 70), (166, 128), (128, 186), (90, 128)], (20, 40, 90, 255))
    p.Polygon([(128, 86), (154, 128), (128, 170), (102, 128)], (240, 200, 120, 255))
    p.Ellipse((116, 116, 140, 140), (176, 40, 48, 255))
    for cx, cy in ((62, 42), (194, 42), (62, 214), (194, 214)):
        p.Ellipse((cx - 18, cy - 18, cx + 18, cy + 18), (20, 40, 90, 255))
    for x in range(48, 210, 8):
        p.Line([(x, 24), (x, 12)], (245, 235, 210, 255), 2)
        p.Line([(x, 232), (x, 244)], (245, 235, 210, 255), 2)


def Samovar(p):
    # A brass samovar: the round-shouldered urn on its foot, the little tap,
    # the handles, and the teapot sitting on its crown.
    brass = (214, 160, 60, 255)
    light = (246, 214, 120, 255)
    p.Polygon([(96, 236), (160, 236), (148, 214), (108, 214)], (170, 120, 40, 255))
    p.Rect((112, 200, 144, 216), (170, 120, 40, 255))
    p.Ellipse((70, 96, 186, 214), brass)
    p.Rect((80, 110, 176, 196), brass, radius=30)
    p.Rect((96, 110, 112, 196), light, radius=8)
    p.Rect((80, 150, 176, 156), (170, 120, 40, 255))
    p.Arc((52, 110, 86, 150), 90, 270, (150, 100, 30, 255), 6)
    p.Arc((170, 110, 204, 150), 270, 90, (150, 100, 30, 255), 6)
    p.Rect((176, 168, 206, 176), (150, 100, 30, 255), radius=3)
    p.Rect((200, 168, 208, 186), (150, 100, 30, 255), radius=3)
    p.Rect((104, 86, 152, 100), (170, 120, 40, 255), radius=4)
    p.Emoji("\U0001fad6", (128, 58), 72)


def Bazaar(p):
    # A covered bazaar seen down its length: brick vaults one behind the
    # other, each with the round skylight at its crown, and the lit shops
    # under the arches on both sides.
    brick = (200, 150, 96, 255)
    dark = (150, 104, 60, 255)
    for k, (w, top, shade) in enumerate(((220, 40, brick), (160, 70, (190, 140, 88, 255)),
                                         (104, 98, (178, 130, 80, 255)))):
        x0, x1 = 128 - w / 2, 128 + w / 2
        p.Ellipse((x0, top, x1, top + w), dark)
        p.Ellipse((x0 + 8, top + 8, x1 - 8, top + w - 8), shade)
        p.Ellipse((124, top + 2, 132, top + 10), (250, 240, 200, 255))
    p.Rect((14, 150, 242, 240), brick)
    p.Polygon([(96, 240), (96, 170), (128, 132), (160, 170), (160, 240)], (250, 220, 150, 255))
    for x in (30, 194):
        p.Polygon([(x, 240), (x, 190), (x + 16, 168), (x + 32, 190), (x + 32, 240)],
                  (255, 200, 110, 255))
        p.Rect((x + 4, 212, x + 28, 218), (200, 70, 60, 255))
    p.Polygon([(14, 150), (96, 170), (96, 176), (14, 158)], dark)
    p.Polygon([(242, 150), (160, 170), (160, 176), (242, 158)], dark)
    p.Emoji("\U0001f9fa", (128, 222), 36)


def Saffron(p):
    # The saffron crocus: violet petals, and the three red threads that are
    # the spice, with a few more threads lying beside it.
    p.Line([(128, 236), (128, 150)], (80, 140, 70, 255), 5)
    for dx in (-30, 30):
        p.Line([(128, 230), (128 + dx, 150)], (90, 160, 80, 255), 3)
    for a in (-60, -20, 20, 60):
        r = math.radians(a)
        cx, cy = 128 + 40 * math.sin(r), 110 - 24 * math.cos(r)
        p.Ellipse((cx - 24, cy - 44, cx + 24, cy + 44), (150, 100, 200, 255))
    p.Ellipse((100, 70, 156, 160), (176, 130, 224, 255))
    for dx in (-14, 0, 14):
        p.Line([(128, 130), (128 + dx * 2.2, 52)], (210, 30, 30, 255), 4)
    for x in range(36, 90, 10):
        p.Line([(x, 214), (x + 16, 200)], (210, 40, 30, 255), 3)


def Mortar(p):
    # A brass mortar and pestle, and the water splashing out of it.
    p.Polygon([(70, 140), (186, 140), (170, 206), (86, 206)], (190, 140, 60, 255))
    p.Rect((96, 206, 160, 222), (160, 110, 40, 255), radius=4)
    p.Ellipse((64, 128, 192, 152), (150, 100, 30, 255))
    p.Ellipse((74, 132, 182, 148), (90, 160, 220, 255))
    p.Line([(150, 140), (196, 40)], (170, 120, 50, 255), 14)
    p.Ellipse((186, 28, 210, 52), (170, 120, 50, 255))
    p.Emoji("\U0001f4a6", (86, 96), 56, shadow=False)


def QabusTower(p):
    # Gonbad-e Qabus: a fluted brick tower with a pointed cone, on its hill.
    brick = (178, 122, 76, 255)
    p.Polygon([(14, 236), (60, 196), (196, 196), (242, 236)], (150, 180, 110, 255))
    p.Polygon([(100, 200), (156, 200), (150, 70), (106, 70)], brick)
    for x in (110, 122, 134, 146):
        p.Line([(x - 2, 198), (x, 72)], (140, 92, 56, 255), 2)
    p.Polygon([(100, 72), (156, 72), (128, 14)], (150, 100, 60, 255))
    p.Rect((100, 66, 156, 76), (200, 150, 100, 255))
    p.Rect((120, 172, 136, 200), (80, 50, 30, 255), radius=8)


def NatureDay(p):
    # Out of town on the thirteenth day: a stream carries the Nowruz sprouts
    # away beside the picnic.
    p.Polygon([(10, 150), (246, 130), (246, 246), (10, 246)], (140, 200, 100, 255))
    p.Polygon([(10, 200), (120, 180), (246, 196), (246, 230), (120, 214), (10, 236)],
              (110, 180, 230, 255))
    p.Emoji("\U0001f333", (60, 120), 80)
    p.Emoji("\U0001f9fa", (180, 150), 60)
    p.Emoji("\U0001f331", (120, 196), 40)


def TeaHills(p):
    # Tea gardens in rows on the green slopes of Gilan, a teapot in front.
    p.Polygon([(10, 120), (90, 80), (170, 110), (246, 90), (246, 246), (10, 246)],
              (96, 160, 80, 255))
    for y in range(112, 236, 16):
        p.Line([(10, y + 10), (128, y - 6), (246, y + 4)], (60, 120, 50, 255), 5)
    p.Emoji("\U0001fad6", (128, 182), 96)


def EnamelPlate(p):
    # A plate of Isfahan enamel: turquoise and deep blue with white flowers.
    p.Ellipse((30, 30, 226, 226), (20, 60, 140, 255))
    p.Ellipse((40, 40, 216, 216), (40, 150, 190, 255))
    p.Ellipse((74, 74, 182, 182), (20, 60, 140, 255))
    for k in range(12):
        a = k * math.pi / 6
        cx, cy = 128 + 72 * math.cos(a), 128 + 72 * math.sin(a)
        p.Ellipse((cx - 10, cy - 10, cx + 10, cy + 10), (250, 250, 250, 255))
        p.Ellipse((cx - 4, cy - 4, cx + 4, cy + 4), (230, 170, 40, 255))
    for k in range(6):
        a = k * math.pi / 3
        p.Polygon([(128, 128), (128 + 44 * math.cos(a - 0.3), 128 + 44 * math.sin(a - 0.3)),
                   (128 + 50 * math.cos(a), 128 + 50 * math.sin(a)),
                   (128 + 44 * math.cos(a + 0.3), 128 + 44 * math.sin(a + 0.3))],
                  (250, 250, 250, 255))
    p.Ellipse((112, 112, 144, 144), (230, 170, 40, 255))


def Pistachios(p):
    # Open pistachios: beige shells split wide on their green kernels.
    for cx, cy, tilt in ((92, 150, -25), (164, 150, 25), (128, 92, 0)):
        t = math.radians(tilt)
        def R(x, y):
            return (cx + x * math.cos(t) - y * math.sin(t), cy + x * math.sin(t) + y * math.cos(t))
        shell = [R(34 * math.cos(a) * 0.8, 44 * math.sin(a)) for a in [i * math.pi / 18 for i in range(36)]]
        p.Polygon(shell, (226, 200, 150, 255))
        kernel = [R(20 * math.cos(a) * 0.8, 34 * math.sin(a)) for a in [i * math.pi / 18 for i in range(36)]]
        p.Polygon(kernel, (140, 180, 70, 255))
        p.Line([R(0, -44), R(0, -26)], (190, 160, 110, 255), 3)


def Khatam(p):
    # Khatam inlay: a box lid of tiny star patterns in bone, brass and wood.
    p.Rect((30, 56, 226, 216), (110, 60, 30, 255), radius=10)
    p.Rect((40, 66, 216, 206), (150, 90, 44, 255), radius=6)
    colours = [(240, 230, 210, 255), (200, 160, 60, 255), (70, 40, 20, 255)]
    for row in range(4):
        for col in range(5):
            cx, cy = 58 + col * 35, 84 + row * 36
            p.Star((cx, cy), 16, colours[(row + col) % 3], points=6)
            p.Star((cx, cy), 8, colours[(row + col + 1) % 3], points=6)
    p.Rect((30, 56, 226, 66), (200, 160, 60, 255), radius=4)


def RedCells(p):
    # Red blood cells: soft red disks, thinner in the middle.
    for cx, cy, r in ((84, 96, 44), (170, 88, 38), (128, 168, 48), (200, 180, 30), (50, 190, 28)):
        p.Ellipse((cx - r, cy - r * 0.9, cx + r, cy + r * 0.9), (190, 30, 40, 255))
        p.Ellipse((cx - r * 0.8, cy - r * 0.72, cx + r * 0.8, cy + r * 0.72), (220, 60, 60, 255))
        p.Ellipse((cx - r * 0.42, cy - r * 0.36, cx + r * 0.42, cy + r * 0.36), (170, 24, 36, 255))


def Bisotun(p):
    # The Bisotun rock: a cliff face, a carved panel of figures and columns
    # of wedge-shaped script.
    p.Polygon([(10, 246), (10, 60), (60, 30), (150, 40), (246, 20), (246, 246)],
              (170, 150, 130, 255))
    p.Rect((40, 70, 216, 200), (196, 178, 156, 255), radius=6)
    for x in (60, 80, 100):
        p.Ellipse((x - 6, 84, x + 6, 96), (120, 100, 84, 255))
        p.Rect((x - 6, 96, x + 6, 130), (120, 100, 84, 255), radius=3)
    for col in range(6):
        for row in range(8):
            x, y = 118 + col * 16, 84 + row * 14
            p.Polygon([(x, y), (x + 8, y + 3), (x, y + 6)], (110, 90, 74, 255))
            p.Line([(x + 8, y + 3), (x + 12, y + 3)], (110, 90, 74, 255), 1.5)
    for row in range(3):
        for col in range(11):
            x, y = 48 + col * 15, 150 + row * 14
            p.Polygon([(x, y), (x + 8, y + 3), (x, y + 6)], (110, 90, 74, 255))


def PeriodicTable(p):
    # The periodic table's shape: tall columns at both sides, the low middle,
    # two rows set apart below.
    groups = [(220, 110, 100, 255), (240, 180, 90, 255), (120, 180, 220, 255),
              (140, 200, 120, 255), (190, 150, 220, 255)]
    cell = 12
    def Cell(col, row, colour):
        x, y = 20 + col * cell, 36 + row * cell
        p.Rect((x, y, x + cell - 2, y + cell - 2), colour, radius=2)
    for row in range(7):
        Cell(0, row, groups[0])
        if row >= 1:
            Cell(1, row, groups[1])
            for col in range(12, 17):
                Cell(col, row, groups[3])
        if row >= 3:
            for col in range(2, 12):
                Cell(col, row, groups[2])
    for row in range(7):
        Cell(17, row, groups[4])
    for row in range(2):
        for col in range(3, 17):
            x, y = 20 + col * cell, 36 + (8 + row) * cell + 6
            p.Rect((x, y, x + cell - 2, y + cell - 2), (230, 200, 140, 255), radius=2)


def Soltaniyeh(p):
    # The dome of Soltaniyeh: a vast turquoise dome on an eight-sided brick
    # hall, with slim minarets round its crown.
    brick = (196, 150, 100, 255)
    p.Rect((40, 140, 216, 226), brick)
    for x in range(52, 216, 28):
        p.Polygon([(x, 226), (x, 180), (x + 9, 168), (x + 18, 180), (x + 18, 226)],
                  (140, 100, 66, 255))
    p.Rect((40, 130, 216, 142), (170, 124, 80, 255))
    p.Ellipse((58, 52, 198, 200), (40, 160, 180, 255))
    p.Rect((40, 128, 216, 142), (170, 124, 80, 255))
    p.Ellipse((84, 64, 120, 110), (120, 210, 220, 255))
    for x in (40, 78, 178, 216):
        p.Rect((x - 5, 96, x + 5, 132), (220, 200, 150, 255))
        p.Polygon([(x - 6, 96), (x + 6, 96), (x, 84)], (40, 160, 180, 255))
    p.Rect((10, 226, 246, 246), (214, 190, 140, 255))


def Hormuz(p):
    # Hormuz island in the gulf: hills striped red, ochre and violet.
    p.Rect((10, 150, 246, 246), (60, 140, 190, 255))
    p.Polygon([(30, 170), (70, 110), (110, 120), (150, 70), (200, 110), (230, 170)],
              (200, 60, 50, 255))
    p.Polygon([(60, 170), (96, 126), (130, 134), (160, 100), (196, 130), (212, 170)],
              (230, 170, 60, 255))
    p.Polygon([(96, 170), (126, 142), (160, 126), (190, 170)], (150, 90, 150, 255))
    p.Polygon([(20, 176), (236, 176), (228, 166), (28, 166)], (240, 220, 170, 255))
    p.Line([(40, 200), (90, 196)], (200, 230, 250, 255), 2)
    p.Line([(150, 214), (210, 210)], (200, 230, 250, 255), 2)


def SolarSystem(p):
    # The sun and its planets on their rings.
    for r in (40, 58, 76, 96, 116):
        p.Ellipse((128 - r, 128 - r * 0.5, 128 + r, 128 + r * 0.5), None,
                  (200, 210, 255, 120), 1.2)
    p.Glow((128, 128), 30, (255, 200, 80, 160), 8)
    p.Ellipse((108, 108, 148, 148), (255, 190, 50, 255))
    for r, a, size, colour in ((40, 0.5, 5, (200, 180, 160, 255)), (58, 2.4, 7, (240, 200, 120, 255)),
                               (76, 4.0, 8, (70, 140, 230, 255)), (96, 5.4, 7, (220, 90, 60, 255)),
                               (116, 1.2, 13, (220, 170, 120, 255))):
        x, y = 128 + r * math.cos(a), 128 + r * 0.5 * math.sin(a)
        p.Ellipse((x - size, y - size, x + size, y + size), colour)
    for x, y in ((30, 30), (220, 40), (40, 220), (210, 214), (120, 30)):
        p.Star((x, y), 4, (255, 255, 230, 255))


def Mosaic(p):
    # Cut-tile mosaic: an eight-pointed star pattern in turquoise, lapis,
    # white and ochre pieces.
    p.Rect((24, 24, 232, 232), (20, 60, 130, 255), radius=8)
    for row in range(3):
        for col in range(3):
            cx, cy = 62 + col * 66, 62 + row * 66
            p.Star((cx, cy), 32, (40, 170, 190, 255), points=8)
            p.Star((cx, cy), 20, (250, 246, 230, 255), points=8)
            p.Ellipse((cx - 8, cy - 8, cx + 8, cy + 8), (220, 160, 50, 255))
    for row in range(2):
        for col in range(2):
            cx, cy = 95 + col * 66, 95 + row * 66
            p.Polygon([(cx, cy - 12), (cx + 12, cy), (cx, cy + 12), (cx - 12, cy)],
                      (230, 190, 80, 255))


def Estekan(p):
    # A waisted tea glass of red tea on its saucer, sugar cubes beside it.
    p.Ellipse((52, 196, 204, 228), (230, 230, 236, 255))
    p.Ellipse((66, 200, 190, 222), (210, 210, 220, 255))
    glass = [(92, 60), (164, 60), (150, 120), (166, 196), (90, 196), (106, 120)]
    p.Polygon(glass, (240, 246, 250, 200))
    p.Polygon([(96, 80), (160, 80), (148, 120), (162, 190), (94, 190), (108, 120)],
              (176, 50, 30, 255))
    p.Polygon([(98, 82), (158, 82), (156, 88), (100, 88)], (210, 100, 50, 255))
    p.Line([(112, 100), (118, 124), (108, 180)], (255, 255, 255, 150), 3)
    p.Line([(92, 60), (164, 60)], (220, 230, 240, 255), 3)
    p.Rect((190, 168, 214, 192), (252, 252, 250, 255), radius=3)
    p.Rect((206, 184, 230, 208), (244, 244, 240, 255), radius=3)


def ShazdehGarden(p):
    # Shazdeh garden: a long water channel falling down steps between rows
    # of cypresses to the gate pavilion, the desert hills behind.
    p.Polygon([(10, 70), (80, 40), (160, 56), (246, 36), (246, 100), (10, 100)],
              (200, 170, 130, 255))
    p.Rect((10, 96, 246, 246), (130, 180, 100, 255))
    p.Rect((84, 60, 172, 100), (230, 220, 200, 255))
    for x in (94, 116, 138, 158):
        p.Polygon([(x, 100), (x, 76), (x + 6, 68), (x + 12, 76), (x + 12, 100)], (150, 130, 110, 255))
    p.Polygon([(116, 100), (140, 100), (176, 246), (80, 246)], (90, 170, 230, 255))
    for y in (130, 164, 204):
        w = (y - 100) * 0.33
        p.Line([(128 - 12 - w, y), (128 + 12 + w, y)], (230, 245, 255, 255), 3)
    for side in (-1, 1):
        for k in range(4):
            x = 128 + side * (36 + k * 20)
            y = 118 + k * 34
            h = 26 + k * 8
            p.Ellipse((x - 6 - k, y - h, x + 6 + k, y + h * 0.3), (40, 100, 50, 255))


def NastaliqWord(p):
    # One word in Nastaliq, its long sweeping stroke, on a sheet of paper.
    p.Rect((34, 50, 222, 206), (250, 244, 226, 255), radius=6)
    p.Rect((44, 60, 212, 196), (244, 234, 206, 255), radius=4)
    p.Text("شعر", (128, 118), 70, (30, 24, 20, 255))


def Ziggurat(p):
    # The ziggurat of Chogha Zanbil: stepped brick terraces, a stair up the
    # middle, the plain of Khuzestan round it.
    p.Rect((10, 200, 246, 246), (220, 196, 140, 255))
    tiers = [(24, 232, 150, 200), (52, 204, 110, 150), (80, 176, 74, 110), (104, 152, 46, 74)]
    shades = [(190, 140, 90, 255), (178, 128, 80, 255), (166, 118, 72, 255), (154, 108, 66, 255)]
    for (x0, x1, y0, y1), shade in zip(tiers, shades):
        p.Rect((x0, y0, x1, y1), shade)
        for y in range(y0 + 6, y1, 8):
            p.Line([(x0, y), (x1, y)], (140, 96, 58, 120), 1)
    p.Polygon([(116, 200), (140, 200), (136, 74), (120, 74)], (210, 170, 120, 255))
    for y in range(80, 200, 8):
        p.Line([(118, y), (138, y)], (170, 128, 84, 255), 1.5)
    p.Glow((206, 50), 20, (255, 230, 150, 150), 8)
    p.Ellipse((194, 38, 218, 62), (255, 220, 120, 255))


def Miniature(p):
    # An open manuscript: a painted panel in a gilt border on one page (a rider
    # under a cypress, as the old books drew their stories), lines of script on
    # the other.
    p.Polygon([(20, 64), (128, 78), (128, 214), (20, 200)], (236, 222, 188, 255))
    p.Polygon([(236, 64), (128, 78), (128, 214), (236, 200)], (246, 236, 208, 255))
    p.Line([(128, 78), (128, 214)], (170, 140, 96, 255), 2)
    p.Polygon([(32, 80), (118, 91), (118, 198), (32, 187)], (200, 160, 60, 255))
    p.Polygon([(37, 86), (113, 96), (113, 192), (37, 182)], (70, 130, 190, 255))
    p.Polygon([(37, 140), (113, 146), (113, 192), (37, 182)], (120, 170, 80, 255))
    p.Ellipse((44, 96, 62, 160), (40, 100, 50, 255))
    for k in range(7):
        y = 96 + k * 14
        p.Line([(142, y + 2 - k * 0.9), (222, y - 6 - k * 0.9)], (60, 44, 30, 220), 2.5)
    p.Flush()
    p.Emoji("\U0001f40e", (84, 156), 54)
    p.Emoji("\U0001f58c\ufe0f", (206, 200), 60)


def Persepolis(p):
    # Persepolis: slender columns, some whole and some broken, on the great
    # stone terrace, and a gateway's doorframe beside them.
    stone = (214, 196, 170, 255)
    shade = (180, 160, 134, 255)
    p.Rect((14, 196, 242, 236), shade)
    p.Rect((14, 188, 242, 198), stone)
    for k in range(0, 226, 14):
        p.Line([(14 + k, 206), (14 + k, 236)], (160, 140, 116, 255), 1)
    for x, top in ((40, 60), (72, 96), (104, 56), (136, 130), (168, 64)):
        p.Rect((x - 6, top, x + 6, 188), stone)
        for dx in (-3, 0, 3):
            p.Line([(x + dx, top + 4), (x + dx, 186)], shade, 1)
        p.Rect((x - 9, 180, x + 9, 188), shade)
        if top < 90:
            p.Polygon([(x - 16, top), (x + 16, top), (x + 10, top - 10), (x - 10, top - 10)], shade)
    p.Rect((192, 70, 230, 188), stone)
    p.Rect((200, 84, 222, 188), (150, 130, 106, 255))
    p.Rect((188, 62, 234, 72), shade)


def Windcatcher(p):
    # A Yazd windcatcher: the tall mud-brick tower with its slots, on the
    # roof of a domed house, and the wind going in.
    mud = (206, 160, 110, 255)
    dark = (120, 80, 50, 255)
    p.Rect((20, 160, 236, 236), mud)
    p.Ellipse((40, 126, 120, 196), (214, 172, 124, 255))
    p.Rect((140, 40, 200, 170), (196, 150, 100, 255))
    for x in (148, 162, 176, 190):
        p.Rect((x - 3, 56, x + 3, 120), dark, radius=2)
    p.Rect((136, 34, 204, 44), (176, 130, 86, 255))
    p.Rect((200, 190, 222, 236), dark, radius=10)
    for y, x0 in ((62, 40), (84, 22), (106, 48)):
        p.Line([(x0, y), (x0 + 60, y), (x0 + 90, y + 6)], (255, 255, 255, 220), 3)


# Answer -> (scene, background): a background of None keeps the level's tint.
SCENES = {
    "برج میلاد": (MiladTower, None),
    "کوه یخ": (Iceberg, SEA),
    "پشت ابر": (MoonBehindCloud, NIGHT),
    "ارگ بم": (BamCitadel, None),
    "سه تار": (Setar, None),
    "کمانچه": (Kamancheh, None),
    "خوشنویسی": (ReedPen, None),
    "سرچشمه": (Spring, None),
    "کویر لوت": (LutDesert, None),
    "یک دست": (OneHand, None),
    "تخم مرغ": (WhiteEgg, None),
    "کاروانسرا": (Caravanserai, None),
    "سیاه چاله": (BlackHole, NIGHT),
    "تاریکی": (Darkness, DARK_ROOM),
    "کسوف": (SolarEclipse, DUSK),
    "دب اکبر": (BigDipper, NIGHT),
    "تخت جمشید": (Persepolis, None),
    "بادگیر": (Windcatcher, None),
    "نابرده رنج": (Emojis(("\u26cf\ufe0f", 100, 120, 120), ("\U0001fa99", 172, 176, 90)), None),
    "قالی بافی": (Carpet, None),
    "سماور": (Samovar, None),
    "پر کردن": (Emojis(("\U0001f3af", 150, 110, 130), ("\U0001f3f9", 80, 170, 90)), None),
    "تبریز": (Bazaar, None),
    "زعفران": (Saffron, None),
    "کار بیهوده": (Mortar, None),
    "الکترون": (Emojis(("\u269b\ufe0f", 128, 128, 164)), None),
    "نیما یوشیج": (Emojis(("\U0001f3d4\ufe0f", 128, 100, 150), ("\U0001f4dd", 168, 176, 90)), None),
    "اشعه ایکس": (Emojis(("\U0001fa7b", 128, 128, 160)), None),
    "گنبد قابوس": (QabusTower, None),
    "سیزده بدر": (NatureDay, None),
    "چای لاهیجان": (TeaHills, None),
    "میناکاری": (EnamelPlate, None),
    "رفسنجان": (Pistachios, None),
    "یاوه گویی": (Emojis(("\u2601\ufe0f", 90, 86, 110), ("\U0001faa2", 150, 170, 100),
                        ("\U0001f4ac", 190, 70, 70)), None),
    "صادق هدایت": (Emojis(("\U0001f989", 128, 128, 160)), None),
    "پنی سیلین": (Emojis(("\U0001f9eb", 128, 120, 170), ("\U0001f48a", 190, 190, 60)), None),
    "خاتم کاری": (Khatam, None),
    "گنجشک مفت": (Emojis(("\U0001faa8", 80, 176, 90), ("\U0001f426", 150, 100, 120)), None),
    "گلبول قرمز": (RedCells, None),
    "قاشق زنی": (Emojis(("\U0001f963", 120, 160, 130), ("\U0001f944", 170, 80, 100)), None),
    "کتیبه بیستون": (Bisotun, None),
    "سهراب سپهری": (Emojis(("\U0001f3a8", 110, 140, 140), ("\U0001f4a7", 190, 70, 60)), None),
    "خجالت زده": (Emojis(("\U0001f9ca", 128, 180, 110), ("\U0001faa8", 128, 108, 90),
                         ("\U0001f633", 198, 62, 56)), None),
    "مینیاتور": (Miniature, None),
    "سهل انگاری": (Emojis(("\U0001f442", 100, 128, 140), ("\U0001f4a4", 180, 80, 80)), None),
    "جدول تناوبی": (PeriodicTable, None),
    "غوره حلوا": (Emojis(("\U0001f347", 110, 128, 140, 150), ("\u23f3", 190, 180, 70)), None),
    "گنبد سلطانیه": (Soltaniyeh, None),
    "محمود حسابی": (Emojis(("\U0001f9d1\u200d\U0001f52c", 128, 128, 160)), None),
    "آجیل مشکل گشا": (Emojis(("\U0001f525", 184, 80, 70), ("\U0001f95c", 100, 150, 110),
                             ("\U0001f330", 164, 170, 84)), None),
    "نستعلیق": (NastaliqWord, None),
    "جزیره هرمز": (Hormuz, None),
    "چاپلوسی": (Emojis(("\U0001f349", 118, 150, 140), ("\U0001f4ac", 186, 70, 70)), None),
    "منظومه شمسی": (SolarSystem, NIGHT),
    "کمال الملک": (Emojis(("\U0001f5bc\ufe0f", 110, 128, 150), ("\U0001fa9e", 190, 176, 70)), None),
    "چهارشنبه سوری": (Emojis(("\U0001f525", 128, 140, 150), ("\U0001f387", 196, 64, 60)), DUSK),
    "محافظه کاری": (Emojis(("\U0001f9af", 128, 128, 160)), None),
    "پروین اعتصامی": (Emojis(("\U0001f4d7", 118, 136, 140), ("\U0001fab6", 186, 80, 80)), None),
    "کروموزوم": (Emojis(("\U0001f9ec", 128, 128, 160)), None),
    "غلامرضا تختی": (Emojis(("\U0001f93c", 118, 150, 150), ("\U0001f947", 196, 70, 64)), None),
    "حرکت برکت": (Emojis(("\U0001f3c3", 100, 130, 130), ("\U0001f33e", 186, 150, 90)), None),
    "کاشف السلطنه": (Emojis(("\U0001f331", 90, 150, 100), ("\U0001fad6", 168, 150, 100),
                            ("\U0001f6a2", 128, 66, 70)), None),
    "جبار باغچه بان": (Emojis(("\U0001f3eb", 186, 92, 84), ("\U0001f9cf", 92, 156, 116)), None),
    "علی اکبر دهخدا": (Emojis(("\U0001f4d4", 116, 132, 140), ("\U0001f50e", 184, 180, 80)), None),
    "نظریه نسبیت": (Emojis(("\U0001f570\ufe0f", 112, 140, 130), ("\U0001f680", 186, 70, 76)), NIGHT),
    "کاشی معرق": (Mosaic, None),
    "عباس کیارستمی": (Emojis(("\U0001f3ac", 112, 138, 140), ("\U0001f352", 188, 80, 80)), None),
    "ستاره دنباله دار": (Emojis(("\u2604\ufe0f", 128, 128, 170)), NIGHT),
    "مریم میرزاخانی": (Emojis(("\U0001f3c5", 100, 124, 150), ("\U0001f9ee", 180, 176, 80)), None),
    "استکان کمر باریک": (Estekan, None),
    "باغ شاهزاده ماهان": (ShazdehGarden, None),
    "محمدرضا شجریان": (Emojis(("\U0001f399\ufe0f", 110, 140, 140), ("\U0001f426", 190, 70, 70)), None),
    "فرصت طلبی": (Emojis(("\U0001f35e", 110, 150, 120), ("\U0001f4c8", 180, 80, 90)), None),
    "محمدحسین شهریار": (Emojis(("\U0001fab6", 110, 130, 140), ("\U0001f339", 184, 170, 90)), None),
    "مرداب انزلی": (Emojis(("\U0001fab7", 100, 170, 110), ("\U0001f986", 170, 110, 100)), SEA),
    "در دجله انداز": (Emojis(("\U0001f30a", 128, 170, 150), ("\U0001f35e", 128, 90, 80)), None),
    "آب زیر کاه": (Emojis(("\U0001f33e", 128, 110, 150), ("\U0001f4a7", 128, 196, 60)), None),
    "دستگاه گردش خون": (Emojis(("\U0001fac0", 128, 124, 150), ("\U0001fa78", 196, 190, 50)), None),
    "زیگورات چغازنبیل": (Ziggurat, None),
}
