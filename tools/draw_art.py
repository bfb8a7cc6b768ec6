#!/usr/bin/env python3
"""Draws the game's pictures as SVG sources into resources/art/ (run by hand: python3 tools/draw_art.py).

The SVGs it writes are committed and are what the build rasterises; this script only keeps one look
across them: flat colours, dark brown outlines, rounded shapes on warm paper, Comic Neue lettering.
Sizes are in points and must match resources/art/manifest.txt (the build checks). Pictures drawn
by hand can sit beside these; the script only overwrites the files it draws.
"""
import math
import os
import sys

ART = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources", "art")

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
    return f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{fill}" stroke="{stroke}" stroke-width="{sw}" {extra}/>'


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
    body = [rect(m, m, w - 2 * m, h - 2 * m, lip, r, sw),
            f'<rect x="{m + 2}" y="{m + 2}" width="{w - 2 * m - 4}" height="{h - 2 * m - 7}" rx="{max(r - 2, 1)}" fill="{fill}"/>',
            f'<rect x="{m + 7}" y="{m + 4}" width="{w - 2 * m - 14}" height="{(h - 2 * m) * 0.18:.1f}" rx="2" fill="{WHITE}" opacity="0.35"/>']
    if icon:
        body.append(icon)
    if label:
        size = size or round(h * 0.5)
        body.append(text(w / 2, h / 2 - 2, label, size, WHITE,
                         extra=f'stroke="{INK}" stroke-width="{max(size / 9, 1.5):.1f}" paint-order="stroke"'))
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
        parts.append(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{1 + i % 3 * 0.5}" fill="{PAPER_DARK}" opacity="0.7"/>')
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
    body = (path("M-26,-40 L26,-40 L22,40 L-22,40 Z", BROWN_LIGHT, 3)
            + ellipse(0, -40, 26, 7, "#e8bb86", 3)
            + "".join(circle(x, y, 1.8, BROWN, 0) for x, y in [(-14, -22), (12, -26), (-6, 24), (15, 18), (-17, 12), (4, 32)])
            + eyes + face
            + circle(-18, 8, 4, "#f29b8a", 0, extra='opacity="0.7"') + circle(18, 8, 4, "#f29b8a", 0, extra='opacity="0.7"'))
    return f'<g transform="translate({cx},{cy}) rotate({tilt}) scale({s})">{body}</g>'


def boy_head(cx, cy, r):
    return (circle(cx, cy, r, SKIN, r * 0.18)
            + path(f"M{cx - r},{cy - r * 0.1} Q{cx - r * 0.9},{cy - r * 1.15} {cx},{cy - r} "
                   f"Q{cx + r * 0.9},{cy - r * 1.15} {cx + r},{cy - r * 0.1} Q{cx},{cy - r * 0.6} {cx - r},{cy - r * 0.1} Z",
                   BROWN, r * 0.16)
            + circle(cx - r * 0.35, cy + r * 0.1, r * 0.12, INK, 0) + circle(cx + r * 0.35, cy + r * 0.1, r * 0.12, INK, 0)
            + path(f"M{cx - r * 0.35},{cy + r * 0.45} Q{cx},{cy + r * 0.75} {cx + r * 0.35},{cy + r * 0.45}", "none", r * 0.14))


def confetti(w, h, n, y_max=None):
    colours = [RED, GREEN, BLUE, YELLOW, ORANGE, PURPLE]
    parts = []
    for i in range(n):
        x = (i * 71.9 + 13) % w
        y = (i * 37.3 + (i * 7) % 23) % (y_max or h)
        parts.append(f'<rect x="{x:.1f}" y="{y:.1f}" width="6" height="3" rx="1" fill="{colours[i % 6]}" '
                     f'transform="rotate({i * 37 % 180} {x:.1f} {y:.1f})"/>')
    return "\n".join(parts)


# ============================================================================================
# The shell: menu, settings, pause, fail, checkpoint, credits and the heads-up bar.
# Game positions have y up from the bottom; SVG has y down, so a game y g is 320 - g here.
# ============================================================================================

def shell():
    # Stage background: plain paper so the puzzles stay the focus; the top band holds the bar.
    picture("bg.jpg", 480, 320, "\n".join([
        paper(480, 320),
        f'<rect x="0" y="0" width="480" height="44" fill="{PAPER_DARK}" opacity="0.55"/>',
        line(10, 46, 470, 46, 1.5, BROWN_LIGHT, 'stroke-dasharray="6 6"'),
        # The bar's "Stage n/80" label stands at the lower left corner (game (43.2, 9.6)), over
        # the paper's rim: give it a tab of the top band's colour so it sits on something.
        f'<rect x="-12" y="298" width="106" height="34" rx="10" fill="{PAPER_DARK}"/>',
    ]))

    # Main menu: title top left, the mascot bottom left, a chalkboard for the white IQ number.
    picture("main-bg.jpg", 480, 320, "\n".join([
        paper(480, 320),
        text(128, 50, "Wobblecork", 42, RED, extra=f'stroke="{INK}" stroke-width="5" paint-order="stroke"'),
        circle(258, 46, 18, YELLOW, 3.5),
        text(258, 46, "2", 28, INK),
        text(130, 88, "a puzzle game that is never what it seems", 12, BROWN, weight="normal"),
        cork(62, 215, 1.0, "happy", -12),
        path("M108,150 q6,-14 14,-6 q6,8 -6,14 q-5,3 -4,10", "none", 3.5),
        circle(112, 178, 2.5, INK, 0),
        # The board holds the white IQ number (centred on game (370, 210)) and, on its lower
        # edge, the share button (game (390, 170)), so the button reads as part of the board
        # instead of a button stuck over its frame; a chalk arrow points the way to it.
        rect(288, 46, 164, 126, CHALK, 12, 4),
        rect(294, 52, 152, 114, "none", 8, 1.5, "#6e8a77"),
        text(370, 66, "Your IQ", 15, "#e9efe6"),
        path("M304,150 Q314,144 326,150", "none", 2, "#e9efe6"),
        path("M320,145 L327,150 L320,155", "none", 2, "#e9efe6"),
    ]))
    picture("main-play-btn.png", 130, 50, button(130, 50, GREEN, GREEN_DARK, "Play", 28))
    picture("main-facebook-btn.png", 100, 22, button(100, 22, BLUE, BLUE_DARK, "Share IQ", 13, sw=2))
    picture("main-credits-btn.png", 112, 34, button(112, 34, YELLOW, YELLOW_DARK, "Credits", 19))
    picture("main-options-btn.png", 112, 34, button(112, 34, PURPLE, PURPLE_DARK, "Options", 19))

    # Settings: the four switch labels (32 pt, centred at x 340.8) sit on the card's rows.
    rows = [72, 134.4, 198.4, 265.6]
    card = [rect(214, 36, 254, 262, WHITE, 16, 3)]
    for y in rows[:-1]:
        card.append(line(232, (y + 31.2), 450, (y + 31.2), 1.5, PAPER_DARK))
    gear = "".join(
        f'<rect x="-7" y="-46" width="14" height="16" rx="3" fill="{GREY}" stroke="{INK}" stroke-width="2.5" transform="rotate({a})"/>'
        for a in range(0, 360, 45))
    picture("settings-bg.jpg", 480, 320, "\n".join([
        paper(480, 320),
        text(104, 48, "Options", 40, PURPLE, extra=f'stroke="{INK}" stroke-width="4.5" paint-order="stroke"'),
        f'<g transform="translate(104,150)">{gear}{circle(0, 0, 34, GREY, 3)}{circle(0, 0, 12, PAPER, 3)}</g>',
        cork(150, 196, 0.55, "happy", 10),
        *card,
    ]))
    picture("settings-back-to-main-btn.png", 110, 46, button(
        110, 46, ORANGE, ORANGE_DARK, "", icon=path("M20,21 L34,11 L34,31 Z", WHITE, 2.5)
        + text(66, 19, "Back", 22, WHITE, extra=f'stroke="{INK}" stroke-width="2.5" paint-order="stroke"')))

    # Pause overlay: covers the whole stage. Switch labels at x 134.4 sit on the left card.
    picture("pause-bg.jpg", 480, 320, "\n".join([
        paper(480, 320),
        rect(210, 18, 60, 60, YELLOW, 14, 3),
        rect(226, 30, 9, 36, INK, 2, 0), rect(245, 30, 9, 36, INK, 2, 0),
        text(140, 48, "Paused", 34, INK, "middle"),
        rect(14, 122, 242, 186, WHITE, 16, 3),
        line(30, 188.8, 240, 188.8, 1.5, PAPER_DARK), line(30, 252.8, 240, 252.8, 1.5, PAPER_DARK),
        cork(350, 52, 0.5, "sleep", 8),
        text(376, 30, "z", 16, BLUE), text(390, 18, "z", 12, BLUE),
    ]))
    picture("pause-resume-btn.png", 150, 60, button(
        150, 60, GREEN, GREEN_DARK, "", icon=path("M22,16 L44,28 L22,40 Z", WHITE, 2.5)
        + text(92, 26, "Resume", 26, WHITE, extra=f'stroke="{INK}" stroke-width="3" paint-order="stroke"')))
    picture("pause-main-btn.png", 150, 50, button(150, 50, ORANGE, ORANGE_DARK, "Main Menu", 23))

    # Fail screen: any touch goes back, so the picture itself tells what to do.
    picture("fail-bg.jpg", 480, 320, "\n".join([
        paper(480, 320),
        text(240, 62, "Time's up!", 56, RED, extra=f'stroke="{INK}" stroke-width="5.5" paint-order="stroke"'),
        cork(150, 185, 1.1, "sad", -8),
        rect(230, 150, 180, 26, WHITE, 8, 3),
        rect(234, 154, 12, 18, RED, 4, 0),
        circle(420, 120, 26, WHITE, 3), line(420, 120, 420, 102, 3), line(420, 120, 432, 126, 3),
        path("M402,96 L396,88 M438,96 L444,88", "none", 3),
        text(320, 215, "Your time bar ran dry.", 20, INK, weight="normal"),
        text(240, 284, "Tap anywhere to try again", 24, GREEN_DARK),
    ]))

    # Checkpoint: the progress scale runs from x 0 to 450 along game y 162 (SVG 158); one tick
    # every 5 stages (5.625 points a stage). The bottom holds the stars, the IQ and the buttons.
    ticks = []
    for s in range(0, 81, 5):
        x = s * 5.625
        big = s % 10 == 0
        ticks.append(line(x, 166, x, 176 if big else 171, 2 if big else 1.5))
    picture("checkpoint-bg.jpg", 480, 320, "\n".join([
        paper(480, 320),
        f'<rect x="-4" y="153" width="458" height="10" rx="5" fill="{YELLOW}" stroke="{INK}" stroke-width="2.5"/>',
        *ticks,
        line(450, 158, 450, 112, 3),
        path("M450,112 L476,119 L450,127 Z", RED, 2.5),
        rect(128, 218, 220, 90, WHITE, 16, 3, extra='opacity="0.9"'),
        text(240, 104, "How far you have come", 16, BROWN, weight="normal"),
    ]))
    picture("checkpoint-finger.png", 24, 24, "\n".join([
        # A gloved hand in a blue cuff, its long index finger pointing straight down at the
        # scale (the tip at the picture's bottom middle), the other fingers curled on the palm.
        rect(6, 1, 12, 4, BLUE, 1.5, 1.6),
        path("M6,5 L18,5 Q21,5 21,8 L21,10 Q21,13 17,13 L14,13 L14,21 Q12,23.5 10,21 L10,13 L7,13 Q3,13 3,10 "
             "L3,8 Q3,5 6,5 Z", WHITE, 1.6),
        path("M14,8.5 L14,11 M17.5,8.5 L17.5,11", "none", 1.2),
    ]))
    picture("checkpoint-next-btn.png", 110, 28, button(
        110, 28, GREEN, GREEN_DARK, "", sw=2, icon=path("M80,8 L94,13 L80,18 Z", WHITE, 2)
        + text(46, 12, "Next", 17, WHITE, extra=f'stroke="{INK}" stroke-width="2.2" paint-order="stroke"')))
    picture("facebook-icon.png", 64, 24, button(
        64, 24, BLUE, BLUE_DARK, "", sw=2,
        icon=path("M10,6 L22,6 Q25,6 25,9 L25,13 Q25,16 22,16 L15,16 L11,19 L12,16 Q9,16 9,13 L9,9 Q9,6 10,6 Z", WHITE, 1.5)
        + text(44, 10, "Share", 12, WHITE, extra=f'stroke="{INK}" stroke-width="2" paint-order="stroke"')))
    picture("star-on.png", 26, 26, path(star_points(13, 14, 12, 5.2), YELLOW, 2.2)
            + path(star_points(11.5, 12, 4, 1.8), WHITE, 0, extra='opacity="0.5"'))
    picture("star-off.png", 26, 26, path(star_points(13, 14, 12, 5.2), "#e6dccb", 2.2, GREY_DARK))
    picture("checkpoint-your-iq-text.png", 60, 22, text(58, 11, "Your IQ:", 16, INK, "end"))

    # Credits: any touch returns to the menu.
    picture("credits.jpg", 480, 320, "\n".join([
        paper(480, 320),
        confetti(480, 320, 70, 120),
        text(240, 56, "Wobblecork 2", 44, RED, extra=f'stroke="{INK}" stroke-width="5" paint-order="stroke"'),
        text(300, 128, "Puzzles, code, pictures and music", 18, INK, weight="normal"),
        text(300, 154, "made with care by the Wobblecork team", 18, INK, weight="normal"),
        text(300, 204, "Thank you for playing!", 26, GREEN_DARK),
        cork(86, 200, 0.95, "cheer", 10),
        text(240, 292, "Tap anywhere to go back", 16, BROWN, weight="normal"),
    ]))

    # Heads-up bar. The frame (B = 290) is drawn over the two bars, which show through its
    # 272x14 window; the boy rides at border y 10 (SVG 18), from x 15 to 275.
    frame = (f'<path fill-rule="evenodd" fill="{BROWN_LIGHT}" stroke="{INK}" stroke-width="2.5" '
             f'd="M10,1.5 H280 A8.5,8.5 0 0 1 288.5,10 V18 A8.5,8.5 0 0 1 280,26.5 H10 A8.5,8.5 0 0 1 1.5,18 V10 A8.5,8.5 0 0 1 10,1.5 Z '
             f'M12,7 H278 A2,2 0 0 1 280,9 V19 A2,2 0 0 1 278,21 H12 A2,2 0 0 1 10,19 V9 A2,2 0 0 1 12,7 Z"/>')
    picture("header-bar-3.png", 290, 28, frame)
    picture("header-bar-2.png", 272, 14, f'<rect width="272" height="14" fill="{GREEN}"/>'
            f'<rect y="2" width="272" height="3" fill="{WHITE}" opacity="0.4"/>'
            f'<rect y="11" width="272" height="3" fill="{GREEN_DARK}"/>')
    picture("header-bar-1.png", 272, 14, f'<rect width="272" height="14" fill="#f3a091"/>'
            f'<rect y="11" width="272" height="3" fill="{RED}"/>')
    picture("header-bar-boy.png", 20, 20, boy_head(10, 11, 8))
    picture("header-solution-btn.png", 32, 28, "\n".join([
        circle(16, 14, 12.5, YELLOW, 2.5),
        path("M16,5.5 Q22.5,5.5 22.5,12 Q22.5,15 19.5,17.5 L19.5,20 L12.5,20 L12.5,17.5 Q9.5,15 9.5,12 Q9.5,5.5 16,5.5 Z", WHITE, 1.8),
        line(13, 22.5, 19, 22.5, 1.8),
    ]))
    picture("header-pause-btn.png", 28, 18, button(28, 18, ORANGE, ORANGE_DARK, "", sw=2,
                                                    icon=rect(10, 4, 3, 7, WHITE, 1, 0) + rect(15, 4, 3, 7, WHITE, 1, 0)))
    picture("stage-bonus-10.png", 64, 30, "\n".join([
        path(star_points(32, 15, 31, 21, 10, -90).replace("M", "M", 1), ORANGE, 0, extra='transform="translate(32 15) scale(1 0.45) translate(-32 -15)"'),
        rect(6, 4, 52, 22, YELLOW, 11, 2.5),
        text(32, 14, "+10 IQ", 15, INK),
    ]))



# ============================================================================================
# Stages. Each picture's size keeps the stage's layout and hit tests working (see the manifest's
# comments); the trick of each stage has to read from the picture alone.
# ============================================================================================

def disc(size, fill, dark):
    c = size / 2
    return (circle(c, c, c - 2.5, fill, 3.5)
            + path(f"M{c * 0.45},{c * 0.75} Q{c * 0.55},{c * 0.4} {c * 0.9},{c * 0.35}", "none", size * 0.07, WHITE, 'opacity="0.55"')
            + path(f"M{c * 0.5},{c * 1.6} Q{c},{c * 1.85} {c * 1.5},{c * 1.6}", "none", size * 0.05, dark, 'opacity="0.6"'))


def counted_taps():
    picture("red-circle.png", 100, 100, disc(100, RED, RED_DARK))
    picture("green-circle.png", 100, 100, disc(100, GREEN, GREEN_DARK))
    picture("done-btn.png", 84, 40, button(84, 40, BLUE, BLUE_DARK, "Done", 21))
    picture("24-nail.png", 60, 170, "\n".join([
        path("M24,22 L36,22 L36,140 L30,167 L24,140 Z", "#c9d0d6", 2.5),
        line(26.5, 36, 33.5, 40, 1.5, GREY_DARK), line(26.5, 46, 33.5, 50, 1.5, GREY_DARK),
        line(28, 30, 28, 136, 2, WHITE, 'opacity="0.7"'),
        ellipse(30, 16, 26, 9, GREY, 3),
        ellipse(26, 13, 12, 3, WHITE, 0, extra='opacity="0.6"'),
    ]))
    segs = "".join(line(70 + 46 * math.cos(math.radians(a)), 70 + 46 * math.sin(math.radians(a)), 70, 70, 2, "#f7d08a")
                   for a in range(0, 360, 40))
    picture("68-orange.png", 140, 140, "\n".join([
        circle(70, 76, 58, ORANGE, 3.5),
        *[circle(70 + dx, 76 + dy, 1.6, ORANGE_DARK, 0) for dx, dy in [(-30, -10), (20, -28), (-10, 30), (28, 18), (-34, 22), (6, -4), (38, -8)]],
        path("M42,52 Q50,36 66,34", "none", 6, WHITE, 'opacity="0.45"'),
        path("M70,20 L70,10", "none", 3.5),
        path("M72,14 Q92,0 108,12 Q92,26 72,14 Z", GREEN, 2.5),
    ]))
    picture("68-sliceOrangeEdit.png", 170, 120, "\n".join([
        # Half an orange face up, and two wedges beside it: clearly not a whole orange.
        f'<g transform="translate(64,64)">{circle(0, 0, 52, ORANGE, 3.5)}{circle(0, 0, 44, "#fbd38a", 0)}'
        + "".join(path(f"M0,0 L{40 * math.cos(math.radians(a)):.1f},{40 * math.sin(math.radians(a)):.1f} "
                       f"A40,40 0 0 1 {40 * math.cos(math.radians(a + 40)):.1f},{40 * math.sin(math.radians(a + 40)):.1f} Z",
                       "#f7a53a", 1.5, "#fde3b0") for a in range(0, 360, 45))
        + circle(0, 0, 4, "#fde3b0", 0) + '</g>',
        path("M124,40 A34,34 0 0 1 164,84 L124,84 Z", ORANGE, 3),
        path("M128,48 A26,26 0 0 1 157,80 L128,80 Z", "#f7a53a", 1.5, "#fde3b0"),
        path("M114,114 A26,26 0 0 1 166,114 Z", ORANGE, 3),
        path("M120,112 A20,20 0 0 1 160,112 Z", "#f7a53a", 1.5, "#fde3b0"),
    ]))
counted_taps.is_family = True


def ordered_taps():
    picture("27-balloon.png", 60, 88, "\n".join([
        path("M30,58 Q26,70 32,76 Q38,82 30,87", "none", 2, INK),
        path("M30,3 C50,3 57,20 56,32 C55,47 42,57 30,58 C18,57 5,47 4,32 C3,20 10,3 30,3 Z", RED, 3),
        path("M25,58 L35,58 L32,63 L28,63 Z", RED_DARK, 2),
        path("M14,18 Q18,10 27,9", "none", 4, WHITE, 'opacity="0.55"'),
    ]))
    picture("27-burst.png", 60, 88, "\n".join([
        path(star_points(30, 32, 26, 12, 8), YELLOW, 2.5),
        text(30, 32, "POP", 13, INK),
        path("M6,60 L14,52 L16,64 Z", RED, 2), path("M44,54 L54,60 L46,66 Z", RED, 2),
        path("M26,64 Q30,72 28,80 Q26,86 30,87", "none", 2, INK),
    ]))
    for name, fill, lip in [("40-bluebtn.png", "#7cbcf0", BLUE), ("40-greenbtn.png", GREEN, GREEN_DARK),
                            ("40-yellowbtn.png", YELLOW, YELLOW_DARK), ("40-redbtn.png", RED, RED_DARK)]:
        picture(name, 100, 56, button(100, 56, fill, lip, "", sw=3))
    picture("75-apple.png", 80, 80, "\n".join([
        path("M40,22 C52,12 72,18 72,42 C72,62 56,76 46,74 C43,73 41,72 40,72 C39,72 37,73 34,74 C24,76 8,62 8,42 C8,18 28,12 40,22 Z", RED, 3),
        path("M40,22 Q40,12 44,6", "none", 3),
        path("M44,14 Q58,4 66,12 Q56,22 44,14 Z", GREEN, 2.2),
        path("M18,36 Q20,26 28,24", "none", 4, WHITE, 'opacity="0.5"'),
    ]))
    bananas = []
    for i, a in enumerate([-28, -8, 12]):
        bananas.append(f'<g transform="rotate({a} 20 22)">'
                       + path("M20,20 C30,44 50,62 74,62 C72,70 58,74 46,70 C28,62 16,44 14,22 Z", YELLOW, 2.8)
                       + path("M22,28 C30,46 44,58 62,64", "none", 1.8, YELLOW_DARK) + '</g>')
    picture("75-bananas.png", 80, 80, '<g transform="translate(1,3) scale(0.8)">'
            + "\n".join(bananas + [rect(10, 12, 12, 12, BROWN, 3, 2.5)]) + '</g>')
    picture("75-cherries.png", 80, 80, "\n".join([
        path("M26,52 Q34,24 50,8 Q52,30 58,50", "none", 2.8, GREEN_DARK),
        path("M50,8 Q64,2 70,12 Q60,18 50,8 Z", GREEN, 2.2),
        circle(24, 58, 16, RED, 3), circle(58, 56, 16, RED, 3),
        circle(18, 52, 4, WHITE, 0, extra='opacity="0.5"'), circle(52, 50, 4, WHITE, 0, extra='opacity="0.5"'),
    ]))
ordered_taps.is_family = True


def one_right_object():
    # Hottest: an oven and a kettle that are both off, and the only flame in the room.
    picture("25-oven.png", 160, 140, "\n".join([
        rect(10, 10, 140, 124, "#e9ecef", 10, 3),
        rect(10, 10, 140, 28, GREY, 10, 3),
        *[circle(x, 24, 7, WHITE, 2.5) + line(x, 24, x, 18, 2.5) for x in (40, 70, 100)],
        circle(128, 24, 4, "#5a6670", 2),
        rect(26, 50, 108, 70, "#4a5560", 8, 3),
        rect(36, 60, 88, 50, "#36404a", 5, 0),
        line(30, 46, 130, 46, 4),
        path("M44,66 L62,66", "none", 3, "#6d7b88"),
    ]))
    picture("25-kettle.png", 90, 100, "\n".join([
        path("M18,40 Q20,24 45,24 Q70,24 72,40 L78,88 Q78,94 70,94 L20,94 Q12,94 12,88 Z", "#8ec6e8", 3),
        path("M72,48 Q88,52 84,70 Q80,80 76,84", "none", 5),
        path("M16,54 Q4,44 2,30 L10,28 Q14,42 20,46", "#8ec6e8", 2.5),
        path("M30,24 Q30,12 45,12 Q60,12 60,24", "none", 3.5),
        ellipse(45, 24, 10, 3, "#5fa7d3", 2.5),
        path("M26,50 Q28,40 36,38", "none", 3.5, WHITE, 'opacity="0.6"'),
    ]))
    picture("30-candlelit.png", 80, 150, "\n".join([
        ellipse(40, 136, 34, 9, "#d5d9dd", 3),
        rect(24, 58, 32, 78, "#fff3e6", 4, 3),
        path("M24,64 Q32,70 34,62 Q36,76 44,66 Q48,72 56,64", "none", 2.5),
        line(40, 58, 40, 46, 2.5),
        # A warm glow round the flame: the one thing in the room that is really hot.
        circle(40, 30, 28, YELLOW, 0, extra='opacity="0.25"'),
        circle(40, 32, 19, YELLOW, 0, extra='opacity="0.35"'),
        path("M40,6 C52,22 56,32 52,40 C49,47 31,47 28,40 C24,32 30,22 40,6 Z", ORANGE, 2.5),
        path("M40,22 C46,30 47,35 45,39 C43,43 37,43 35,39 C33,35 35,30 40,22 Z", YELLOW, 0),
    ]))
    # Biggest screw: the left one is the biggest, the others sit on boastful tags.
    def screw(w, h, head, tag=""):
        cx = w / 2
        top = 12 if not tag else 8
        shaft_w = head * 0.42
        shaft_bottom = h - (26 if tag else 4)
        threads = "".join(line(cx - shaft_w / 2, y, cx + shaft_w / 2, y + shaft_w * 0.35, 2, INK)
                          for y in range(int(top + head * 0.4 + 10), int(shaft_bottom - shaft_w * 1.4), max(int(shaft_w * 0.55), 6)))
        body = [path(f"M{cx - shaft_w / 2},{top + head * 0.3} L{cx + shaft_w / 2},{top + head * 0.3} "
                     f"L{cx + shaft_w / 2},{shaft_bottom - shaft_w} L{cx},{shaft_bottom} L{cx - shaft_w / 2},{shaft_bottom - shaft_w} Z",
                     "#c9d0d6", 2.5), threads,
                path(f"M{cx - head / 2},{top + head * 0.3} Q{cx - head / 2},{top} {cx},{top} Q{cx + head / 2},{top} {cx + head / 2},{top + head * 0.3} Z",
                     GREY, 2.5),
                line(cx - head * 0.28, top + head * 0.12, cx + head * 0.28, top + head * 0.12, 2.5)]
        if tag:
            body.append(rect(cx - 44, h - 30, 88, 28, YELLOW, 6, 2.5))
            body.append(text(cx, h - 16, tag, 16, INK))
        return "\n".join(body)
    picture("61-screw1.png", 120, 160, screw(120, 160, 84))
    picture("61-screw2.png", 100, 110, screw(100, 110, 40, "LARGE"))
    picture("61-screw3.png", 100, 100, screw(100, 100, 32, "XXL"))
    # The lift cabin (dragged up in another stage) and its call buttons beside it.
    picture("lift.png", 150, 180, "\n".join([
        line(75, 0, 75, 16, 3),
        rect(8, 14, 134, 162, "#c2cbd2", 8, 3),
        rect(20, 40, 110, 132, "#9fb0bd", 2, 2.5),
        line(75, 40, 75, 172, 2.5),
        rect(50, 20, 50, 14, INK, 3, 0),
        text(75, 27, "3", 11, "#ffb347"),
        line(34, 60, 34, 150, 2, WHITE, 'opacity="0.5"'), line(88, 60, 88, 150, 2, WHITE, 'opacity="0.5"'),
    ]))
    picture("lift-btn.png", 36, 60, "\n".join([
        rect(3, 3, 30, 54, "#c2cbd2", 6, 2.5),
        circle(18, 19, 9, YELLOW, 2.5), path("M13,21 L18,15 L23,21 Z", INK, 0),
        circle(18, 41, 9, YELLOW, 2.5), path("M13,39 L18,45 L23,39 Z", INK, 0),
    ]))
    picture("41-tick.png", 130, 110, path("M14,58 L48,92 L118,14", "none", 22, INK)
            + path("M14,58 L48,92 L118,14", "none", 14, GREEN))
    picture("41-cross.png", 110, 110, path("M18,18 L92,92 M92,18 L18,92", "none", 22, INK)
            + path("M18,18 L92,92 M92,18 L18,92", "none", 14, RED))
    # Four holes: a straw has one, a socket three, a t-shirt four.
    stripes = "".join(path(f"M29,{y} L41,{y - 8}", "none", 5, RED) for y in range(60, 176, 14))
    picture("62-straw.png", 70, 180, "\n".join([
        path("M29,44 L29,176 L41,176 L41,44 Z", WHITE, 2.5), stripes,
        path("M29,44 L29,176 L41,176 L41,44", "none", 2.5),
        path("M29,44 Q29,30 40,22 L58,6 L66,14 L49,30 Q41,36 41,44", WHITE, 2.5),
        ellipse(62, 10, 6, 3, INK, 1.5, extra='transform="rotate(45 62 10)"'),
        ellipse(35, 176, 6, 2, INK, 1.5),
    ]))
    picture("62-socket.png", 120, 120, "\n".join([
        rect(6, 6, 108, 108, WHITE, 14, 3),
        rect(22, 22, 76, 76, "#f1efe9", 10, 2.5),
        rect(54, 34, 12, 20, INK, 2, 0),
        rect(34, 64, 20, 11, INK, 2, 0), rect(66, 64, 20, 11, INK, 2, 0),
    ]))
    picture("62-tshirt.png", 130, 120, "\n".join([
        path("M44,8 Q65,22 86,8 L120,28 L106,56 L94,50 L94,114 L36,114 L36,50 L24,56 L10,28 Z", "#5fb7d6", 3),
        path("M44,8 Q65,30 86,8", "#2f6f88", 2.5),
        line(40, 106, 90, 106, 2, "#2f6f88"),
        path("M52,60 Q65,52 78,60 Q78,74 65,80 Q52,74 52,60 Z", YELLOW, 2),
    ]))
    # Lighter: a baby, a feather, and a cigarette lighter.
    picture("71-baby.png", 150, 150, "\n".join([
        ellipse(75, 118, 46, 28, "#bfe0f5", 3),
        circle(75, 64, 42, SKIN, 3),
        path("M70,22 Q74,12 82,16 Q76,18 78,24", "none", 2.5),
        circle(60, 64, 4, INK, 0), circle(90, 64, 4, INK, 0),
        circle(52, 78, 6, "#f29b8a", 0, extra='opacity="0.6"'), circle(98, 78, 6, "#f29b8a", 0, extra='opacity="0.6"'),
        path("M66,84 Q75,92 84,84", "none", 2.5),
        circle(75, 102, 7, "#f0a0c0", 2.5),
    ]))
    picture("71-feather.png", 150, 150, "\n".join([
        path("M30,132 C40,90 70,40 124,14 C128,50 110,100 52,124 Z", WHITE, 3),
        path("M30,132 C60,100 90,60 124,14", "none", 2.5),
        *[line(60 + i * 12, 100 - i * 16, 48 + i * 12, 92 - i * 16, 1.8, GREY_DARK) for i in range(4)],
        *[line(66 + i * 12, 104 - i * 16, 78 + i * 12, 106 - i * 16, 1.8, GREY_DARK) for i in range(3)],
        line(22, 140, 32, 130, 2.5),
    ]))
    picture("71-lighter.png", 150, 150, "\n".join([
        rect(45, 50, 60, 92, BLUE, 10, 3),
        rect(50, 26, 50, 26, "#c9d0d6", 4, 3),
        circle(64, 38, 7, GREY, 2.5),
        rect(80, 30, 14, 18, GREY_DARK, 2, 0),
        rect(55, 66, 12, 64, WHITE, 6, 0, extra='opacity="0.3"'),
    ]))
    # Tallest: three trees of one kind. The outer two stand on tall hills, so their tops reach
    # higher (game y ~192) than the middle tree's (~176); the middle tree itself is by far the
    # biggest (172 points from its foot to its tip, the others 100). The outer pictures are
    # 140x240 at game y 80, so their hills rise out of the bottom edge; each hill leans to the
    # middle of the screen, which keeps the left one clear of the "Stage n/80" label.
    def conifer(cx, ground, s):
        """A fir tree 172 * s tall whose trunk foot is at (cx, ground)."""
        def pt(x, y):
            return f"{cx + (x - 50) * s:.1f},{ground + (y - 176) * s:.1f}"
        crown = [(50, 4), (76, 58), (64, 58), (86, 98), (72, 98), (96, 138), (4, 138), (28, 98), (14, 98), (36, 58), (24, 58)]
        return "\n".join([
            rect(f"{cx - 7 * s:.1f}", f"{ground - 48 * s:.1f}", f"{14 * s:.1f}", f"{48 * s:.1f}", BROWN, 3 * s, 2.5),
            path("M" + " L".join(pt(x, y) for x, y in crown) + " Z", GREEN_DARK, 3),
            path(f"M{pt(50, 18)} L{pt(66, 50)}", "none", 3, "#8fd86c"),
        ])

    def tree_on_hill(left, right):
        top = (left + right) / 2
        return "\n".join([
            path(f"M{left},242 C{left + 2},60 {right - 2},60 {right},242 Z", "#8fcf6a", 3),
            path(f"M{top - 18},118 q4,-5 8,0 M{top + 8},128 q4,-5 8,0", "none", 2, GREEN_DARK),
            conifer(top, 108, 0.58),
        ])
    picture("77-tree3a.png", 140, 240, tree_on_hill(60, 136))
    picture("77-tree2a.png", 140, 240, tree_on_hill(4, 80))
    picture("77-tree1a.png", 100, 180, "\n".join([
        ellipse(50, 175, 34, 3.5, "#8fcf6a", 2),
        conifer(50, 175, 1.0),
    ]))
one_right_object.is_family = True


def owl(body, belly, eyes_open):
    """An owl drawn at 0.9 in the middle of its 140x110 picture: the lower row of the owl grid
    (centres at game y 63) then clears the "Stage n/80" label and the upper row the instruction."""
    return ('<g transform="translate(70 54.5) scale(0.9) translate(-70 -65)">'
            + owl_body(body, belly, eyes_open) + '</g>')


def owl_body(body, belly, eyes_open):
    eyes = (circle(52, 42, 14, WHITE, 2.5) + circle(88, 42, 14, WHITE, 2.5)
            + (circle(54, 44, 6, INK, 0) + circle(86, 44, 6, INK, 0) if eyes_open
               else path("M42,44 Q52,50 62,44", "none", 3) + path("M78,44 Q88,50 98,44", "none", 3)))
    return "\n".join([
        path("M30,20 L42,30 L98,30 L110,20 L112,80 Q112,106 70,106 Q28,106 28,80 Z", body, 3),
        ellipse(70, 78, 26, 24, belly, 2.5),
        *[path(f"M{x},{y} q4,4 8,0", "none", 2, INK) for x, y in [(58, 70), (70, 70), (64, 80), (76, 80)]],
        eyes,
        path("M64,54 L76,54 L70,64 Z", ORANGE, 2.5),
        path("M30,56 Q18,70 30,92", "none", 3), path("M110,56 Q122,70 110,92", "none", 3),
        path("M56,104 l-4,5 M62,105 l0,5 M78,105 l0,5 M84,104 l4,5", "none", 2.5, ORANGE_DARK),
    ])


def choice_owls():
    picture("owl-1.png", 140, 110, owl(BROWN, "#f0d2a8", True))
    # The odd owl: another colour and fast asleep, plain at a glance.
    picture("owl-2.png", 140, 110, owl("#7f93b8", "#dfe7f2", False))
choice_owls.is_family = True


def write_all(only=None):
    os.makedirs(ART, exist_ok=True)
    for name, (w, h, body) in drawn.items():
        if only and name not in only:
            continue
        out = os.path.join(ART, os.path.splitext(name)[0] + ".svg")
        with open(out, "w") as f:
            f.write(svg(w, h, body))
    return drawn


if __name__ == "__main__":
    shell()
    for family in [f for f in globals().values() if callable(f) and getattr(f, "is_family", False)]:
        family()
    write_all(set(sys.argv[1:]) or None)
    for name, (w, h, _) in sorted(drawn.items()):
        print(f"{name} {w} {h}")
