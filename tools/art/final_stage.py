"""The last stage: the egg, its two halves, and the crack that a bar reveals over it. (The boy who
hatches is the heads-up bar's own picture.)"""
from art.pen import INK, WHITE, circle, ellipse, path, picture

W, H = 96, 120      # the whole egg; the crack is drawn on the same size
LOWER = 46          # the shell left behind: the top half first shows this high above the egg's base
SHELL = "#fffaf0"
SHELL_DARK = "#e9dcc2"
OUTLINE = "M48,4 C78,4 92,56 92,78 C92,102 72,116 48,116 C24,116 4,102 4,78 C4,56 18,4 48,4 Z"


def zigzag(y_top, y_low, teeth=8):
    """The broken edge across the egg, left to right, between two heights (SVG y, down)."""
    pts = []
    for i in range(teeth + 1):
        x = i * W / teeth
        pts.append(f"{x:.1f},{y_low if i % 2 else y_top}")
    return " L".join(pts)


def shell_body(spots=True):
    parts = [path(OUTLINE, SHELL, 0),
             ellipse(30, 40, 10, 18, WHITE, 0, extra='opacity="0.8" transform="rotate(20 30 40)"'),
             path("M80,86 Q78,104 58,110", "none", 5, SHELL_DARK)]
    if spots:
        parts += [
            circle(x, y, r, "#e8c9a0", 0)
            for x, y, r in [(62, 32, 3), (70, 60, 2.5), (26, 86, 3), (52, 96, 2)]
        ]
    return "\n".join(parts)


def egg():
    return "\n".join([shell_body(), path(OUTLINE, "none", 3)])


def half(top):
    """One half of the broken egg, cut along a zigzag: drawn in the whole egg's frame, clipped, and
    shifted into its own picture (the top half is H - LOWER tall, the lower one LOWER)."""
    cut = H - LOWER
    if top:
        edge = zigzag(cut - 10, cut)
        clip = f"M0,0 L{W},0 L" + " L".join(reversed(edge.split(" L"))) + " Z"
        shift = 0
    else:
        edge = zigzag(cut, cut + 10)
        clip = "M" + edge + f" L{W},{H} L0,{H} Z"
        shift = -cut
    return (f'<defs><clipPath id="half"><path d="{clip}"/></clipPath></defs>'
            f'<g transform="translate(0 {shift})"><g clip-path="url(#half)">'
            + shell_body() + path(OUTLINE, "none", 3) + path("M" + edge, "none", 3) + '</g></g>')


def crack():
    """The crack across the egg at the height where it breaks, with a few short branches: kept
    inside the egg's outline, so that it ends where the shell does."""
    main = "M" + zigzag(H - LOWER - 6, H - LOWER + 6)
    branches = ["M24,70 L20,60", "M48,70 L52,58 L48,52", "M60,80 L64,90", "M84,80 L88,88"]
    return (f'<defs><clipPath id="shell"><path d="{OUTLINE}"/></clipPath></defs>'
            '<g clip-path="url(#shell)">'
            + "\n".join([path(main, "none", 4, INK)] + [path(b, "none", 2.5, INK) for b in branches])
            + '</g>')


def draw():
    # The egg jumps 2.5 times its height at 0.7, turning once: at 120 tall it stays under the bar.
    picture("80-egg.png", W, H, egg())
    picture("80-crack.png", W, H, crack())
    picture("80-halfegg1.png", W, H - LOWER, half(True))
    picture("80-halfegg2.png", W, LOWER, half(False))
