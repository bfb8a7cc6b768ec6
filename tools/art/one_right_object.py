"""Stages with one right object among decoys: screws, hot things, the lift, trees and more."""
from art.pen import (
    BLUE, BROWN, GREEN, GREEN_DARK, GREY, GREY_DARK, INK, ORANGE, RED, SKIN, WHITE, YELLOW, circle, ellipse,
    line, path, picture, rect, text,
)


def draw():
    # Hottest: an oven and a kettle that are both off, and the only flame in the room.
    picture("25-oven.png", 160, 140, "\n".join([
        rect(10, 10, 140, 124, "#e9ecef", 10, 3),
        rect(10, 10, 140, 28, GREY, 10, 3),
        *[circle(x, 24, 7, WHITE, 2.5) + line(x, 24, x, 18, 2.5) for x in (40, 70, 100)],
        circle(128, 24, 4, "#5a6670", 2),
        rect(26, 50, 108, 70, "#4a5560", 8, 3),
        rect(36, 60, 88, 50, "#36404a", 5, 0),
        line(30, 46, 130, 46, 4),
        path("M44,66 L62,66", "none", 3, "#6d7b88"),
    ]))
    picture("25-kettle.png", 90, 100, "\n".join([
        path("M18,40 Q20,24 45,24 Q70,24 72,40 L78,88 Q78,94 70,94 L20,94 Q12,94 12,88 Z", "#8ec6e8", 3),
        path("M72,48 Q88,52 84,70 Q80,80 76,84", "none", 5),
        path("M16,54 Q4,44 2,30 L10,28 Q14,42 20,46", "#8ec6e8", 2.5),
        path("M30,24 Q30,12 45,12 Q60,12 60,24", "none", 3.5),
        ellipse(45, 24, 10, 3, "#5fa7d3", 2.5),
        path("M26,50 Q28,40 36,38", "none", 3.5, WHITE, 'opacity="0.6"'),
    ]))
    # The lit candle is the unlit one of the candle stage (36x150, same body, same line) with its
    # flame and a warm glow that stays within its width: the one thing in the room really hot.
    picture("30-candlelit.png", 36, 150, "\n".join([
        ellipse(18, 136, 16, 8, "#d5d9dd", 3),
        rect(2, 58, 32, 78, "#fff3e6", 4, 3),
        path("M2,64 Q10,70 12,62 Q14,76 22,66 Q26,72 34,64", "none", 2.5),
        line(18, 58, 18, 46, 2.5),
        circle(18, 28, 18, YELLOW, 0, extra='opacity="0.25"'),
        circle(18, 30, 13, YELLOW, 0, extra='opacity="0.35"'),
        path("M18,6 C27,20 30,29 27,37 C25,43 11,43 9,37 C6,29 9,20 18,6 Z", ORANGE, 2.5),
        path("M18,20 C22,27 23,32 21,36 C20,39 16,39 15,36 C13,32 14,27 18,20 Z", YELLOW, 0),
    ]))
    # Biggest screw: the left one is the biggest, the others sit on boastful tags.
    def screw(w, h, head, tag=""):
        cx = w / 2
        top = 12 if not tag else 8
        shaft_w = head * 0.42
        shaft_bottom = h - (26 if tag else 4)
        threads = "".join(
            line(cx - shaft_w / 2, y, cx + shaft_w / 2, y + shaft_w * 0.35, 2, INK)
            for y in range(
                int(top + head * 0.4 + 10), int(shaft_bottom - shaft_w * 1.4), max(int(shaft_w * 0.55), 6)
            )
        )
        body = [
            path(
                f"M{cx - shaft_w / 2},{top + head * 0.3} L{cx + shaft_w / 2},{top + head * 0.3} "
                f"L{cx + shaft_w / 2},{shaft_bottom - shaft_w} L{cx},{shaft_bottom} "
                f"L{cx - shaft_w / 2},{shaft_bottom - shaft_w} Z",
                "#c9d0d6",
                2.5,
            ),
            threads,
            path(
                f"M{cx - head / 2},{top + head * 0.3} Q{cx - head / 2},{top} {cx},{top} "
                f"Q{cx + head / 2},{top} {cx + head / 2},{top + head * 0.3} Z",
                GREY,
                2.5,
            ),
            line(cx - head * 0.28, top + head * 0.12, cx + head * 0.28, top + head * 0.12, 2.5),
        ]
        if tag:
            body.append(rect(cx - 44, h - 30, 88, 28, YELLOW, 6, 2.5))
            body.append(text(cx, h - 16, tag, 16, INK))
        return "\n".join(body)
    picture("61-screw1.png", 120, 160, screw(120, 160, 84))
    picture("61-screw2.png", 100, 110, screw(100, 110, 40, "LARGE"))
    picture("61-screw3.png", 100, 100, screw(100, 100, 32, "XXL"))
    # The lift cabin (dragged up in another stage) and its call buttons beside it.
    picture("lift.png", 150, 180, "\n".join([
        line(75, 0, 75, 16, 3),
        rect(8, 14, 134, 162, "#c2cbd2", 8, 3),
        rect(20, 40, 110, 132, "#9fb0bd", 2, 2.5),
        line(75, 40, 75, 172, 2.5),
        rect(50, 20, 50, 14, INK, 3, 0),
        text(75, 27, "3", 11, "#ffb347"),
        line(34, 60, 34, 150, 2, WHITE, 'opacity="0.5"'), line(88, 60, 88, 150, 2, WHITE, 'opacity="0.5"'),
    ]))
    picture("lift-btn.png", 36, 60, "\n".join([
        rect(3, 3, 30, 54, "#c2cbd2", 6, 2.5),
        circle(18, 19, 9, YELLOW, 2.5), path("M13,21 L18,15 L23,21 Z", INK, 0),
        circle(18, 41, 9, YELLOW, 2.5), path("M13,39 L18,45 L23,39 Z", INK, 0),
    ]))
    picture("41-tick.png", 130, 110, path("M14,58 L48,92 L118,14", "none", 22, INK)
            + path("M14,58 L48,92 L118,14", "none", 14, GREEN))
    picture("41-cross.png", 110, 110, path("M18,18 L92,92 M92,18 L18,92", "none", 22, INK)
            + path("M18,18 L92,92 M92,18 L18,92", "none", 14, RED))
    # Four holes: a straw has one, a socket three, a t-shirt four.
    stripes = "".join(path(f"M29,{y} L41,{y - 8}", "none", 5, RED) for y in range(60, 176, 14))
    picture("62-straw.png", 70, 180, "\n".join([
        path("M29,44 L29,176 L41,176 L41,44 Z", WHITE, 2.5), stripes,
        path("M29,44 L29,176 L41,176 L41,44", "none", 2.5),
        path("M29,44 Q29,30 40,22 L58,6 L66,14 L49,30 Q41,36 41,44", WHITE, 2.5),
        ellipse(62, 10, 6, 3, INK, 1.5, extra='transform="rotate(45 62 10)"'),
        ellipse(35, 176, 6, 2, INK, 1.5),
    ]))
    picture("62-socket.png", 120, 120, "\n".join([
        rect(6, 6, 108, 108, WHITE, 14, 3),
        rect(22, 22, 76, 76, "#f1efe9", 10, 2.5),
        rect(54, 34, 12, 20, INK, 2, 0),
        rect(34, 64, 20, 11, INK, 2, 0), rect(66, 64, 20, 11, INK, 2, 0),
    ]))
    picture("62-tshirt.png", 130, 120, "\n".join([
        path("M44,8 Q65,22 86,8 L120,28 L106,56 L94,50 L94,114 L36,114 L36,50 L24,56 L10,28 Z", "#5fb7d6", 3),
        path("M44,8 Q65,30 86,8", "#2f6f88", 2.5),
        line(40, 106, 90, 106, 2, "#2f6f88"),
        path("M52,60 Q65,52 78,60 Q78,74 65,80 Q52,74 52,60 Z", YELLOW, 2),
    ]))
    # Lighter: a baby, a feather, and a cigarette lighter.
    picture(
        "71-baby.png",
        150,
        150,
        "\n".join(
            [
                ellipse(75, 118, 46, 28, "#bfe0f5", 3),
                circle(75, 64, 42, SKIN, 3),
                path("M70,22 Q74,12 82,16 Q76,18 78,24", "none", 2.5),
                circle(60, 64, 4, INK, 0),
                circle(90, 64, 4, INK, 0),
                circle(52, 78, 6, "#f29b8a", 0, extra='opacity="0.6"'),
                circle(98, 78, 6, "#f29b8a", 0, extra='opacity="0.6"'),
                path("M66,84 Q75,92 84,84", "none", 2.5),
                circle(75, 102, 7, "#f0a0c0", 2.5),
            ]
        ),
    )
    picture("71-feather.png", 150, 150, "\n".join([
        path("M30,132 C40,90 70,40 124,14 C128,50 110,100 52,124 Z", WHITE, 3),
        path("M30,132 C60,100 90,60 124,14", "none", 2.5),
        *[line(60 + i * 12, 100 - i * 16, 48 + i * 12, 92 - i * 16, 1.8, GREY_DARK) for i in range(4)],
        *[line(66 + i * 12, 104 - i * 16, 78 + i * 12, 106 - i * 16, 1.8, GREY_DARK) for i in range(3)],
        line(22, 140, 32, 130, 2.5),
    ]))
    picture("71-lighter.png", 150, 150, "\n".join([
        rect(45, 50, 60, 92, BLUE, 10, 3),
        rect(50, 26, 50, 26, "#c9d0d6", 4, 3),
        circle(64, 38, 7, GREY, 2.5),
        rect(80, 30, 14, 18, GREY_DARK, 2, 0),
        rect(55, 66, 12, 64, WHITE, 6, 0, extra='opacity="0.3"'),
    ]))
    # Tallest: three trees of one kind. The outer two stand on tall hills, so their tops reach
    # higher (game y ~192) than the middle tree's (~176); the middle tree itself is by far the
    # biggest (172 points from its foot to its tip, the others 100). The outer pictures are
    # 140x240 at game y 80, so their hills rise out of the bottom edge; each hill leans to the
    # middle of the screen, which keeps the left one clear of the "Stage n/80" label.
    def conifer(cx, ground, s):
        """A fir tree 172 * s tall whose trunk foot is at (cx, ground)."""
        def pt(x, y):
            return f"{cx + (x - 50) * s:.1f},{ground + (y - 176) * s:.1f}"
        crown = [
            (50, 4),
            (76, 58),
            (64, 58),
            (86, 98),
            (72, 98),
            (96, 138),
            (4, 138),
            (28, 98),
            (14, 98),
            (36, 58),
            (24, 58),
        ]
        return "\n".join(
            [
                rect(
                    f"{cx - 7 * s:.1f}",
                    f"{ground - 48 * s:.1f}",
                    f"{14 * s:.1f}",
                    f"{48 * s:.1f}",
                    BROWN,
                    3 * s,
                    2.5,
                ),
                path("M" + " L".join(pt(x, y) for x, y in crown) + " Z", GREEN_DARK, 3),
                path(f"M{pt(50, 18)} L{pt(66, 50)}", "none", 3, "#8fd86c"),
            ]
        )

    def tree_on_hill(left, right):
        top = (left + right) / 2
        return "\n".join([
            path(f"M{left},242 C{left + 2},60 {right - 2},60 {right},242 Z", "#8fcf6a", 3),
            path(f"M{top - 18},118 q4,-5 8,0 M{top + 8},128 q4,-5 8,0", "none", 2, GREEN_DARK),
            conifer(top, 108, 0.58),
        ])
    # The left hill keeps clear of the stage-number tab in the lower-left corner.
    picture("77-tree3a.png", 140, 240, tree_on_hill(72, 136))
    picture("77-tree2a.png", 140, 240, tree_on_hill(4, 80))
    picture("77-tree1a.png", 100, 180, "\n".join([
        ellipse(50, 175, 34, 3.5, "#8fcf6a", 2),
        conifer(50, 175, 1.0),
    ]))
