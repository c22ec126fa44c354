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
}
