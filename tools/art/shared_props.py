"""Pictures that several families of stages share, each at the one size that suits every use:
the lamp and its switch, the elephant, the sheet of paper, the two ducks, the man and the woman,
and the stone. A stage that needs one of these takes it as it is; its size is part of the layouts.
"""
import math

from art.pen import (
    BLUE_DARK, BROWN, GREEN, GREY, GREY_DARK, INK, ORANGE, PAPER_DARK, RED, SKIN, WHITE, YELLOW, YELLOW_DARK,
    circle, ellipse, line, path, picture, rect,
)


def bulb(lit):
    """A hanging bulb on its flex, 110x170: lit it glows warm yellow, off it is grey glass."""
    glass, rim = (YELLOW, YELLOW_DARK) if lit else ("#d9dde1", GREY_DARK)
    parts = [line(55, 0, 55, 52, 3)]
    if lit:
        parts.append(circle(55, 108, 52, "#fff3b0", 0, extra='opacity="0.55"'))
        for a in range(0, 360, 45):
            x1, y1 = 55 + 44 * math.cos(math.radians(a)), 108 + 44 * math.sin(math.radians(a))
            x2, y2 = 55 + 53 * math.cos(math.radians(a)), 108 + 53 * math.sin(math.radians(a))
            parts.append(line(f"{x1:.1f}", f"{y1:.1f}", f"{x2:.1f}", f"{y2:.1f}", 3, YELLOW_DARK))
    parts += [
        rect(43, 50, 24, 22, GREY, 3, 2.5),
        line(43, 57, 67, 57, 2, GREY_DARK), line(43, 64, 67, 64, 2, GREY_DARK),
        path("M44,72 C20,84 18,118 34,136 C42,145 46,150 47,158 L63,158 C64,150 68,145 76,136 "
             "C92,118 90,84 66,72 Z", glass, 3, rim if not lit else INK),
        path("M49,157 L49,128 Q55,118 61,128 L61,157", "none", 2, YELLOW_DARK if lit else GREY_DARK),
        rect(46, 157, 18, 10, GREY_DARK, 3, 2.5),
        path("M36,100 Q38,86 50,80", "none", 4, WHITE, 'opacity="0.6"'),
    ]
    return "\n".join(parts)


def switch():
    """A wall switch, 90x130, its rocker down (off)."""
    return "\n".join([
        rect(4, 4, 82, 122, "#f4efe6", 12, 3),
        rect(30, 28, 30, 74, "#e0d8ca", 6, 2.5),
        rect(33, 62, 24, 36, WHITE, 5, 2.5),
        circle(45, 16, 3, GREY, 1.5), circle(45, 114, 3, GREY, 1.5),
    ])


def elephant():
    """A friendly grey elephant, 150x110, facing left."""
    return "\n".join([
        path("M58,38 Q60,14 92,12 Q134,10 140,46 Q146,78 128,86 L128,104 L112,104 L110,88 L82,88 "
             "L80,104 L64,104 L62,84 Q52,74 56,56 Z", GREY, 3),
        path("M140,50 Q150,60 144,72", "none", 3),
        ellipse(78, 46, 22, 26, "#b9c1c8", 3),
        path("M44,36 Q26,34 22,52 Q18,74 10,86 Q6,94 14,96 Q22,96 26,84 Q32,70 40,64", GREY, 3),
        path("M40,28 Q56,12 72,26 Q66,46 52,50 Q40,48 40,28 Z", GREY, 3),
        circle(50, 40, 4, INK, 0), path("M32,62 Q36,66 40,62", "none", 2),
        path("M36,52 Q30,60 34,68", "none", 2.5, WHITE),
    ])


def sheet_of_paper():
    """A sheet of lined paper lying on its long side, 150x110 (stood up, it reads as a page)."""
    ruled = [line(22, y, 128, y, 1.5, "#9fb8d8") for y in range(30, 100, 12)]
    return "\n".join([
        path("M6,6 L124,6 L144,26 L144,104 L6,104 Z", WHITE, 3),
        path("M124,6 L124,26 L144,26", PAPER_DARK, 2.5),
        line(30, 14, 30, 100, 1.5, RED),
        *ruled,
    ])


def duck(body, dark):
    """A little duck, 80x70, facing right."""
    return "\n".join([
        path("M10,40 Q10,62 38,64 Q66,64 70,46 Q72,36 62,34 Q56,48 40,44 Q28,30 10,40 Z", body, 3),
        circle(52, 22, 15, body, 3),
        path("M64,20 L78,24 L64,28 Z", ORANGE, 2.5),
        circle(56, 18, 3, WHITE if body == "#3a3a3a" else INK, 0),
        path("M22,46 Q34,42 40,52", "none", 2.5, dark),
    ])


def person(shirt, hair_long):
    """A standing figure, 60x120, seen from the front."""
    hair = (path("M14,26 Q14,4 30,4 Q46,4 46,26 L48,44 Q42,36 42,24 Q30,16 18,24 Q18,36 12,44 Z", BROWN, 2.5)
            if hair_long else path("M16,22 Q16,6 30,6 Q44,6 44,22 Q36,14 24,16 Q20,18 16,22 Z", INK, 2.5))
    skirt = (path("M16,62 L44,62 L50,88 L10,88 Z", shirt, 3) if hair_long
             else rect(18, 62, 24, 26, BLUE_DARK, 3, 3))
    return "\n".join([
        rect(21, 84, 7, 32, BLUE_DARK if not hair_long else SKIN, 3, 2.5),
        rect(32, 84, 7, 32, BLUE_DARK if not hair_long else SKIN, 3, 2.5),
        path("M14,40 Q30,34 46,40 L46,66 L14,66 Z", shirt, 3),
        skirt,
        path("M14,42 L6,72", "none", 6, INK), path("M14,42 L6,72", "none", 3.5, SKIN),
        path("M46,42 L54,72", "none", 6, INK), path("M46,42 L54,72", "none", 3.5, SKIN),
        circle(30, 22, 14, SKIN, 2.5),
        hair,
        circle(25, 23, 1.8, INK, 0), circle(35, 23, 1.8, INK, 0),
        path("M25,29 Q30,33 35,29", "none", 2),
    ])


def stone():
    """A flat grey stone, 200x70."""
    return "\n".join([
        path("M12,48 Q6,22 40,14 Q86,4 140,10 Q190,16 194,40 Q196,62 150,64 L44,64 Q16,64 12,48 Z", GREY, 3),
        path("M40,26 Q70,18 100,22", "none", 3, WHITE, 'opacity="0.5"'),
        path("M120,44 Q140,40 160,46", "none", 2.5, GREY_DARK),
        circle(70, 46, 3, GREY_DARK, 0), circle(160, 30, 2.5, GREY_DARK, 0),
    ])


def draw():
    # The lit and the dark bulb replace each other on one sprite: one size.
    picture("40-lightOn.png", 110, 170, bulb(True))
    picture("40-lightOff.png", 110, 170, bulb(False))
    picture("40-switch.png", 90, 130, switch())
    picture("42-elephant.png", 150, 110, elephant())
    picture("45-paper.png", 150, 110, sheet_of_paper())
    picture("59-blackDuck.png", 80, 70, duck("#3a3a3a", "#111111"))
    picture("59-yellowDuck.png", 80, 70, duck(YELLOW, YELLOW_DARK))
    picture("72-man.png", 60, 120, person(GREEN, False))
    picture("72-woman.png", 60, 120, person(RED, True))
    picture("stone.png", 200, 70, stone())
