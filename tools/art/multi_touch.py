"""Stages played with several fingers at once: the candles, the broken wire, the sun and the moon,
the key A, the gold bar under its stone, the barbell, the price tag and the circle on its rectangle.
The lamp, the man, the woman, the stone and the lit candle are shared pictures (shared_props.py and
one_right_object.py) and are used here as they are.
"""
import math

from art.pen import (
    BLUE, BROWN, GREY, GREY_DARK, INK, ORANGE, PAPER, RED, RED_DARK, WHITE, YELLOW, circle, ellipse, line,
    path, picture, rect, text,
)

GOLD = "#f2c230"
GOLD_DARK = "#c8921a"
COPPER = "#d9823b"


# --- ThreeCandles ---------------------------------------------------------------------------------

def candle():
    """An unlit candle, 36x150: the lit picture's candle without the flame, its body on the same
    line and the same size, so lighting it only adds the flame and the glow."""
    return "\n".join([
        ellipse(18, 136, 16, 8, "#d5d9dd", 3),
        rect(2, 58, 32, 78, "#fff3e6", 4, 3),
        path("M2,64 Q10,70 12,62 Q14,76 22,66 Q26,72 34,64", "none", 2.5),
        line(18, 58, 18, 46, 2.5),
        path("M18,46 Q21,42 19,38", "none", 2, GREY_DARK, 'opacity="0.7"'),
    ])


# --- CloseTheCircuit ------------------------------------------------------------------------------
# Both wire pictures are centred near the bottom corners (48, 32) and (432, 32) and reach up to the
# top of the hanging bulb at (240, 213), so the loop reads as one circuit: the battery in the left
# corner, up and over to the bulb, down the right side, and a gap at the bottom between two bare
# ends that lie over the touch areas (x 80 to 180 and 300 to 400, y 0 to 60).
WIRE_W, WIRE_H = 384, 368


def wire_line(points, colour=INK):
    d = "M" + " L".join(f"{x},{y}" for x, y in points)
    return path(d, "none", 7, INK) + path(d, "none", 4, colour)


def bare_end(x, y, towards):
    """Copper strands at the cut end of a wire, pointing `towards` (+1 right, -1 left)."""
    tip = x + 22 * towards
    return "\n".join([
        rect(min(x, x - 4 * towards) - 2, y - 6, 8, 12, RED_DARK, 2, 2),
        path(f"M{x},{y - 2} L{tip},{y - 6} M{x},{y} L{tip + 2 * towards},{y} M{x},{y + 2} L{tip},{y + 6}",
             "none", 2.5, COPPER),
        circle(tip + 6 * towards, y, 11, YELLOW, 0, extra='opacity="0.3"'),
    ])


def left_wire():
    # svg x = scene x + 144, svg y = 216 - scene y
    def at(x, y):
        return (x + 144, 216 - y)
    # The battery stands clear of the stage number's tab in the lower left corner, with a gap above
    # it (the tab reaches up to about y 22).
    battery = "\n".join([
        rect(at(8, 88)[0], at(8, 88)[1], 50, 46, "#4a5560", 6, 3),
        rect(at(8, 88)[0], at(8, 88)[1], 50, 14, ORANGE, 6, 3),
        rect(at(28, 92)[0], at(28, 92)[1], 10, 5, GREY, 1, 2),
        text(at(33, 60)[0], at(33, 60)[1], "+ -", 14, WHITE),
    ])
    return "\n".join([
        wire_line([at(33, 90), at(33, 100), at(18, 100), at(18, 212), at(238, 212)], RED),
        wire_line([at(58, 54), at(80, 54), at(80, 34), at(138, 34)], RED),
        bare_end(*at(138, 34), 1),
        battery,
    ])


def right_wire():
    # svg x = scene x - 240, svg y = 216 - scene y
    def at(x, y):
        return (x - 240, 216 - y)
    return "\n".join([
        wire_line([at(242, 212), at(462, 212), at(462, 34), at(342, 34)], BLUE),
        bare_end(*at(342, 34), -1),
        circle(*at(240, 212), 5, GREY_DARK, 2.5),
    ])


# --- WhichNearTheEarth ----------------------------------------------------------------------------

def sun():
    """A smiling sun, 140x140."""
    rays = []
    for i in range(12):
        a = math.radians(i * 30)
        x1, y1 = 70 + 46 * math.cos(a), 70 + 46 * math.sin(a)
        x2, y2 = 70 + 66 * math.cos(a), 70 + 66 * math.sin(a)
        rays.append(line(f"{x1:.1f}", f"{y1:.1f}", f"{x2:.1f}", f"{y2:.1f}", 6, ORANGE))
    return "\n".join(
        rays
        + [
            circle(70, 70, 42, YELLOW, 3),
            circle(56, 62, 4, INK, 0),
            circle(84, 62, 4, INK, 0),
            path("M54,82 Q70,96 86,82", "none", 3),
            circle(48, 78, 5, "#f29b8a", 0, extra='opacity="0.6"'),
            circle(92, 78, 5, "#f29b8a", 0, extra='opacity="0.6"'),
        ]
    )


def moon():
    """A sleepy crescent moon, 110x110."""
    return "\n".join([
        path("M70,8 A48,48 0 1 0 102,78 A40,40 0 1 1 70,8 Z", "#f3e9b5", 3),
        path("M38,54 Q44,58 50,54", "none", 2.5),
        circle(30, 76, 4, "#d9cf99", 0), circle(50, 90, 3, "#d9cf99", 0),
    ])


# --- ShiftTheLetterA -------------------------------------------------------------------------------

def key_a():
    """A keyboard key with a big A, 100x100."""
    return "\n".join([
        rect(4, 6, 92, 90, "#c9ced4", 14, 3),
        rect(12, 10, 76, 72, "#f4f5f7", 10, 2.5),
        text(50, 46, "A", 52, INK),
    ])


# --- GoldBar ---------------------------------------------------------------------------------------

def gold_bar():
    """A gold ingot, 280x100 (drawn at 0.8, 224x80): wider and taller than the 200x70 stone, so
    the stone lies wholly on it until it is lifted, and narrower than the stone's 290-wide grip, so
    no strip of the bar beside the stone can be touched before the stone is raised off it."""
    return "\n".join([
        path("M30,14 L250,14 L274,88 Q276,94 268,94 L12,94 Q4,94 6,88 Z", GOLD, 3),
        path("M30,14 L250,14 L236,40 L44,40 Z", "#ffe27a", 2.5),
        path("M44,40 L236,40 L274,88", "none", 2.5, GOLD_DARK),
        path("M70,24 L120,24", "none", 4, WHITE, 'opacity="0.7"'),
        text(140, 66, "GOLD", 22, GOLD_DARK),
    ])


# --- WeightLifting ---------------------------------------------------------------------------------

def barbell():
    """A barbell, 220x60: a bar with two heavy plates at each end and room for three fingers."""
    def plates(x, outward):
        big = rect(x, 2, 14, 56, "#3d4650", 4, 3)
        small = rect(x + 16 * outward, 10, 10, 40, "#59636e", 3, 3)
        return big + small
    return "\n".join([
        rect(4, 26, 212, 8, GREY, 3, 2.5),
        plates(24, -1), plates(182, 1),
        rect(40, 22, 6, 16, GREY_DARK, 1, 2), rect(174, 22, 6, 16, GREY_DARK, 1, 2),
        text(110, 44, "100 kg", 12, GREY_DARK),
    ])


# --- PriceTag --------------------------------------------------------------------------------------
# One tag, 172x120, cut where its halves meet (x 100): the left half at (50, 161), the right at
# (136, 162), so the right picture is drawn one point lower to line up. The price is on the tag and
# the cut runs through it.

def price_tag():
    return "\n".join([
        path("M8,28 Q8,12 24,12 L148,12 L168,60 L148,108 L24,108 Q8,108 8,92 Z", "#fff0b8", 3),
        circle(26, 60, 7, PAPER, 2.5),
        path("M26,60 Q6,40 2,6", "none", 2.5, BROWN),
        line(100, 14, 100, 106, 2, INK, 'stroke-dasharray="5 5" opacity="0.6"'),
        text(94, 58, "$24", 40, RED_DARK),
        text(94, 90, "PRICE", 13, INK),
    ])


# --- BlueCircleInRectangle -------------------------------------------------------------------------

def red_rectangle():
    """200x140: wider than the circle by 50 on each side, so a finger lands on it beside the circle."""
    return rect(3, 3, 194, 134, RED, 8, 3)


def blue_circle():
    """100x100."""
    return "\n".join([
        circle(50, 50, 46, BLUE, 3),
        path("M24,40 Q30,22 48,18", "none", 5, WHITE, 'opacity="0.5"'),
    ])


def draw():
    # ThreeCandles
    picture("30-candle.png", 36, 150, candle())
    # CloseTheCircuit
    picture("51-leftwire.png", WIRE_W, WIRE_H, left_wire())
    picture("51-rightwire.png", WIRE_W, WIRE_H, right_wire())
    # WhichNearTheEarth
    picture("72-sun.png", 140, 140, sun())
    picture("72-moon.png", 110, 110, moon())
    # ShiftTheLetterA
    picture("73-keyboardA.png", 100, 100, key_a())
    # GoldBar
    picture("gold-bar.png", 280, 100, gold_bar())
    # WeightLifting
    picture("26-weight.png", 220, 60, barbell())
    # PriceTag
    picture("price-tag-L.png", 100, 120, f'<g transform="translate(0,0)">{price_tag()}</g>')
    picture("price-tag-R.png", 72, 120, f'<g transform="translate(-100,1)">{price_tag()}</g>')
    # BlueCircleInRectangle
    picture("60-redRectangle.png", 200, 140, red_rectangle())
    picture("60-blueCircle.png", 100, 100, blue_circle())
