"""Instruction-word, dark-switch, changing-label and timing stages: the two boys whose IQs are
compared, and the curtain beside the elephant. (The bulb, the switch, the elephant and the paper
are shared pictures, drawn in shared_props.)
"""
from art.pen import (
    BLUE, BLUE_DARK, BROWN, GREEN, GREEN_DARK, INK, ORANGE, ORANGE_DARK, RED, RED_DARK, SKIN, WHITE, YELLOW,
    boy_head, circle, line, path, picture, rect,
)


# --- SmarterBoy ----------------------------------------------------------------------------------
# Two boys standing, 110x140, so that the IQ written under each stays clear. The right one wears
# glasses and carries a book, which makes him look like the answer; the IQs decide.

def boy(shirt, shirt_dark, shorts, cap=False, glasses=False, book=False):
    cx, cy, r = 55, 38, 25
    parts = [
        # legs and shoes
        rect(40, 112, 11, 20, SKIN, 3, 2.5), rect(59, 112, 11, 20, SKIN, 3, 2.5),
        path("M36,130 L52,130 Q54,138 46,138 L34,138 Q32,134 36,130 Z", INK, 2),
        path("M58,130 L74,130 Q78,134 76,138 L64,138 Q56,138 58,130 Z", INK, 2),
        # shorts, then the shirt over them
        path("M34,98 L76,98 L78,116 L57,116 L55,108 L53,116 L32,116 Z", shorts, 2.5),
        path("M30,70 Q55,60 80,70 L78,102 L32,102 Z", shirt, 3),
        path("M45,66 Q55,76 65,66", "none", 2.5, shirt_dark),
        # arms
        path("M32,72 Q20,84 22,100", "none", 9, INK), path("M32,72 Q20,84 22,100", "none", 5.5, shirt),
        circle(22, 102, 5, SKIN, 2.5),
    ]
    if book:
        parts += [
            path("M78,72 Q92,80 86,92", "none", 9, INK), path("M78,72 Q92,80 86,92", "none", 5.5, shirt),
            rect(72, 84, 26, 30, BLUE, 2, 2.5), line(76, 84, 76, 114, 2, BLUE_DARK),
            line(81, 94, 93, 94, 1.5, WHITE), line(81, 99, 91, 99, 1.5, WHITE),
            circle(86, 92, 5, SKIN, 2.5),
        ]
    else:
        parts += [
            path("M78,72 Q90,84 88,100", "none", 9, INK), path("M78,72 Q90,84 88,100", "none", 5.5, shirt),
            circle(88, 102, 5, SKIN, 2.5),
        ]
    parts.append(boy_head(cx, cy, r))
    if cap:
        parts += [
            path(
                f"M{cx - r - 1},{cy - 6} Q{cx - r + 2},{cy - r - 6} {cx},{cy - r - 4} "
                f"Q{cx + r - 2},{cy - r - 6} {cx + r + 1},{cy - 6} Z",
                RED,
                3,
            ),
            path(
                f"M{cx + 8},{cy - 8} Q{cx + 30},{cy - 10} {cx + 38},{cy - 4} Q{cx + 28},{cy} "
                f"{cx + 8},{cy - 3} Z",
                RED_DARK,
                2.5,
            ),
            circle(cx - 2, cy - r - 4, 3, RED_DARK, 2),
        ]
    if glasses:
        ex, ey, er = 0.35 * r, cy + 0.1 * r, 0.3 * r
        parts += [
            circle(cx - ex, ey, er, WHITE, 2.5, extra='fill-opacity="0.35"'),
            circle(cx + ex, ey, er, WHITE, 2.5, extra='fill-opacity="0.35"'),
            line(cx - ex + er, ey, cx + ex - er, ey, 2.5),
            line(cx - ex - er, ey - 1, cx - r + 1, ey - 4, 2.5),
            line(cx + ex + er, ey - 1, cx + r - 1, ey - 4, 2.5),
        ]
    return "\n".join(parts)


# --- HideTheElephant -----------------------------------------------------------------------------
# A theatre curtain on its rod, 140x220 (98 wide at its 0.7, so that its drawing stays outside the
# elephant's grown hit area), tall and red: the obvious place to hide an elephant, and no use.

def curtain():
    folds = []
    for x0, x1, sign in [(14, 66, 1), (74, 126, -1)]:
        for i in range(1, 4):
            x = x0 + (x1 - x0) * i / 4
            bend = 8 * sign
            folds.append(path(f"M{x:.1f},34 Q{x + bend:.1f},110 {x - bend * 0.5:.1f},150 "
                              f"Q{x - bend:.1f},186 {x:.1f},210", "none", 2.5, RED_DARK))
    return "\n".join([
        path("M12,26 L68,26 Q60,120 46,150 Q56,180 64,212 L12,212 Z", RED, 3),
        path("M128,26 L72,26 Q80,120 94,150 Q84,180 76,212 L128,212 Z", RED, 3),
        *folds,
        rect(34, 142, 26, 10, YELLOW, 4, 2.5), rect(80, 142, 26, 10, YELLOW, 4, 2.5),
        path("M8,20 L132,20 L132,40 Q122,48 112,40 Q101,48 90,40 Q80,48 70,40 Q60,48 50,40 "
             "Q39,48 28,40 Q18,48 8,40 Z", RED_DARK, 3),
        rect(2, 10, 136, 10, BROWN, 5, 2.5),
        circle(6, 15, 6, YELLOW, 2.5), circle(134, 15, 6, YELLOW, 2.5),
    ])


def draw():
    picture("smarter-boy-1.png", 110, 140, boy(GREEN, GREEN_DARK, BLUE_DARK, cap=True))
    picture("smarter-boy-2.png", 110, 140, boy(ORANGE, ORANGE_DARK, BROWN, glasses=True, book=True))
    picture("45-curtain.png", 140, 220, curtain())
