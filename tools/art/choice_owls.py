"""The owls of the odd-one-out stage (also counted and photographed in later stages)."""
from art.pen import BROWN, INK, ORANGE, ORANGE_DARK, WHITE, circle, ellipse, path, picture


def owl(body, belly, eyes_open):
    """An owl drawn at 0.9 in the middle of its 140x110 picture: the lower row of the owl grid
    (centres at game y 63) then clears the "Stage n/80" label and the upper row the instruction."""
    return ('<g transform="translate(70 54.5) scale(0.9) translate(-70 -65)">'
            + owl_body(body, belly, eyes_open) + '</g>')


def owl_body(body, belly, eyes_open):
    eyes = (circle(52, 42, 14, WHITE, 2.5) + circle(88, 42, 14, WHITE, 2.5)
            + (circle(54, 44, 6, INK, 0) + circle(86, 44, 6, INK, 0) if eyes_open
               else path("M42,44 Q52,50 62,44", "none", 3) + path("M78,44 Q88,50 98,44", "none", 3)))
    return "\n".join([
        path("M30,20 L42,30 L98,30 L110,20 L112,80 Q112,106 70,106 Q28,106 28,80 Z", body, 3),
        ellipse(70, 78, 26, 24, belly, 2.5),
        *[path(f"M{x},{y} q4,4 8,0", "none", 2, INK) for x, y in [(58, 70), (70, 70), (64, 80), (76, 80)]],
        eyes,
        path("M64,54 L76,54 L70,64 Z", ORANGE, 2.5),
        path("M30,56 Q18,70 30,92", "none", 3), path("M110,56 Q122,70 110,92", "none", 3),
        path("M56,104 l-4,5 M62,105 l0,5 M78,105 l0,5 M84,104 l4,5", "none", 2.5, ORANGE_DARK),
    ])


def draw():
    picture("owl-1.png", 140, 110, owl(BROWN, "#f0d2a8", True))
    # The odd owl: another colour and fast asleep, plain at a glance.
    picture("owl-2.png", 140, 110, owl("#7f93b8", "#dfe7f2", False))
