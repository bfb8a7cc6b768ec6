"""Counted-tap stages: the circles, the Done button, the nail."""
import math

from art.pen import (
    BLUE, BLUE_DARK, BROWN, BROWN_LIGHT, GREEN, GREEN_DARK, GREY, GREY_DARK, INK, ORANGE, ORANGE_DARK, RED,
    RED_DARK, WHITE, button, circle, ellipse, line, path, picture, rect, text,
)


def disc(size, fill, dark):
    c = size / 2
    return (
        circle(c, c, c - 2.5, fill, 3.5)
        + path(
            f"M{c * 0.45},{c * 0.75} Q{c * 0.55},{c * 0.4} {c * 0.9},{c * 0.35}",
            "none",
            size * 0.07,
            WHITE,
            'opacity="0.55"',
        )
        + path(
            f"M{c * 0.5},{c * 1.6} Q{c},{c * 1.85} {c * 1.5},{c * 1.6}",
            "none",
            size * 0.05,
            dark,
            'opacity="0.6"',
        )
    )


def draw():
    picture("red-circle.png", 100, 100, disc(100, RED, RED_DARK))
    picture("green-circle.png", 100, 100, disc(100, GREEN, GREEN_DARK))
    # The same blank blue button as the coloured buttons of stage 66, with the same black "Done"
    # that stage lays on its blue one, so one word looks one way everywhere.
    picture("done-btn.png", 84, 40, button(84, 40, BLUE, BLUE_DARK, "", sw=3)
            + text(42, 18, "Done", 21, INK))
    # The nail stands on its tip at the middle of its picture, so as it is drawn smaller (about
    # its middle) it sinks into the board under it; the picture's lower half is empty but still
    # part of the nail's hit area.
    picture("24-nail.png", 60, 170, "\n".join([
        path("M25,14 L35,14 L35,72 L30,85 L25,72 Z", "#c9d0d6", 2.5),
        line(27, 24, 33, 27, 1.5, GREY_DARK), line(27, 31, 33, 34, 1.5, GREY_DARK),
        line(28, 18, 28, 70, 2, WHITE, 'opacity="0.7"'),
        ellipse(30, 10, 24, 8, GREY, 3),
        ellipse(26, 8, 11, 2.5, WHITE, 0, extra='opacity="0.6"'),
    ]))
    # The board the nail goes into: its top face at the nail's tip.
    picture("24-board.png", 220, 60, "\n".join([
        path("M10,14 L30,2 L214,2 L194,14 Z", BROWN_LIGHT, 3),
        rect(10, 14, 184, 40, BROWN, 4, 3),
        path("M194,14 L214,2 L214,42 L194,54 Z", "#8a5530", 3),
        path("M22,28 Q70,22 120,30 T186,28", "none", 2, "#8a5530"),
        path("M22,42 Q80,36 130,44 T186,42", "none", 2, "#8a5530"),
    ]))
    segs = "".join(
        line(70 + 46 * math.cos(math.radians(a)), 70 + 46 * math.sin(math.radians(a)), 70, 70, 2, "#f7d08a")
        for a in range(0, 360, 40)
    )
    # Small: stage 61 lays it at half size beside the box, and its hit area there (its whole picture
    # and 10 more on each side) must stop short of the box's right wall.
    picture("68-orange.png", 48, 48, "\n".join([
        circle(24, 26, 19.5, ORANGE, 3),
        *[
            circle(24 + dx, 26 + dy, 0.9, ORANGE_DARK, 0)
            for dx, dy in [(-10, -3), (7, -9), (-3, 10), (10, 6), (-11, 8)]
        ],
        path("M14,18 Q17,12 23,11", "none", 3, WHITE, 'opacity="0.45"'),
        path("M24,7 L24,3", "none", 2.5),
        path("M25,5 Q32,0 38,4 Q32,9 25,5 Z", GREEN, 2),
    ]))
    # Drawn at 0.6 of its first size, so the half orange stays near the whole one's size.
    picture("68-sliceOrangeEdit.png", 102, 72, '<g transform="scale(0.6)">' + "\n".join([
        # Half an orange face up, and two wedges beside it: clearly not a whole orange.
        f'<g transform="translate(64,64)">{circle(0, 0, 52, ORANGE, 3.5)}'
        f'{circle(0, 0, 44, "#fbd38a", 0)}'
        + "".join(path(f"M0,0 L{40 * math.cos(math.radians(a)):.1f},{40 * math.sin(math.radians(a)):.1f} "
                       f"A40,40 0 0 1 {40 * math.cos(math.radians(a + 40)):.1f},"
                       f"{40 * math.sin(math.radians(a + 40)):.1f} Z",
                       "#f7a53a", 1.5, "#fde3b0") for a in range(0, 360, 45))
        + circle(0, 0, 4, "#fde3b0", 0) + '</g>',
        path("M124,40 A34,34 0 0 1 164,84 L124,84 Z", ORANGE, 3),
        path("M128,48 A26,26 0 0 1 157,80 L128,80 Z", "#f7a53a", 1.5, "#fde3b0"),
        path("M114,114 A26,26 0 0 1 166,114 Z", ORANGE, 3),
        path("M120,112 A20,20 0 0 1 160,112 Z", "#f7a53a", 1.5, "#fde3b0"),
    ]) + '</g>')
