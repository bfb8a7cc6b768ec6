"""Stages where one thing is pushed or dragged: the fridge the word goes into, the road and the
chicken with its rice, and the arrow that points off the screen. (The lift, the elephant and the
stone of these stages are drawn elsewhere, at the sizes the other stages need.)
"""
from art.pen import (
    BLUE, GREY, GREY_DARK, INK, ORANGE, ORANGE_DARK, RED, WHITE, YELLOW, circle, ellipse, line, path,
    picture, rect,
)

ASPHALT = "#626b74"
MINT = "#e4f3ef"
MINT_DARK = "#b9dcd3"
CREAM = "#fff8e8"


def fridge():
    """A tall two-door fridge, 120x180: the freezer on top, handles on the left."""
    return "\n".join([
        rect(20, 166, 14, 12, GREY_DARK, 3, 2.5), rect(86, 166, 14, 12, GREY_DARK, 3, 2.5),
        rect(6, 4, 108, 166, MINT, 12, 3),
        line(6, 58, 114, 58, 3),
        rect(16, 18, 7, 28, WHITE, 3, 2.5),
        rect(16, 72, 7, 52, WHITE, 3, 2.5),
        path("M96,14 L96,48", "none", 4, WHITE, 'opacity="0.7"'),
        path("M96,68 L96,156", "none", 4, WHITE, 'opacity="0.7"'),
        # Magnets on the freezer door, clear of the middle where the word is dropped.
        rect(56, 18, 20, 14, YELLOW, 3, 2), circle(44, 42, 5, RED, 2),
        path("M70,38 L78,38 L74,47 Z", BLUE, 2),
        rect(16, 148, 88, 12, MINT_DARK, 3, 2),
    ])


def road():
    """A stretch of road seen from above, 140x210, running up the screen: kerbs, edge lines and a
    dashed middle line; its far end is cut square."""
    dashes = [rect(66, y, 8, 20, WHITE, 2, 0) for y in range(14, 200, 36)]
    return "\n".join([
        rect(1.5, 1.5, 137, 207, ASPHALT, 4, 3),
        rect(3, 3, 8, 204, GREY, 0, 0), rect(129, 3, 8, 204, GREY, 0, 0),
        line(11, 3, 11, 207, 2.5), line(129, 3, 129, 207, 2.5),
        line(18, 6, 18, 204, 2.5, WHITE), line(122, 6, 122, 204, 2.5, WHITE),
        *dashes,
        rect(1.5, 1.5, 137, 207, "none", 4, 3),
    ])


def chicken():
    """A white hen, 60x70, facing right (the way across the road)."""
    return "\n".join([
        path("M24,58 L22,68 M22,68 L16,68 M22,68 L26,68", "none", 2.5, ORANGE_DARK),
        path("M36,58 L36,68 M36,68 L30,68 M36,68 L42,68", "none", 2.5, ORANGE_DARK),
        path("M8,30 Q2,22 6,14 Q12,22 16,26", WHITE, 2.5),
        path("M10,34 Q8,58 30,60 Q50,60 50,40 L48,26 Q44,32 36,32 Q22,30 10,34 Z", WHITE, 3),
        path("M20,42 Q30,50 40,42", "none", 2.5, GREY),
        circle(44, 20, 11, WHITE, 3),
        path("M38,10 Q40,2 44,8 Q47,1 50,8 Q54,4 53,12", RED, 2.5),
        path("M54,18 L61,22 L54,25 Z", ORANGE, 2),
        path("M52,26 Q54,32 50,32 Q48,30 50,26", RED, 1.5),
        circle(47, 18, 2.2, INK, 0),
    ])


def rice_pile():
    """A little heap of rice, 80x50, on a plate: a lumpy mound covered in grains."""
    grains = []
    for row, y in enumerate(range(16, 40, 5)):
        half = 30 * ((y - 8) / 32) ** 0.5 - 4
        x = 40 - half + (row % 2) * 3
        i = 0
        while x <= 40 + half:
            grains.append(ellipse(f"{x:.1f}", y, 2.8, 1.3, WHITE, 1.2, GREY_DARK,
                                  f'transform="rotate({(row * 5 + i) * 37 % 180} {x:.1f} {y})"'))
            x += 7
            i += 1
    return "\n".join([
        ellipse(40, 42, 36, 6, "#d6e6f2", 2.5),
        path("M8,40 Q10,30 16,26 Q18,18 26,16 Q30,8 40,9 Q50,8 54,16 Q62,18 64,26 Q70,30 72,40 Z",
             CREAM, 3),
        *grains,
    ])


def arrow():
    """A bold arrow pointing left, 160x100 (drawn at 0.8 in the stage)."""
    return "\n".join([
        path("M6,50 L70,6 L70,30 L154,30 L154,70 L70,70 L70,94 Z", ORANGE, 3.5),
        path("M76,38 L146,38", "none", 4, WHITE, 'opacity="0.45"'),
        path("M18,48 L62,18", "none", 4, WHITE, 'opacity="0.45"'),
    ])


def draw():
    # ElephantInFridge: the word "elephant" is dropped onto the fridge's rectangle.
    picture("fridge.png", 120, 180, fridge())
    # ChickenCrossRoad and ChickenCrossRice: the same road, chicken and rice in both.
    picture("road.png", 140, 210, road())
    picture("chicken.png", 60, 70, chicken())
    picture("rice-pile.png", 80, 50, rice_pile())
    # TriangleInArrow: the arrow points the way it is pushed, off the left edge.
    picture("44-arrow.png", 160, 100, arrow())
