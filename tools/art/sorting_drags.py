"""Drag stages with words, socks and queues: the box everything goes into, the ball, the sock, and
the queues' "Select" button. (The ducks, the orange, the man and the woman are shared pictures.)"""
from art.pen import BLUE, BLUE_DARK, RED, WHITE, YELLOW, YELLOW_DARK, button, line, path, picture, rect

CARD = "#d9a066"
CARD_DARK = "#b07a45"
CARD_INSIDE = "#6b4524"


def box():
    """An open cardboard box, 136x150, seen a little from above. The dark opening covers the part
    where a finger drops things: 30 in from either side, 20 to 65 below the top edge."""
    return "\n".join([
        # the flaps, opened outwards
        path("M20,30 L2,8 L40,4 L46,22 Z", CARD_DARK, 2.5),
        path("M116,30 L134,8 L96,4 L90,22 Z", CARD_DARK, 2.5),
        # the rim round the opening, and the dark inside
        path("M14,20 L122,20 L130,66 L6,66 Z", CARD, 3),
        path("M26,24 L110,24 L116,62 L20,62 Z", CARD_INSIDE, 2.5),
        path("M26,24 L110,24 L104,36 L32,36 Z", "#4e3119", 0),
        # the front
        path("M6,66 L130,66 L126,146 L10,146 Z", CARD, 3),
        line(68, 66, 68, 146, 2, CARD_DARK),
        rect(50, 66, 36, 18, "#e8c99a", 1, 2),
        path("M22,108 L46,108 M22,118 L40,118", "none", 2.5, CARD_DARK),
        path("M98,96 l10,-8 l10,8 M108,88 l0,22", "none", 2.5, CARD_DARK),
    ])


def sock():
    """One striped sock, 120x130: the cuff at the top left, the toe to the right."""
    outline = ("M24,8 L72,8 L72,78 Q72,84 78,86 L104,92 Q118,96 116,110 Q114,124 98,122 "
               "L42,116 Q22,114 22,94 Z")
    stripes = "".join(path(f"M20,{y} L74,{y} L74,{y + 8} L20,{y + 8} Z", BLUE, 0) for y in (30, 50, 70))
    return "\n".join([
        '<defs><clipPath id="sock"><path d="' + outline + '"/></clipPath></defs>',
        path(outline, WHITE, 0),
        f'<g clip-path="url(#sock)">{stripes}'
        + path("M20,8 L76,8 L76,22 L20,22 Z", BLUE_DARK, 0)
        + path("M96,90 Q122,94 118,112 Q116,126 96,124 Q104,110 96,90 Z", RED, 0)
        + path("M22,98 Q22,118 44,118 L48,104 Q34,104 30,94 Z", RED, 0) + '</g>',
        path(outline, "none", 3),
        line(24, 22, 72, 22, 2.5),
        path("M40,10 L40,20 M48,10 L48,20 M56,10 L56,20 M64,10 L64,20 M32,10 L32,20", "none", 1.5, WHITE),
    ])


def draw():
    # PutIntoBox: the box's mouth must be more than 60 by 60 to be anything at all; under 140 wide
    # it keeps clear of the black duck and the orange beside it.
    picture("63-box.png", 136, 150, box())
    # The ball is the beach ball of the posture stage (28-ball.png).
    # TapOnTheSock: one sock drawn twice, 48 and 32 apart, so that they lie partly over each other.
    picture("74-socks.png", 120, 130, sock())
    # WhichHasLongerQueue: the button under each queue; "Select" is the stage's own label on it.
    picture("78-button.png", 110, 44, button(110, 44, YELLOW, YELLOW_DARK))
