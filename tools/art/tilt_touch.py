"""Tilt stages with touch: the monkey and the camera's lens, the blue shoes that come into view,
the falling phone and its concrete floor, and the arrow of the left-then-right turn.
The monkey's companions (owl, elephant, ducks) are the shared pictures, used as they are."""
import math

from art.pen import (
    BLUE, BLUE_DARK, GREEN, GREY, GREY_DARK, INK, ORANGE, PAPER, PURPLE, RED, WHITE, YELLOW, circle, ellipse,
    line, path, picture, rect,
)

MONKEY = "#9a6238"
MONKEY_FACE = "#f0c9a0"
CONCRETE = "#b8b4ab"
CONCRETE_DARK = "#8f8a80"
PHONE_BODY = "#2e3440"
SCREEN = "#6fb4e8"
SCREEN_DARK = "#3f86c4"


# --- MonkeyPhoto -----------------------------------------------------------------------------------

def monkey():
    """A monkey sitting up and waving, 100x110; its middle is what the photo judges."""
    return "\n".join([
        path("M70,92 Q96,90 92,66 Q90,54 82,58", "none", 5, INK),
        path("M70,92 Q96,90 92,66 Q90,54 82,58", "none", 2.5, MONKEY),
        ellipse(50, 78, 26, 26, MONKEY, 3),
        ellipse(50, 82, 16, 17, MONKEY_FACE, 2.5),
        path("M28,68 Q12,58 14,40", "none", 8, INK), path("M28,68 Q12,58 14,40", "none", 5, MONKEY),
        circle(14, 38, 6, MONKEY_FACE, 2.5),
        path("M72,70 Q82,84 76,96", "none", 8, INK), path("M72,70 Q82,84 76,96", "none", 5, MONKEY),
        ellipse(36, 103, 12, 6, MONKEY, 2.5), ellipse(64, 103, 12, 6, MONKEY, 2.5),
        circle(24, 30, 10, MONKEY, 3), circle(24, 30, 5, MONKEY_FACE, 0),
        circle(76, 30, 10, MONKEY, 3), circle(76, 30, 5, MONKEY_FACE, 0),
        circle(50, 34, 25, MONKEY, 3),
        path("M32,40 Q32,22 44,26 Q50,30 56,26 Q68,22 68,40 Q68,56 50,56 Q32,56 32,40 Z", MONKEY_FACE, 2.5),
        circle(43, 36, 3.5, INK, 0), circle(57, 36, 3.5, INK, 0),
        circle(44, 35, 1.2, WHITE, 0), circle(58, 35, 1.2, WHITE, 0),
        path("M47,44 L48,45 M53,44 L52,45", "none", 2),
        path("M42,48 Q50,54 58,48", "none", 2.5),
    ])


def lens():
    """The camera's viewfinder, 240x160: exactly the window in which the monkey's middle must
    stand. Corner marks, a thin frame, a centre mark and a shutter button to tap; open inside."""
    w, h, m, arm = 240, 160, 5, 34
    corners = []
    for (x, y, dx, dy) in [(m, m, 1, 1), (w - m, m, -1, 1), (m, h - m, 1, -1), (w - m, h - m, -1, -1)]:
        d = f"M{x},{y + dy * arm} L{x},{y} L{x + dx * arm},{y}"
        corners.append(path(d, "none", 9, INK))
        corners.append(path(d, "none", 5, WHITE))
    cx, cy = w / 2, h / 2
    return "\n".join(
        [
            rect(m, m, w - 2 * m, h - 2 * m, "none", 10, 2, WHITE, 'stroke-dasharray="6 6"'),
            *corners,
            circle(cx, cy, 16, "none", 5, INK),
            circle(cx, cy, 16, "none", 2.5, WHITE),
            line(cx - 28, cy, cx - 20, cy, 5, INK),
            line(cx + 20, cy, cx + 28, cy, 5, INK),
            line(cx, cy - 28, cx, cy - 20, 5, INK),
            line(cx, cy + 20, cx, cy + 28, 5, INK),
            line(cx - 28, cy, cx - 20, cy, 2.5, WHITE),
            line(cx + 20, cy, cx + 28, cy, 2.5, WHITE),
            line(cx, cy - 28, cx, cy - 20, 2.5, WHITE),
            line(cx, cy + 20, cx, cy + 28, 2.5, WHITE),
            # The shutter button in the lower right corner and a small camera in the upper left.
            circle(w - 30, h - 30, 13, WHITE, 3),
            circle(w - 30, h - 30, 8, RED, 2),
            rect(18, 16, 30, 20, GREY_DARK, 4, 2.5),
            circle(33, 26, 6, WHITE, 2.5),
            rect(22, 12, 10, 5, GREY_DARK, 1.5, 2),
        ]
    )


# --- WhatColorShoes ----------------------------------------------------------------------------------

def shoes():
    """The man's pair of shoes seen from the side, 160x64, both toes to the right: they are blue,
    the fixed answer. Low and light above, so the words drawn over them stay readable."""
    def shoe(x):
        return "\n".join(
            [
                path(
                    f"M{x + 4},52 L{x + 4},14 Q{x + 4},8 {x + 10},8 L{x + 30},8 Q{x + 34},8 {x + 34},14 "
                    f"L{x + 36},26 Q{x + 68},28 {x + 70},46 L{x + 70},52 Z",
                    BLUE,
                    3,
                ),
                path(
                    f"M{x + 2},50 L{x + 72},50 Q{x + 72},58 {x + 66},58 L{x + 8},58 Q{x + 2},58 {x + 2},50 Z",
                    BLUE_DARK,
                    2.5,
                ),
                ellipse(x + 20, 10, 12, 3, "#dfe7f2", 2),
                path(
                    f"M{x + 36},30 L{x + 44},26 M{x + 40},36 L{x + 49},31 M{x + 45},41 L{x + 54},37",
                    "none",
                    2.5,
                    WHITE,
                ),
                path(f"M{x + 12},22 Q{x + 14},36 {x + 10},44", "none", 2, BLUE_DARK),
            ]
        )
    return shoe(6) + "\n" + shoe(82)


# --- DropPhone ---------------------------------------------------------------------------------------

PHONE_W, PHONE_H = 66, 130
# The phone is drawn smaller than its picture: it lands with its middle 35 above the bottom edge,
# turned 75 degrees, and at this size it lies wholly on the screen there.
PHONE_DRAWN = 0.7


def phone_body(cracked=False):
    """A phone centred on (0, 0), 66x130: dark body, bright screen with a few app tiles."""
    w, h = PHONE_W - 4, PHONE_H - 4
    x, y = -w / 2, -h / 2
    tiles = []
    colours = [RED, GREEN, YELLOW, ORANGE, PURPLE, WHITE]
    for i in range(6):
        tx = x + 10 + (i % 3) * 15
        ty = y + 22 + (i // 3) * 16
        tiles.append(rect(tx, ty, 11, 11, colours[i], 3, 1.5))
    parts = [
        rect(x, y, w, h, PHONE_BODY, 12, 3),
        rect(x + 5, y + 14, w - 10, h - 30, SCREEN, 3, 2),
        path(f"M{x + 8},{y + 70} L{x + w - 8},{y + 40} L{x + w - 8},{y + 52} L{x + 8},{y + 82} Z", WHITE, 0,
             extra='opacity="0.25"'),
        *tiles,
        rect(-8, y + 6, 16, 3, GREY, 1.5, 0),
        circle(0, y + h - 8, 4.5, GREY_DARK, 1.5, GREY),
    ]
    if cracked:
        cracks = ("M-6,-8 L-20,-30 M-6,-8 L10,-40 M-6,-8 L22,2 L25,30 M-6,-8 L-24,14 L-19,40 "
                  "M-6,-8 L4,22 L-2,46 M10,-40 L16,-48 M-20,-30 L-24,-44")
        parts += [path(cracks, "none", 3.5, INK), path(cracks, "none", 1.5, WHITE),
                  path("M-10,-12 L-2,-12 L-4,-4 Z", WHITE, 1.5)]
    return "\n".join(parts)


def phone():
    return f'<g transform="translate({PHONE_W / 2} {PHONE_H / 2}) scale({PHONE_DRAWN})">{phone_body()}</g>'


# The phone lands turned 75 degrees clockwise; its picture is that turned phone's bounding box.
_DRAWN_W, _DRAWN_H = PHONE_W * PHONE_DRAWN, PHONE_H * PHONE_DRAWN
CRACKED_W = math.ceil(_DRAWN_H * math.sin(math.radians(75)) + _DRAWN_W * math.cos(math.radians(75))) + 2
CRACKED_H = math.ceil(_DRAWN_H * math.cos(math.radians(75)) + _DRAWN_W * math.sin(math.radians(75))) + 2


def cracked_phone():
    shards = [
        path(f"M{x},{y} l8,-4 l-2,7 Z", SCREEN, 1.5)
        for x, y in [(12, CRACKED_H - 12), (CRACKED_W - 26, CRACKED_H - 8)]
    ]
    return (f'<g transform="translate({CRACKED_W / 2} {CRACKED_H / 2}) rotate(75) scale({PHONE_DRAWN})">'
            f'{phone_body(True)}</g>\n'
            + "\n".join(shards))


FLOOR_H = 100


def concrete_floor():
    """A concrete floor seen from the front, 480x100, meeting the wall along its top edge; the
    phone lands on it (its middle about 35 above the bottom)."""
    specks = []
    for i in range(140):
        x = (i * 53.9 + 7) % 480
        y = 14 + (i * 31.7 + (i * i) % 29) % (FLOOR_H - 18)
        specks.append(circle(f"{x:.1f}", f"{y:.1f}", 0.8 + (i % 4) * 0.5,
                             CONCRETE_DARK if i % 3 else "#d4d0c8", 0, extra='opacity="0.8"'))
    # Joints between slabs run towards the far wall, a little closer together at the top.
    joints = [
        line(f"{240 + (x - 240) * 0.55:.1f}", 10, x, FLOOR_H, 2, CONCRETE_DARK)
        for x in (40, 200, 360, 520, -120)
    ]
    return "\n".join([
        f'<rect width="480" height="{FLOOR_H}" fill="{PAPER}"/>',
        f'<rect y="8" width="480" height="{FLOOR_H - 8}" fill="{CONCRETE}"/>',
        f'<rect y="8" width="480" height="6" fill="{CONCRETE_DARK}" opacity="0.6"/>',
        f'<rect y="0" width="480" height="9" fill="#e3d6bd"/>',
        line(0, 9, 480, 9, 3, INK),
        *joints,
        line(0, 52, 480, 52, 1.5, CONCRETE_DARK, 'opacity="0.7"'),
        *specks,
        path("M300,70 L318,64 L326,74 L344,70", "none", 1.5, CONCRETE_DARK),
        path("M96,40 L110,46 L122,42", "none", 1.5, CONCRETE_DARK),
    ])


# --- LeftTurnThenRight -------------------------------------------------------------------------------

def arrow_left():
    """A fat arrow pointing left, 150x80; the right-hand arrow is this picture turned round."""
    return "\n".join([
        # Flat, with no shading: turned round it must not look lit from below.
        path("M6,40 L60,6 L60,24 L144,24 L144,56 L60,56 L60,74 Z", ORANGE, 3.5),
    ])


def draw():
    # MonkeyPhoto (12)
    picture("31-monkey.png", 100, 110, monkey())
    picture("31-lens.png", 240, 160, lens())
    # WhatColorShoes (23)
    picture("65-shoes.png", 160, 64, shoes())
    # DropPhone (40)
    picture("concrete-floor.jpg", 480, FLOOR_H, concrete_floor())
    picture("iphone.png", PHONE_W, PHONE_H, phone())
    picture("iphone-cracked.png", CRACKED_W, CRACKED_H, cracked_phone())
    # LeftTurnThenRight (67)
    picture("69-arrow-horizontal.png", 150, 80, arrow_left())
