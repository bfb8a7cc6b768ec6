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
                + path("M-18,-14 L-6,-11", "none", 2.5) + path("M18,-14 L6,-11", "none", 2.5))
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
    ]))

    # Main menu: title top left, the mascot bottom left, a chalkboard for the white IQ number.
    picture("main-bg.jpg", 480, 320, "\n".join([
        paper(480, 320),
        text(128, 50, "Wobblecork", 42, RED, extra=f'stroke="{INK}" stroke-width="5" paint-order="stroke"'),
        circle(268, 46, 19, YELLOW, 3.5),
        text(268, 46, "2", 30, INK),
        text(130, 88, "a puzzle game that is never what it seems", 12, BROWN, weight="normal"),
        cork(62, 215, 1.0, "happy", -12),
        path("M108,150 q6,-14 14,-6 q6,8 -6,14 q-5,3 -4,10", "none", 3.5),
        circle(112, 178, 2.5, INK, 0),
        rect(292, 48, 156, 94, CHALK, 12, 4),
        rect(298, 54, 144, 82, "none", 8, 1.5, "#6e8a77"),
        text(370, 38, "Your IQ", 15, INK),
        line(305, 128, 322, 128, 2, "#e7efe9", 'opacity="0.6"'),
        rect(428, 131, 14, 5, "#e7efe9", 1, 0, extra='opacity="0.8"'),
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
        text(340, 48, "take a breath", 16, BROWN, weight="normal"),
        rect(14, 122, 242, 186, WHITE, 16, 3),
        line(30, 188.8, 240, 188.8, 1.5, PAPER_DARK), line(30, 252.8, 240, 252.8, 1.5, PAPER_DARK),
        cork(440, 262, 0.5, "sleep", 8),
        text(458, 214, "z", 14, BLUE), text(468, 200, "z", 11, BLUE),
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
        rect(120, 218, 240, 96, WHITE, 16, 3, extra='opacity="0.9"'),
        text(240, 104, "How far you have come", 16, BROWN, weight="normal"),
    ]))
    picture("checkpoint-finger.png", 24, 24, "\n".join([
        # A gloved hand pointing down at the scale.
        path("M6,2 L18,2 Q21,2 21,6 L21,11 Q21,14 18,14 L15,14 L15,21 Q12,24 9,21 L9,14 L6,14 Q3,14 3,11 L3,6 Q3,2 6,2 Z",
             WHITE, 2),
        line(8, 6, 8, 10, 1.5), line(12, 6, 12, 10, 1.5), line(16, 6, 16, 10, 1.5),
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
