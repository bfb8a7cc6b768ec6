"""Posture stages, solved by holding the phone a certain way: the umbrella against the sun, the
four balls under the line, the nut, the book, and the penguin in its block of ice. (The lamp, its
switch and the sheet of paper are the shared props.)
"""
import math

from art.pen import (
    BLUE, BLUE_DARK, BROWN, BROWN_LIGHT, GREEN, GREY, GREY_DARK, INK, ORANGE, PAPER, PAPER_DARK, PURPLE, RED,
    RED_DARK, WHITE, YELLOW, YELLOW_DARK, circle, ellipse, line, path, picture, rect, text,
)

ICE = "#cfeefb"
ICE_EDGE = "#5aa9cf"


# --- BlockTheSun -----------------------------------------------------------------------------------

def umbrella():
    """A striped beach umbrella, open but no use, with the sun glaring over its rim: 220x180."""
    rays = "".join(
        line(
            f"{42 + 24 * math.cos(math.radians(a)):.1f}",
            f"{40 + 24 * math.sin(math.radians(a)):.1f}",
            f"{42 + 34 * math.cos(math.radians(a)):.1f}",
            f"{40 + 34 * math.sin(math.radians(a)):.1f}",
            3.5,
            ORANGE,
        )
        for a in range(0, 360, 30)
    )
    # The canopy: a dome from (44,92) to (196,92), scalloped along its rim.
    scallops = "".join(f" Q{x + 9.5},{104} {x + 19},{92}" for x in range(44, 196, 19))
    stripes = [path(f"M120,34 Q{x0},{48} {x1},92 L{x2},92 Q{x3},{50} 120,34 Z", WHITE, 0)
               for x0, x1, x2, x3 in [(70, 63, 82, 88), (128, 120, 139, 136), (170, 177, 196, 180)]]
    return "\n".join([
        # The sun, bright and hot, peeking over the canopy.
        circle(42, 40, 38, YELLOW, 0, extra='opacity="0.3"'),
        rays,
        circle(42, 40, 20, YELLOW, 3),
        circle(35, 36, 2.5, INK, 0), circle(49, 36, 2.5, INK, 0),
        path("M34,46 Q42,52 50,46", "none", 2.5),
        # Pole and handle.
        line(120, 40, 120, 166, 5),
        line(120, 40, 120, 166, 2.5, BROWN_LIGHT),
        path("M120,164 Q120,176 110,176 Q102,176 102,168", "none", 5),
        # Canopy.
        path("M44,92 Q52,36 120,34 Q188,36 196,92 Z", RED, 3),
        *stripes,
        path("M44,92 Q52,36 120,34 Q188,36 196,92", "none", 3),
        path("M44,92" + scallops, RED_DARK, 3),
        path("M44,92" + scallops, "none", 3),
        circle(120, 31, 5, YELLOW_DARK, 2.5),
        path("M74,60 Q88,46 108,42", "none", 4, WHITE, 'opacity="0.5"'),
    ])


# --- FourBallsUp -----------------------------------------------------------------------------------

def beach_ball(d):
    """A ball of six coloured panels round a white cap, so a turned ball looks turned: d by d."""
    c = d / 2
    r = c - 2.5
    colours = [RED, YELLOW, BLUE, GREEN, ORANGE, PURPLE]
    panels = []
    for i, colour in enumerate(colours):
        a0, a1 = math.radians(i * 60 - 90), math.radians(i * 60 - 30)
        panels.append(
            path(
                f"M{c},{c} L{c + r * math.cos(a0):.2f},{c + r * math.sin(a0):.2f} "
                f"A{r},{r} 0 0 1 {c + r * math.cos(a1):.2f},{c + r * math.sin(a1):.2f} Z",
                colour,
                0,
            )
        )
    return "\n".join(
        [
            circle(c, c, r, WHITE, 0),
            *panels,
            *[
                line(
                    c,
                    c,
                    f"{c + r * math.cos(math.radians(i * 60 - 90)):.2f}",
                    f"{c + r * math.sin(math.radians(i * 60 - 90)):.2f}",
                    1.5,
                )
                for i in range(6)
            ],
            circle(c, c, d * 0.12, WHITE, 2),
            circle(c, c, r, "none", 3),
            path(
                f"M{c - r * 0.6:.1f},{c - r * 0.25:.1f} Q{c - r * 0.5:.1f},{c - r * 0.6:.1f} "
                f"{c - r * 0.15:.1f},{c - r * 0.7:.1f}",
                "none",
                d * 0.07,
                WHITE,
                'opacity="0.7"',
            ),
        ]
    )


def the_line():
    """A plain dark line across the screen, the same seen either way up: 440x14."""
    return rect(3, 3, 434, 8, INK, 4, 0)


# --- LossenNut -------------------------------------------------------------------------------------

def nut():
    """A big hexagonal nut screwed down on a bolt through a plank, with no spanner: 170x170."""
    hexagon = " L".join(f"{85 + 58 * math.cos(math.radians(a)):.1f},{88 + 58 * math.sin(math.radians(a)):.1f}"
                        for a in range(0, 360, 60))
    return "\n".join(
        [
            rect(6, 118, 158, 40, BROWN_LIGHT, 6, 3),
            *[path(f"M{x},{126} Q{x + 20},{132} {x + 40},{126}", "none", 2, BROWN) for x in (14, 70, 118)],
            path(f"M{hexagon} Z", "#c9d0d6", 3.5),
            path(
                f"M{85 + 58 * math.cos(math.radians(180)):.1f},{88} "
                f"L{85 + 58 * math.cos(math.radians(240)):.1f},"
                f"{88 + 58 * math.sin(math.radians(240)):.1f} L{85 + 58 * math.cos(math.radians(300)):.1f},"
                f"{88 + 58 * math.sin(math.radians(300)):.1f}",
                "none",
                5,
                WHITE,
                'opacity="0.5"',
            ),
            circle(85, 88, 30, GREY, 3),
            circle(85, 88, 22, "#8d98a2", 2.5),
            # The bolt's threaded end, and its spiral of thread.
            path("M85,66 A22,22 0 1 1 63,88", "none", 2, GREY_DARK),
            path("M85,72 A16,16 0 1 1 69,88", "none", 2, GREY_DARK),
            path("M85,78 A10,10 0 1 1 75,88", "none", 2, GREY_DARK),
            circle(85, 88, 4, GREY_DARK, 0),
        ]
    )


# --- BookOnTable -----------------------------------------------------------------------------------

def book():
    """A closed hardback standing slightly turned, its pages showing on the side: 180x130."""
    return "\n".join(
        [
            # Pages, then the cover over them.
            path("M30,26 L160,12 L166,106 L38,120 Z", "#fffaf0", 3),
            *[
                line(44 + i * 0.5, 118 - i * 3, 163 - i * 0.2, 104 - i * 3.2, 1.2, PAPER_DARK)
                for i in range(1, 4)
            ],
            path("M14,22 L150,8 L156,102 L22,118 Z", BLUE, 3.5),
            path("M14,22 L26,20 L34,116 L22,118 Z", BLUE_DARK, 3),
            rect(56, 34, 76, 34, PAPER, 4, 2.5, extra='transform="rotate(-6 94 51)"'),
            text(94, 50, "BOOK", 18, INK, extra='transform="rotate(-6 94 51)"'),
            path("M46,88 L140,78", "none", 3, YELLOW),
            path("M48,96 L142,86", "none", 3, YELLOW),
        ]
    )


# --- SaveThePenguin --------------------------------------------------------------------------------

def penguin():
    """A penguin standing with its flippers out: 90x110, its feet on the bottom edge."""
    return "\n".join([
        path("M45,8 Q18,10 16,50 Q14,86 24,100 L66,100 Q76,86 74,50 Q72,10 45,8 Z", "#2d3440", 3),
        path("M45,30 Q28,34 28,62 Q28,88 36,98 L54,98 Q62,88 62,62 Q62,34 45,30 Z", WHITE, 0),
        path("M18,50 Q4,64 6,80 Q14,72 20,66", "#2d3440", 3),
        path("M72,50 Q86,64 84,80 Q76,72 70,66", "#2d3440", 3),
        circle(37, 26, 5, WHITE, 0), circle(53, 26, 5, WHITE, 0),
        circle(38, 27, 2.5, INK, 0), circle(52, 27, 2.5, INK, 0),
        path("M38,34 L52,34 L45,42 Z", ORANGE, 2.5),
        ellipse(34, 104, 10, 4.5, ORANGE, 2.5),
        ellipse(56, 104, 10, 4.5, ORANGE, 2.5),
    ])


def ice_block():
    """A clear block of ice, see-through so the penguin shows inside it: 130x140."""
    return "\n".join([
        rect(5, 5, 120, 130, ICE, 12, 3, ICE_EDGE, 'fill-opacity="0.45"'),
        path("M18,20 L40,16", "none", 5, WHITE, 'opacity="0.9"'),
        path("M18,32 L26,30", "none", 5, WHITE, 'opacity="0.9"'),
        path("M104,108 L112,96", "none", 4, WHITE, 'opacity="0.8"'),
        path("M90,6 L96,30 L112,38", "none", 2, ICE_EDGE, 'opacity="0.6"'),
        path("M6,96 L24,104 L30,124", "none", 2, ICE_EDGE, 'opacity="0.6"'),
    ])


def crushed_ice():
    """The block broken into a heap of shards on the floor: 170x60."""
    shards = [
        "M6,56 L20,30 L42,40 L46,56 Z", "M38,56 L50,22 L78,28 L84,56 Z", "M76,56 L92,16 L114,30 L112,56 Z",
        "M108,56 L124,32 L150,38 L158,56 Z", "M24,36 L34,14 L52,24 L44,38 Z", "M112,30 L128,10 L142,28 Z",
        "M60,26 L70,6 L86,18 Z",
    ]
    return "\n".join(
        [path(d, ICE, 2.5, ICE_EDGE, 'fill-opacity="0.8"') for d in shards]
        + [line(26, 40, 32, 32, 3, WHITE), line(84, 24, 90, 20, 3, WHITE), line(130, 40, 138, 36, 3, WHITE)]
    )


def draw():
    picture("59-umbrella.png", 220, 180, umbrella())
    # Four at 1.0 here, one at 0.8 among the things to put in or shake out of the box: small enough
    # that its hit area keeps clear of neighbours 72 apart, and under the line at y 144 from y 80.
    picture("28-ball.png", 50, 50, beach_ball(50))
    picture("28-line.png", 440, 14, the_line())
    picture("23-nut.png", 170, 170, nut())
    picture("26-book.png", 180, 130, book())
    picture("43-penguin.png", 90, 110, penguin())
    picture("43-ice.png", 130, 140, ice_block())
    picture("43-iceCrushed.png", 170, 60, crushed_ice())
