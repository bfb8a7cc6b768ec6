"""Counting stages: the babies that are three pairs of twins, and the triangle that makes a diamond
with another turned over."""
from art.pen import BLUE, BROWN, INK, SKIN, WHITE, circle, ellipse, path, picture, rect


def baby():
    """A baby in a blue romper, 80x90; all six are this one picture, so twins are alike."""
    return "\n".join(
        [
            ellipse(40, 66, 22, 20, BLUE, 3),
            ellipse(20, 82, 9, 6, SKIN, 2.5),
            ellipse(60, 82, 9, 6, SKIN, 2.5),
            ellipse(16, 58, 6, 9, SKIN, 2.5),
            ellipse(64, 58, 6, 9, SKIN, 2.5),
            circle(40, 30, 22, SKIN, 3),
            path("M36,9 Q40,2 44,9", "none", 2.5, BROWN),
            circle(32, 30, 2.6, INK, 0),
            circle(48, 30, 2.6, INK, 0),
            path("M34,40 Q40,45 46,40", "none", 2.2),
            circle(26, 37, 3.5, "#f29b8a", 0, extra='opacity="0.7"'),
            circle(54, 37, 3.5, "#f29b8a", 0, extra='opacity="0.7"'),
            rect(33, 60, 14, 8, WHITE, 4, 2),
        ]
    )


def triangle():
    """An upward triangle, 80x64, its base on the bottom edge: turned over under another it makes
    a diamond."""
    return "\n".join([
        path("M40,3 L78,63 L2,63 Z", BLUE, 3),
        path("M40,14 L30,30", "none", 3, WHITE, 'opacity="0.5"'),
    ])


def draw():
    # SleepingManAgain (20) takes the sleeping man and his bucket of the shake stage (17).
    # NumOfTwins (43)
    picture("30-baby.png", 80, 90, baby())
    # NumOfDiamonds (52)
    picture("35-triangle.png", 80, 64, triangle())
