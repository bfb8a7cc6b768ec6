"""Rub stages: the ashtray of burning cigarettes with its stubbed-out twin, the no-smoking sign, and
the eraser beside the elephant.
"""
import math

from art.pen import (
    BLUE, BLUE_DARK, GREY, GREY_DARK, ORANGE_DARK, RED, WHITE, YELLOW, circle, ellipse, line, path, picture,
    rect,
)

# --- NoSmoking --------------------------------------------------------------------------------------
# The two ashtray pictures stand at different heights on the screen, (120, 160) and (120, 121.6), but
# show the same ashtray in the same place: each is drawn in screen points (y down from the top of the
# 480x320 screen) and shifted by its own corner, so the burning one covers its twin exactly until it
# fades. The cigarettes, filters to tips, and their smoke lie inside the patch the player rubs: x 15
# to 110, game y 65 to 205 (screen y 115 to 255).

ON_W, ON_H = 230, 190           # centred at (120, 160): screen x 5 to 235, y 65 to 255
OFF_W, OFF_H = 230, 110         # centred at (120, 121.6): screen x 5 to 235, y 143.4 to 253.4
ASH = "#8d949a"
PAPER_WHITE = "#f6f3ec"
FILTER = "#e5a45a"
SMOKE = "#c3c8cc"


def in_screen(w, h, cx, cy, body):
    """Shifts a drawing made in screen points onto a picture of w by h centred at game (cx, cy)."""
    left, top = cx - w / 2, 320 - (cy + h / 2)
    return f'<g transform="translate({-left:.1f},{-top:.1f})">{body}</g>'


def ashtray_back():
    """The dish's far rim and hollow; what rests in it is drawn between this and the front."""
    return "\n".join([
        ellipse(120, 214, 100, 20, GREY, 3),
        ellipse(120, 216, 80, 13, "#7c858d", 2),
    ])


def ashtray_front():
    """The dish's near wall, in front of whatever lies in the hollow."""
    return "\n".join([
        path("M20,214 Q22,236 44,242 L196,242 Q218,236 220,214 Q212,232 120,234 Q28,232 20,214 Z", GREY, 3),
        path("M46,236 Q120,244 194,236", "none", 3, WHITE, 'opacity="0.4"'),
        ellipse(120, 247, 74, 5, GREY_DARK, 0, extra='opacity="0.35"'),
    ])


def cigarette(x1, y1, x2, y2, lit):
    """A cigarette from its filter (x1, y1) to its tip (x2, y2): lit, a glowing tip and a grey ash."""
    dx, dy = x2 - x1, y2 - y1
    length = math.hypot(dx, dy)
    angle = math.degrees(math.atan2(dy, dx))
    body = [rect(0, -6, length, 12, PAPER_WHITE, 3, 2.5),
            rect(0, -6, 30, 12, FILTER, 3, 2.5),
            *[circle(8 + 7 * i, -2 + 4 * (i % 2), 1.2, ORANGE_DARK, 0) for i in range(3)],
            line(34, -6, 34, 6, 1.5, "#d8d2c4")]
    if lit:
        body += [rect(length - 14, -6, 14, 12, ASH, 3, 2.5),
                 circle(length + 1, 0, 11, YELLOW, 0, extra='opacity="0.45"'),
                 rect(length - 3, -6, 7, 12, RED, 3, 2.5),
                 circle(length + 2, 0, 3, YELLOW, 0)]
    return f'<g transform="translate({x1},{y1}) rotate({angle:.1f})">{"".join(body)}</g>'


def smoke_column(x, y, top, sway, size=1.0):
    """Soft puffs rising from a tip at (x, y) up to screen y `top`, drifting by `sway`; `size` scales
    how wide the puffs grow."""
    puffs = []
    steps = 7
    for i in range(steps + 1):
        t = i / steps
        px = x + sway * math.sin(t * 3.4) - 6 * t
        py = y - (y - top) * t
        r = (9 + 13 * t) * size
        puffs.append(
            circle(f"{px:.1f}", f"{py:.1f}", f"{r:.1f}", SMOKE, 0, extra=f'opacity="{0.75 - 0.35 * t:.2f}"')
        )
    curl = path(
        f"M{x},{y} C{x + sway},{y - 30} {x - sway},{y - 60} {x + sway / 2},{top + 20}",
        "none",
        2.5,
        GREY_DARK,
        'opacity="0.55"',
    )
    return "\n".join(puffs) + curl


def burning_cigarettes():
    """Three cigarettes stood steeply in the left of the ashtray, tips up to the left, smoking hard:
    filters, bodies, tips and smoke all inside the rub patch, so a rub anywhere on them counts."""
    tips = [(30, 164), (50, 150), (72, 140)]
    filters = [(80, 226), (90, 222), (100, 216)]
    return "\n".join([
        ashtray_back(),
        # A haze behind the smoke columns, so the whole patch over the dish reads as smoke.
        '<g opacity="0.45">' + "".join(circle(x, y, r, SMOKE, 0) for x, y, r in [
            (36, 200, 18), (38, 172, 20), (52, 146, 20), (78, 140, 18), (90, 166, 16), (88, 194, 16),
            (62, 204, 18), (30, 142, 14)]) + '</g>',
        *[smoke_column(tx - 4, ty - 8, 126 - 2 * i, 8 - 4 * i, 0.6) for i, (tx, ty) in enumerate(tips)],
        *[cigarette(fx, fy, tx, ty, True) for (fx, fy), (tx, ty) in zip(filters, tips)],
        ashtray_front(),
    ])


def stubbed_butts():
    """The same ashtray with the three cigarettes crushed out in the hollow and a little ash."""
    butt = path("M0,-5 L34,-6 L38,-1 L44,-8 L48,0 L44,6 L36,2 L34,6 L0,5 Z", PAPER_WHITE, 2.5)
    tip = rect(0, -5, 20, 10, FILTER, 2, 2.5)
    butts = [f'<g transform="translate({x},{y}) rotate({a})">{butt}{tip}</g>'
             for x, y, a in [(64, 222, -8), (112, 224, 6), (146, 218, -14)]]
    return "\n".join([
        ashtray_back(),
        ellipse(108, 220, 48, 7, ASH, 0, extra='opacity="0.7"'),
        *butts,
        *[circle(x, y, 2, GREY_DARK, 0) for x, y in [(90, 216), (132, 226), (176, 220), (58, 214)]],
        ashtray_front(),
    ])


def no_smoking_sign():
    """The round no-smoking sign, 150x150: a cigarette under a red ring and bar, on a white plate."""
    return "\n".join([
        circle(75, 75, 71, WHITE, 3),
        f'<g transform="translate(75,75)">'
        + rect(-46, -2, 80, 16, PAPER_WHITE, 3, 2.5) + rect(-46, -2, 22, 16, FILTER, 3, 2.5)
        + rect(26, -2, 10, 16, ASH, 2, 2.5)
        + path("M30,-8 C38,-22 24,-30 32,-44", "none", 3, GREY_DARK)
        + '</g>',
        circle(75, 75, 60, "none", 12, RED),
        line(33, 33, 117, 117, 12, RED),
        circle(75, 75, 71, "none", 3),
    ])


# --- RubOffTheElephant -------------------------------------------------------------------------------

def eraser():
    """A pink eraser with a blue paper sleeve, lying aslant, 140x90, with a few rubbed-off crumbs."""
    return "\n".join([
        '<g transform="rotate(-12 70 46)">',
        rect(12, 26, 116, 42, "#e87f9a", 9, 3),
        path("M14,54 L126,54 L126,60 Q126,66 118,66 L22,66 Q14,66 14,60 Z", "#c95f7b", 0),
        rect(12, 26, 116, 42, "none", 9, 3),
        rect(74, 23, 40, 48, BLUE, 3, 3),
        rect(76, 54, 36, 14, BLUE_DARK, 0, 0),
        rect(74, 23, 40, 48, "none", 3, 3),
        line(80, 32, 108, 32, 2, WHITE, 'opacity="0.7"'),
        path("M22,34 L62,34", "none", 4, WHITE, 'opacity="0.45"'),
        '</g>',
        *[ellipse(x, y, 3.5, 2, "#e87f9a", 1.5) for x, y in [(18, 80), (30, 84), (112, 84), (126, 78)]],
    ])


def draw():
    # NoSmoking
    picture("cigarettes.png", ON_W, ON_H, in_screen(ON_W, ON_H, 120, 160, burning_cigarettes()))
    picture("cigarettes-off.png", OFF_W, OFF_H, in_screen(OFF_W, OFF_H, 120, 121.6, stubbed_butts()))
    picture("no-sign.png", 150, 150, no_smoking_sign())
    # RubOffTheElephant (the elephant itself is the shared one)
    picture("42-eraser.png", 140, 90, eraser())
