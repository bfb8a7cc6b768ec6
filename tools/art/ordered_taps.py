"""Ordered-tap stages: the balloons, the coloured buttons, the fruit."""
from art.pen import (
    BLUE, BROWN, GREEN, GREEN_DARK, INK, RED, RED_DARK, WHITE, YELLOW, YELLOW_DARK, button, circle, path,
    picture, rect, star_points, text,
)


def draw():
    picture("27-balloon.png", 60, 88, "\n".join([
        path("M30,58 Q26,70 32,76 Q38,82 30,87", "none", 2, INK),
        path("M30,3 C50,3 57,20 56,32 C55,47 42,57 30,58 C18,57 5,47 4,32 C3,20 10,3 30,3 Z", RED, 3),
        path("M25,58 L35,58 L32,63 L28,63 Z", RED_DARK, 2),
        path("M14,18 Q18,10 27,9", "none", 4, WHITE, 'opacity="0.55"'),
    ]))
    picture("27-burst.png", 60, 88, "\n".join([
        path(star_points(30, 32, 26, 12, 8), YELLOW, 2.5),
        text(30, 32, "POP", 13, INK),
        path("M6,60 L14,52 L16,64 Z", RED, 2), path("M44,54 L54,60 L46,66 Z", RED, 2),
        path("M26,64 Q30,72 28,80 Q26,86 30,87", "none", 2, INK),
    ]))
    for name, fill, lip in [("40-bluebtn.png", "#7cbcf0", BLUE), ("40-greenbtn.png", GREEN, GREEN_DARK),
                            ("40-yellowbtn.png", YELLOW, YELLOW_DARK), ("40-redbtn.png", RED, RED_DARK)]:
        picture(name, 100, 56, button(100, 56, fill, lip, "", sw=3))
    picture(
        "75-apple.png",
        80,
        80,
        "\n".join(
            [
                path(
                    "M40,22 C52,12 72,18 72,42 C72,62 56,76 46,74 C43,73 41,72 40,72 C39,72 37,73 34,74 "
                    "C24,76 8,62 8,42 C8,18 28,12 40,22 Z",
                    RED,
                    3,
                ),
                path("M40,22 Q40,12 44,6", "none", 3),
                path("M44,14 Q58,4 66,12 Q56,22 44,14 Z", GREEN, 2.2),
                path("M18,36 Q20,26 28,24", "none", 4, WHITE, 'opacity="0.5"'),
            ]
        ),
    )
    # Six bananas fanned out from one stem, each one plain to count (stage 79 asks how many).
    bananas = []
    for i, a in enumerate([-44, -28, -12, 4, 20, 36]):
        bananas.append(
            f'<g transform="rotate({a} 20 22)">'
            + path("M20,20 C30,44 50,62 74,62 C72,70 58,74 46,70 C28,62 16,44 14,22 Z", YELLOW, 2.8)
            + path("M22,28 C30,46 44,58 62,64", "none", 1.8, YELLOW_DARK)
            + '</g>'
        )
    picture("75-bananas.png", 80, 80, '<g transform="translate(8,6) scale(0.72)">'
            + "\n".join(bananas + [rect(10, 12, 12, 12, BROWN, 3, 2.5)]) + '</g>')
    picture(
        "75-cherries.png",
        80,
        80,
        "\n".join(
            [
                path("M26,52 Q34,24 50,8 Q52,30 58,50", "none", 2.8, GREEN_DARK),
                path("M50,8 Q64,2 70,12 Q60,18 50,8 Z", GREEN, 2.2),
                circle(24, 58, 16, RED, 3),
                circle(58, 56, 16, RED, 3),
                circle(18, 52, 4, WHITE, 0, extra='opacity="0.5"'),
                circle(52, 50, 4, WHITE, 0, extra='opacity="0.5"'),
            ]
        ),
    )
