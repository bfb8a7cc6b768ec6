"""Shake and swing stages, solved by moving the phone: the snoring man and his bucket, the box with
its hidden things, the campfire with its fan, and the bottle with its cork. (The ducks are shared
props; the orange and the ball come from the counted taps and the posture stages.)
"""
import math

from art.pen import (
    BLUE, BLUE_DARK, BROWN, BROWN_LIGHT, GREY_DARK, INK, ORANGE, PAPER, RED, RED_DARK, SKIN, WHITE, YELLOW,
    circle, cork, ellipse, line, path, picture, rect, text,
)

GLASS = "#2f7a4d"
GLASS_DARK = "#1f5535"
GOLD = "#e9c14a"
CARDBOARD = "#d9a66b"
CARDBOARD_DARK = "#b07a45"


# --- SleepingMan (also the man who sleeps again, and how many z's he snores) ----------------------

def sleeping_man():
    """A man asleep on his back in bed, mouth open, his head at the upper left where the snore
    rises from: 250x150."""
    return "\n".join([
        # The bed: legs, frame, mattress.
        rect(14, 126, 10, 20, BROWN, 2, 2.5), rect(226, 126, 10, 20, BROWN, 2, 2.5),
        rect(6, 104, 238, 26, BROWN_LIGHT, 6, 3),
        rect(4, 60, 18, 70, BROWN_LIGHT, 6, 3),
        rect(14, 88, 228, 20, WHITE, 8, 3),
        # The pillow and the head on it.
        ellipse(62, 82, 44, 14, "#eef3f8", 3),
        circle(60, 52, 25, SKIN, 3),
        path("M36,48 Q34,26 56,24 Q76,22 84,40 Q70,32 58,34 Q44,36 36,48 Z", BROWN, 2.5),
        # Closed eyes, a round nose and a mouth open in a snore.
        path("M46,52 Q50,56 54,52", "none", 2.5), path("M64,50 Q68,54 72,50", "none", 2.5),
        circle(60, 59, 4, "#f2b28a", 2),
        ellipse(59, 68, 5, 4, "#8a3b2e", 2.5),
        # The body under a blanket, the feet making a bump at the far end.
        path("M86,92 Q92,62 128,62 L196,64 Q214,52 226,62 Q240,74 238,92 Z", BLUE, 3),
        path("M100,70 L230,78", "none", 2.5, BLUE_DARK),
        path("M120,90 Q140,80 170,86", "none", 2.5, BLUE_DARK),
        # An arm lying on top of the blanket.
        path("M92,72 Q120,64 150,74", "none", 9, INK), path("M92,72 Q120,64 150,74", "none", 5.5, SKIN),
    ])


def bucket():
    """A pail of water with its handle up: 100x110."""
    return "\n".join([
        path("M18,36 Q50,-6 82,36", "none", 3.5, GREY_DARK),
        path("M16,40 L84,40 L74,104 L26,104 Z", "#c9d0d6", 3),
        path("M22,62 L78,62", "none", 2.5, GREY_DARK), path("M24,84 L76,84", "none", 2.5, GREY_DARK),
        ellipse(50, 40, 34, 9, "#b7c0c8", 3),
        ellipse(50, 41, 28, 6, "#6fb6e8", 0),
        path("M34,40 Q42,37 50,40", "none", 2, WHITE, 'opacity="0.8"'),
        path("M28,48 L32,96", "none", 4, WHITE, 'opacity="0.5"'),
    ])


# --- GetOutOfBox (also the box everything is put into) -------------------------------------------

# --- FanFire ---------------------------------------------------------------------------------------

def wood():
    """Three logs piled for a campfire, the top log reaching the upper edge where the flames sit:
    160x50."""
    def log(x1, y1, x2, y2, r):
        a = math.atan2(y2 - y1, x2 - x1)
        nx, ny = -math.sin(a) * r, math.cos(a) * r
        body = path(f"M{x1 + nx:.1f},{y1 + ny:.1f} L{x2 + nx:.1f},{y2 + ny:.1f} "
                    f"A{r},{r} 0 0 0 {x2 - nx:.1f},{y2 - ny:.1f} L{x1 - nx:.1f},{y1 - ny:.1f} Z", BROWN, 3)
        end = circle(f"{x1:.1f}", f"{y1:.1f}", r, BROWN_LIGHT, 3) + circle(
            f"{x1:.1f}", f"{y1:.1f}", r * 0.5, "none", 2, BROWN
        )
        grain = line(f"{x1 + (x2 - x1) * 0.3:.1f}", f"{y1 + (y2 - y1) * 0.3:.1f}",
                     f"{x1 + (x2 - x1) * 0.7:.1f}", f"{y1 + (y2 - y1) * 0.7:.1f}", 2, "#7d4c27")
        return body + end + grain
    return "\n".join([
        log(14, 37, 150, 37, 10),
        log(146, 25, 26, 26, 9),
        log(52, 11, 118, 10, 8),
    ])


def fire():
    """Flames, their foot on the bottom edge so that shrunk about their middle and lowered 8
    points a fifth at a time they still sit on the wood: 76x80."""
    return "\n".join(
        [
            circle(38, 50, 34, YELLOW, 0, extra='opacity="0.25"'),
            path(
                "M38,2 C52,18 50,26 60,30 C62,20 60,14 58,12 C72,26 74,48 70,60 C66,74 54,79 38,79 "
                "C22,79 10,74 6,60 C2,48 6,32 16,22 C16,30 18,36 22,38 C22,24 28,14 38,2 Z",
                RED,
                3,
            ),
            path(
                "M38,22 C48,34 50,42 52,46 C56,40 56,36 56,34 C64,46 62,60 58,66 C54,74 46,77 38,77 "
                "C30,77 22,74 18,66 C14,58 16,48 22,42 C24,48 26,50 28,50 C28,40 32,30 38,22 Z",
                ORANGE,
                0,
            ),
            path(
                "M38,44 C46,52 48,58 46,66 C44,72 41,75 38,75 C35,75 32,72 30,66 C28,58 30,52 38,44 Z",
                YELLOW,
                0,
            ),
        ]
    )


def hand_fan():
    """A folding paper fan spread open on its handle: 150x130."""
    cx, cy, r0, r1 = 75, 122, 30, 100
    ribs, folds = [], []
    angles = [-130 + i * 8 for i in range(11)]
    for i in range(len(angles) - 1):
        a0, a1 = math.radians(angles[i]), math.radians(angles[i + 1])
        colour = RED if i % 2 == 0 else "#f7d6c8"
        folds.append(path(f"M{cx + r0 * math.cos(a0):.1f},{cy + r0 * math.sin(a0):.1f} "
                          f"L{cx + r1 * math.cos(a0):.1f},{cy + r1 * math.sin(a0):.1f} "
                          f"A{r1},{r1} 0 0 1 {cx + r1 * math.cos(a1):.1f},{cy + r1 * math.sin(a1):.1f} "
                          f"L{cx + r0 * math.cos(a1):.1f},{cy + r0 * math.sin(a1):.1f} Z", colour, 2))
    for a in angles:
        ar = math.radians(a)
        ribs.append(line(cx, cy, f"{cx + r0 * math.cos(ar):.1f}", f"{cy + r0 * math.sin(ar):.1f}", 3, BROWN))
    outline = (
        f"M{cx + r1 * math.cos(math.radians(angles[0])):.1f},"
        f"{cy + r1 * math.sin(math.radians(angles[0])):.1f} "
        f"A{r1},{r1} 0 0 1 "
        f"{cx + r1 * math.cos(math.radians(angles[-1])):.1f},"
        f"{cy + r1 * math.sin(math.radians(angles[-1])):.1f}"
    )
    return "\n".join(folds + ribs + [path(outline, "none", 3), circle(cx, cy, 6, BROWN_LIGHT, 3)])


# --- OpenTheChamphim -------------------------------------------------------------------------------

# The bottle leans 40 degrees to the right, its mouth 55 points right of and 80 above the middle
# of its picture, where the cork sits; the cork flies off along the same line.
BOTTLE_TILT = 40


def champagne():
    """A bottle of bubbly leaning to the right, its mouth at (135, 20): 160x200."""
    bottle = "\n".join([
        path("M-11,2 L11,2 L12,58 Q30,70 30,100 L30,178 Q30,190 18,190 L-18,190 Q-30,190 -30,178 "
             "L-30,100 Q-30,70 -12,58 Z", GLASS, 3.5),
        path("M-11,2 L11,2 L12,40 L-12,40 Z", GOLD, 3),
        path("M-12,40 L12,40 L14,50 L-14,50 Z", "#c99b2c", 2.5),
        # The label high on the body, up by the shoulder, clear of the stage tab the bottle's foot
        # reaches down to.
        rect(-25, 90, 50, 34, PAPER, 4, 2.5),
        text(0, 102, "FIZZ", 13, RED_DARK),
        line(-15, 114, 15, 114, 2, GOLD),
        path("M-20,76 Q-24,100 -22,170", "none", 4, WHITE, 'opacity="0.35"'),
        path("M-13,2 L13,2", "none", 5, GLASS_DARK),
    ])
    return f'<g transform="translate(135,20) rotate({BOTTLE_TILT})">{bottle}</g>'


def bottle_cork():
    """The cork with a face, leaning with the bottle, its foot a little past the middle of the
    picture so that the neck, drawn over it, hides that end: 60x60."""
    d = math.radians(BOTTLE_TILT)
    cx, cy = 30 + 10 * math.sin(d), 30 - 10 * math.cos(d)
    return cork(f"{cx:.1f}", f"{cy:.1f}", 0.42, "cheer", BOTTLE_TILT)


def draw():
    # SleepingMan: the man at (192,128) and the bucket at (408,80) at 0.8; the snore starts at
    # (120,192), just over his head.
    picture("21-sleep.png", 250, 150, sleeping_man())
    picture("21-bucket.png", 100, 110, bucket())
    # GetOutOfBox: the box at (240,128), its hidden things at (240,176) inside its opening.
    # The box is the one things are put into (sorting drags).
    # FanFire: the wood at (144,96), the fire at (144,160) shrinking to nothing, the fan at (336,128).
    picture("33-wood.png", 160, 50, wood())
    picture("33-fireEdit.png", 76, 80, fire())
    picture("33-fan.png", 150, 130, hand_fan())
    # OpenTheChamphim: the cork at (127.2,128) under the bottle at (72,48).
    picture("76-cork.png", 60, 60, bottle_cork())
    picture("76-champagne.png", 160, 200, champagne())
