"""The pen every picture is drawn with: the palette, the SVG primitives, and the few shapes that
several families share (buttons, paper, the cork mascot, the boy's head, confetti).

Sizes are in points (the build rasterises at 2x). Game positions have y up from the bottom; SVG has
y down, so a game y g is 320 - g in a full-screen picture.
"""
import math

INK = "#3b2a20"
PAPER = "#fbf1dc"
PAPER_DARK = "#f1dfbb"
RED = "#e8553e"
RED_DARK = "#b93a28"
GREEN = "#6cc04a"
GREEN_DARK = "#4a9331"
BLUE = "#3d8fd6"
BLUE_DARK = "#2a6aa6"
YELLOW = "#f6c644"
YELLOW_DARK = "#d49b1f"
ORANGE = "#f39a2b"
ORANGE_DARK = "#c4701a"
PURPLE = "#9a74c9"
PURPLE_DARK = "#6f4f9b"
BROWN = "#a86b3c"
BROWN_LIGHT = "#d8a26a"
GREY = "#a7b0b8"
GREY_DARK = "#6f7a84"
SKIN = "#f7c9a0"
WHITE = "#ffffff"
CHALK = "#2f4a3a"
FONT = "Comic Neue"

drawn = {}


def picture(name, w, h, body):
    """Records one picture of w by h points; each name is drawn by one family only."""
    if name in drawn:
        raise SystemExit(f"draw_art: {name} is drawn twice")
    drawn[name] = (w, h, body)


def svg(w, h, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
            f'{body}\n</svg>\n')


def text(x, y, s, size, fill=INK, anchor="middle", weight="bold", extra=""):
    """Text centred vertically on y (the baseline sits about a third of the size below)."""
    return (f'<text x="{x}" y="{y + size * 0.35:.1f}" font-family="{FONT}" font-size="{size}" '
            f'font-weight="{weight}" fill="{fill}" text-anchor="{anchor}" {extra}>{s}</text>')


def rect(x, y, w, h, fill, r=0, sw=2.5, stroke=INK, extra=""):
    return (f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{r}" fill="{fill}" '
            f'stroke="{stroke}" stroke-width="{sw}" {extra}/>')


def circle(cx, cy, r, fill, sw=2.5, stroke=INK, extra=""):
    return (
        f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{fill}" stroke="{stroke}" stroke-width="{sw}" {extra}/>'
    )


def ellipse(cx, cy, rx, ry, fill, sw=2.5, stroke=INK, extra=""):
    return (f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="{fill}" stroke="{stroke}" '
            f'stroke-width="{sw}" {extra}/>')


def path(d, fill, sw=2.5, stroke=INK, extra=""):
    return (f'<path d="{d}" fill="{fill}" stroke="{stroke}" stroke-width="{sw}" '
            f'stroke-linejoin="round" stroke-linecap="round" {extra}/>')


def line(x1, y1, x2, y2, sw=2.5, stroke=INK, extra=""):
    return (f'<line x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}" stroke="{stroke}" stroke-width="{sw}" '
            f'stroke-linecap="round" {extra}/>')


def star_points(cx, cy, outer, inner, n=5, turn=-90):
    pts = []
    for i in range(2 * n):
        r = outer if i % 2 == 0 else inner
        a = math.radians(turn + i * 180 / n)
        pts.append(f"{cx + r * math.cos(a):.2f},{cy + r * math.sin(a):.2f}")
    return "M" + " L".join(pts) + " Z"


def button(w, h, fill, lip, label="", size=None, icon="", sw=2.5):
    """A rounded button with a darker lip along its bottom, so it reads as something to press."""
    m = sw / 2 + 0.5
    r = min(h / 2 - m, 12)
    body = [
        rect(m, m, w - 2 * m, h - 2 * m, lip, r, sw),
        f'<rect x="{m + 2}" y="{m + 2}" width="{w - 2 * m - 4}" height="{h - 2 * m - 7}" '
        f'rx="{max(r - 2, 1)}" fill="{fill}"/>',
        f'<rect x="{m + 7}" y="{m + 4}" width="{w - 2 * m - 14}" height="{(h - 2 * m) * 0.18:.1f}" rx="2" '
        f'fill="{WHITE}" opacity="0.35"/>',
    ]
    if icon:
        body.append(icon)
    if label:
        size = size or round(h * 0.5)
        body.append(
            text(
                w / 2,
                h / 2 - 2,
                label,
                size,
                WHITE,
                extra=f'stroke="{INK}" stroke-width="{max(size / 9, 1.5):.1f}" paint-order="stroke"',
            )
        )
    return "\n".join(body)


def paper(w, h, shade=True):
    """The warm paper every full-screen picture is drawn on, with a soft darker rim."""
    parts = [f'<rect width="{w}" height="{h}" fill="{PAPER}"/>']
    if shade:
        parts.append(f'<rect x="6" y="6" width="{w - 12}" height="{h - 12}" rx="14" fill="none" '
                     f'stroke="{PAPER_DARK}" stroke-width="6"/>')
    # A few faint specks of paper grain, placed by a fixed rule so every build is the same.
    for i in range(60):
        x = (i * 97.3) % w
        y = (i * 53.7 + (i * i) % 41) % h
        parts.append(
            f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{1 + i % 3 * 0.5}" fill="{PAPER_DARK}" opacity="0.7"/>'
        )
    return "\n".join(parts)


def cork(cx, cy, s=1.0, mood="happy", tilt=0):
    """The game's mascot: a wobbly cork with a face. (cx, cy) is its middle, s its scale (1 = 80 tall)."""
    face = {
        "happy": path("M-12,10 Q0,20 12,10", "none", 2.5),
        "sad": path("M-11,16 Q0,7 11,16", "none", 2.5),
        "cheer": path("M-13,8 Q0,24 13,8 Z", RED, 2.5),
        "sleep": path("M-6,12 Q0,15 6,12", "none", 2.5),
    }[mood]
    if mood == "sleep":
        eyes = path("M-17,-4 Q-11,0 -5,-4", "none", 2.5) + path("M5,-4 Q11,0 17,-4", "none", 2.5)
    elif mood == "sad":
        eyes = (circle(-11, -4, 3.5, INK, 0) + circle(11, -4, 3.5, INK, 0)
                + path("M-18,-11 L-6,-15", "none", 2.5) + path("M18,-11 L6,-15", "none", 2.5))
    else:
        eyes = (circle(-11, -4, 6, WHITE, 2) + circle(11, -4, 6, WHITE, 2)
                + circle(-10, -3, 3, INK, 0) + circle(12, -3, 3, INK, 0))
    body = (
        path("M-26,-40 L26,-40 L22,40 L-22,40 Z", BROWN_LIGHT, 3)
        + ellipse(0, -40, 26, 7, "#e8bb86", 3)
        + "".join(
            circle(x, y, 1.8, BROWN, 0)
            for x, y in [(-14, -22), (12, -26), (-6, 24), (15, 18), (-17, 12), (4, 32)]
        )
        + eyes
        + face
        + circle(-18, 8, 4, "#f29b8a", 0, extra='opacity="0.7"')
        + circle(18, 8, 4, "#f29b8a", 0, extra='opacity="0.7"')
    )
    return f'<g transform="translate({cx},{cy}) rotate({tilt}) scale({s})">{body}</g>'


def boy_head(cx, cy, r):
    return (
        circle(cx, cy, r, SKIN, r * 0.18)
        + path(
            f"M{cx - r},{cy - r * 0.1} Q{cx - r * 0.9},{cy - r * 1.15} {cx},{cy - r} "
            f"Q{cx + r * 0.9},{cy - r * 1.15} {cx + r},{cy - r * 0.1} Q{cx},{cy - r * 0.6} "
            f"{cx - r},{cy - r * 0.1} Z",
            BROWN,
            r * 0.16,
        )
        + circle(cx - r * 0.35, cy + r * 0.1, r * 0.12, INK, 0)
        + circle(cx + r * 0.35, cy + r * 0.1, r * 0.12, INK, 0)
        + path(
            f"M{cx - r * 0.35},{cy + r * 0.45} Q{cx},{cy + r * 0.75} {cx + r * 0.35},{cy + r * 0.45}",
            "none",
            r * 0.14,
        )
    )


def confetti(w, h, n, y_max=None):
    colours = [RED, GREEN, BLUE, YELLOW, ORANGE, PURPLE]
    parts = []
    for i in range(n):
        x = (i * 71.9 + 13) % w
        y = (i * 37.3 + (i * 7) % 23) % (y_max or h)
        parts.append(f'<rect x="{x:.1f}" y="{y:.1f}" width="6" height="3" rx="1" fill="{colours[i % 6]}" '
                     f'transform="rotate({i * 37 % 180} {x:.1f} {y:.1f})"/>')
    return "\n".join(parts)
