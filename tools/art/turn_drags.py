"""Drag stages that turn and rearrange: the compass arrow, the traffic light's three lamps, the
thumbprint, the stalled download over its dialog, and the crooked painting with its grab square."""
import math

from art.pen import (
    BLUE, GREEN, GREEN_DARK, GREY, GREY_DARK, INK, RED, RED_DARK, WHITE, YELLOW, YELLOW_DARK, button, circle,
    ellipse, path, picture, rect, text,
)


def compass_arrow():
    """WhereIsTheNorth: a compass needle, 60x170, pointing straight up (its red half is north)."""
    return "\n".join([
        path("M30,4 L52,62 L36,58 L36,150 L24,150 L24,58 L8,62 Z", RED, 3),
        path("M24,100 L36,100 L36,150 L24,150 Z", GREY, 2.5),
        path("M24,132 L8,166 L22,160 L30,150 Z", GREY_DARK, 2.5),
        path("M36,132 L52,166 L38,160 L30,150 Z", GREY_DARK, 2.5),
        text(30, 40, "N", 16, WHITE, extra=f'stroke="{INK}" stroke-width="2" paint-order="stroke"'),
        path("M18,48 L27,22", "none", 3, WHITE, 'opacity="0.5"'),
    ])


def traffic_lamp(glass, glow):
    """FixTrafficLight: one module of a sideways traffic light, 100x110, its lamp lit. The three
    modules stand side by side and trade places, so each is a whole housing of its own."""
    return "\n".join([
        rect(4, 4, 92, 102, "#3d4349", 12, 3),
        rect(11, 11, 78, 88, "#2b3035", 8, 0),
        circle(50, 58, 38, glow, 0, extra='opacity="0.55"'),
        circle(50, 58, 30, glass, 3),
        path("M16,34 Q50,12 84,34 L84,24 Q50,4 16,24 Z", "#23272b", 2.5),
        path("M34,50 Q38,40 48,38", "none", 4, WHITE, 'opacity="0.6"'),
        circle(14, 100, 2.5, GREY, 0), circle(86, 100, 2.5, GREY, 0),
    ])


def thumbprint():
    """ThumbPrint: an inked thumbprint, 140x180: loops round a core, the ridges broken here and there."""
    ink = "#4f5fa8"
    parts = [ellipse(70, 90, 64, 84, "#e4e6f4", 0, extra='opacity="0.8"')]
    for i in range(1, 10):
        rx, ry = 6 + i * 6.2, 9 + i * 7.8
        # A gap in each ridge, turning round the print, so it reads as skin rather than rings.
        gap = (i * 47) % 360
        start, end = math.radians(gap + 18), math.radians(gap + 340)
        x1, y1 = 70 + rx * math.cos(start), 92 + ry * math.sin(start)
        x2, y2 = 70 + rx * math.cos(end), 92 + ry * math.sin(end)
        parts.append(path(f"M{x1:.1f},{y1:.1f} A{rx:.1f},{ry:.1f} 0 1 1 {x2:.1f},{y2:.1f}", "none", 3.2, ink))
    parts.append(path("M66,82 Q70,74 74,82 Q76,96 70,102", "none", 3.2, ink))
    return "\n".join(parts)


def download_frame():
    """Downloading: the progress bar's frame, 350x48, with the groove the bar fills. The bar stands
    3 points left of and 3 above the frame's centre (svg y is down)."""
    return "\n".join([
        rect(2, 2, 346, 44, "#dfe6ee", 12, 3),
        rect(7, 6, 322, 30, "#b8c4d0", 8, 2.5),
        rect(12, 11, 320, 20, "#f7f9fb", 5, 0),
        circle(340, 21, 4, GREEN, 2),
        text(175, 40, "downloading...", 8, GREY_DARK, weight="normal"),
    ])


def download_bar():
    """Downloading: the bar itself, 320x20, shown from the left as the download climbs."""
    stripes = "".join(
        path(f"M{x},20 L{x + 10},0 L{x + 18},0 L{x + 8},20 Z", "#8fd06f", 0) for x in range(-8, 320, 22)
    )
    return "\n".join([
        rect(0, 0, 320, 20, GREEN, 5, 0),
        '<defs><clipPath id="bar"><rect width="320" height="20" rx="5"/></clipPath></defs>',
        f'<g clip-path="url(#bar)">{stripes}</g>',
        rect(1, 1, 318, 18, "none", 5, 2, GREEN_DARK),
    ])


def painting():
    """AdjustPainting: a framed landscape, 130x160, upright (hills, a lake, the sun)."""
    return "\n".join([
        rect(3, 3, 124, 154, "#d4a23c", 6, 3),
        rect(14, 14, 102, 132, "#b07a22", 2, 2),
        rect(17, 17, 96, 126, "#bfe3f5", 0, 0),
        circle(86, 44, 12, YELLOW, 2),
        path("M17,104 Q40,70 64,96 Q84,72 113,98 L113,143 L17,143 Z", GREEN, 2.5),
        path("M17,120 Q60,108 113,122 L113,143 L17,143 Z", BLUE, 2.5),
        path("M30,128 Q50,124 68,128", "none", 2, WHITE, 'opacity="0.7"'),
        path("M36,58 Q42,52 48,58 M50,52 Q55,47 60,52", "none", 2),
        path("M8,8 L20,20 M122,8 L110,20 M8,152 L20,140 M122,152 L110,140", "none", 2, "#8a5d16"),
    ])


def draw():
    # WhereIsTheNorth: pointing straight up at rotation 0, so that it turns toward the finger.
    picture("69-arrow.png", 60, 170, compass_arrow())

    # FixTrafficLight: three modules of one size, lit red, green and yellow.
    picture("29-redlight.png", 100, 110, traffic_lamp(RED, RED_DARK))
    picture("29-greenlight.png", 100, 110, traffic_lamp(GREEN, GREEN_DARK))
    picture("29-yellowlight.png", 100, 110, traffic_lamp(YELLOW, YELLOW_DARK))

    # ThumbPrint: the decoy and the goal are the same print.
    picture("34-thumbprintEdit.png", 140, 180, thumbprint())

    # Downloading: the dialog's buttons, then the bar's frame that hides the OK button, and the bar.
    picture("download-cancel-btn.png", 72, 32, button(72, 32, GREY, GREY_DARK, "Cancel", 14))
    picture("download-ok-btn.png", 60, 32, button(60, 32, GREEN, GREEN_DARK, "OK", 16))
    picture("download-bar-bg.png", 350, 48, download_frame())
    picture("download-bar.png", 320, 20, download_bar())

    # AdjustPainting: the painting, and the invisible square that is its grab zone.
    picture("54-painting.png", 130, 160, painting())
    picture("transparent-100px-sq.png", 100, 100, "")
