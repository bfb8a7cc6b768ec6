"""Counting stages: the sleeping man and his bucket (also snoring in the shake stage), the babies
that are three pairs of twins, and the triangle that makes a diamond with another turned over."""
from art.pen import *  # noqa: F401,F403 (the palette and the primitives)


def sleeping_man():
    """A man asleep on his back on a mat, 160x110, head on the left: the z's rise above his face."""
    return "\n".join([
        rect(4, 84, 152, 20, BLUE, 8, 3),
        rect(10, 88, 140, 6, WHITE, 3, 0, extra='opacity="0.35"'),
        path("M44,84 Q46,58 70,56 L128,56 Q150,58 150,84 Z", GREEN, 3),
        path("M70,58 L128,58", "none", 2, GREEN_DARK),
        ellipse(142, 78, 10, 8, SKIN, 2.5),
        circle(34, 66, 20, SKIN, 3),
        path("M14,62 Q16,42 36,44 Q52,46 54,60 Q44,52 34,54 Q22,56 14,62 Z", BROWN, 2.5),
        path("M24,68 Q28,72 32,68", "none", 2.2), path("M38,68 Q42,72 46,68", "none", 2.2),
        ellipse(36, 78, 4, 3, "#c96a5a", 1.8),
        rect(52, 78, 30, 8, PAPER_DARK, 4, 2.5),
    ])


def bucket():
    """A tin bucket, 70x70."""
    return "\n".join([
        path("M12,22 L58,22 L52,64 L18,64 Z", GREY, 3),
        ellipse(35, 22, 23, 6, "#c9d0d6", 3),
        path("M14,22 Q35,-6 56,22", "none", 2.5, GREY_DARK),
        line(16, 36, 54, 36, 2, GREY_DARK), line(18, 52, 52, 52, 2, GREY_DARK),
    ])


def baby():
    """A baby in a blue romper, 80x90; all six are this one picture, so twins are alike."""
    return "\n".join([
        ellipse(40, 66, 22, 20, BLUE, 3),
        ellipse(20, 82, 9, 6, SKIN, 2.5), ellipse(60, 82, 9, 6, SKIN, 2.5),
        ellipse(16, 58, 6, 9, SKIN, 2.5), ellipse(64, 58, 6, 9, SKIN, 2.5),
        circle(40, 30, 22, SKIN, 3),
        path("M36,9 Q40,2 44,9", "none", 2.5, BROWN),
        circle(32, 30, 2.6, INK, 0), circle(48, 30, 2.6, INK, 0),
        path("M34,40 Q40,45 46,40", "none", 2.2),
        circle(26, 37, 3.5, "#f29b8a", 0, extra='opacity="0.7"'), circle(54, 37, 3.5, "#f29b8a", 0, extra='opacity="0.7"'),
        rect(33, 60, 14, 8, WHITE, 4, 2),
    ])


def triangle():
    """An upward triangle, 80x64, its base on the bottom edge: turned over under another it makes
    a diamond."""
    return "\n".join([
        path("M40,3 L78,63 L2,63 Z", BLUE, 3),
        path("M40,14 L30,30", "none", 3, WHITE, 'opacity="0.5"'),
    ])


def draw():
    # SleepingManAgain (20) and SleepingMan (17): the man leaves room above his face for the z.
    picture("21-sleep.png", 160, 110, sleeping_man())
    picture("21-bucket.png", 70, 70, bucket())
    # NumOfTwins (43)
    picture("30-baby.png", 80, 90, baby())
    # NumOfDiamonds (52)
    picture("35-triangle.png", 80, 64, triangle())
