"""The shell's pictures: menu, settings, pause, fail, checkpoint, credits and the heads-up bar."""
from art.pen import (
    BLUE, BLUE_DARK, BROWN, BROWN_LIGHT, CHALK, GREEN, GREEN_DARK, GREY, GREY_DARK, INK, ORANGE, ORANGE_DARK,
    PAPER, PAPER_DARK, PURPLE, PURPLE_DARK, RED, WHITE, YELLOW, YELLOW_DARK, boy_head, button, circle,
    confetti, cork, line, paper, path, picture, rect, star_points, text,
)


def draw():
    # Stage background: plain paper so the puzzles stay the focus; the top band holds the bar.
    picture("bg.jpg", 480, 320, "\n".join([
        paper(480, 320),
        f'<rect x="0" y="0" width="480" height="44" fill="{PAPER_DARK}" opacity="0.55"/>',
        line(10, 46, 470, 46, 1.5, BROWN_LIGHT, 'stroke-dasharray="6 6"'),
        # The bar's "Stage n/80" label stands at the lower left corner (game (43.2, 9.6)), over
        # the paper's rim: give it a tab of the top band's colour so it sits on something.
        f'<rect x="-12" y="298" width="106" height="34" rx="10" fill="{PAPER_DARK}"/>',
    ]))

    # Main menu: title top left, the mascot bottom left, a chalkboard for the white IQ number.
    picture("main-bg.jpg", 480, 320, "\n".join([
        paper(480, 320),
        text(128, 50, "Wobblecork", 42, RED, extra=f'stroke="{INK}" stroke-width="5" paint-order="stroke"'),
        circle(258, 46, 18, YELLOW, 3.5),
        text(258, 46, "2", 28, INK),
        text(130, 88, "a puzzle game that is never what it seems", 12, BROWN, weight="normal"),
        cork(62, 215, 1.0, "happy", -12),
        path("M108,150 q6,-14 14,-6 q6,8 -6,14 q-5,3 -4,10", "none", 3.5),
        circle(112, 178, 2.5, INK, 0),
        # The board holds the white IQ number (centred on game (370, 210)) and, on its lower
        # edge, the share button (game (390, 170)), so the button reads as part of the board
        # instead of a button stuck over its frame; a chalk arrow points the way to it.
        rect(288, 46, 164, 126, CHALK, 12, 4),
        rect(294, 52, 152, 114, "none", 8, 1.5, "#6e8a77"),
        text(370, 66, "Your IQ", 15, "#e9efe6"),
        path("M304,150 Q314,144 326,150", "none", 2, "#e9efe6"),
        path("M320,145 L327,150 L320,155", "none", 2, "#e9efe6"),
    ]))
    picture("main-play-btn.png", 130, 50, button(130, 50, GREEN, GREEN_DARK, "Play", 28))
    picture("main-facebook-btn.png", 100, 22, button(100, 22, BLUE, BLUE_DARK, "Share IQ", 13, sw=2))
    picture("main-credits-btn.png", 112, 34, button(112, 34, YELLOW, YELLOW_DARK, "Credits", 19))
    picture("main-options-btn.png", 112, 34, button(112, 34, PURPLE, PURPLE_DARK, "Options", 19))

    # Settings: the four switch labels (32 pt, centred at x 340.8) sit on the card's rows.
    rows = [72, 134.4, 198.4, 265.6]
    card = [rect(214, 36, 254, 262, WHITE, 16, 3)]
    for y in rows[:-1]:
        card.append(line(232, (y + 31.2), 450, (y + 31.2), 1.5, PAPER_DARK))
    gear = "".join(
        f'<rect x="-7" y="-46" width="14" height="16" rx="3" fill="{GREY}" stroke="{INK}" stroke-width="2.5" '
        f'transform="rotate({a})"/>'
        for a in range(0, 360, 45)
    )
    picture(
        "settings-bg.jpg",
        480,
        320,
        "\n".join(
            [
                paper(480, 320),
                text(
                    104,
                    48,
                    "Options",
                    40,
                    PURPLE,
                    extra=f'stroke="{INK}" stroke-width="4.5" paint-order="stroke"',
                ),
                f'<g transform="translate(104,150)">{gear}{circle(0, 0, 34, GREY, 3)}'
                f'{circle(0, 0, 12, PAPER, 3)}</g>',
                cork(150, 196, 0.55, "happy", 10),
                *card,
            ]
        ),
    )
    picture("settings-back-to-main-btn.png", 110, 46, button(
        110, 46, ORANGE, ORANGE_DARK, "", icon=path("M20,21 L34,11 L34,31 Z", WHITE, 2.5)
        + text(66, 19, "Back", 22, WHITE, extra=f'stroke="{INK}" stroke-width="2.5" paint-order="stroke"')))

    # Pause overlay: covers the whole stage. Switch labels at x 134.4 sit on the left card.
    picture("pause-bg.jpg", 480, 320, "\n".join([
        paper(480, 320),
        rect(210, 18, 60, 60, YELLOW, 14, 3),
        rect(226, 30, 9, 36, INK, 2, 0), rect(245, 30, 9, 36, INK, 2, 0),
        text(140, 48, "Paused", 34, INK, "middle"),
        # The switches' panel rises from the bottom edge, so the lowest switch has room under it.
        rect(14, 122, 242, 230, WHITE, 16, 3),
        line(30, 188.8, 240, 188.8, 1.5, PAPER_DARK), line(30, 252.8, 240, 252.8, 1.5, PAPER_DARK),
        cork(350, 52, 0.5, "sleep", 8),
        text(376, 30, "z", 16, BLUE), text(390, 18, "z", 12, BLUE),
    ]))
    picture("pause-resume-btn.png", 150, 60, button(
        150, 60, GREEN, GREEN_DARK, "", icon=path("M22,16 L44,28 L22,40 Z", WHITE, 2.5)
        + text(92, 26, "Resume", 26, WHITE, extra=f'stroke="{INK}" stroke-width="3" paint-order="stroke"')))
    picture("pause-main-btn.png", 150, 50, button(150, 50, ORANGE, ORANGE_DARK, "Main Menu", 23))

    # Fail screen: any touch goes back, so the picture itself tells what to do.
    picture("fail-bg.jpg", 480, 320, "\n".join([
        paper(480, 320),
        text(240, 62, "Time's up!", 56, RED, extra=f'stroke="{INK}" stroke-width="5.5" paint-order="stroke"'),
        cork(150, 185, 1.1, "sad", -8),
        rect(230, 150, 180, 26, WHITE, 8, 3),
        rect(234, 154, 12, 18, RED, 4, 0),
        circle(420, 120, 26, WHITE, 3), line(420, 120, 420, 102, 3), line(420, 120, 432, 126, 3),
        path("M402,96 L396,88 M438,96 L444,88", "none", 3),
        text(320, 215, "Your time bar ran dry.", 20, INK, weight="normal"),
        text(240, 284, "Tap anywhere to try again", 24, GREEN_DARK),
    ]))

    # Checkpoint: the finger's picture is placed at x 0 to 450 along game y 162 (SVG 158) for
    # stages 0 to 80, and its tip points 14.4 right of the picture's middle, so the scale runs
    # from x 14.4, under the "0", to 464.4, under the "80"; one tick every 5 stages (5.625 points
    # a stage). The bottom holds the stars, the IQ and the buttons.
    x0, x1 = 14.4, 464.4
    ticks = []
    for s in range(0, 81, 5):
        x = x0 + s * 5.625
        big = s % 10 == 0
        ticks.append(line(x, 166, x, 176 if big else 171, 2 if big else 1.5))
    picture("checkpoint-bg.jpg", 480, 320, "\n".join([
        paper(480, 320),
        rect(x0 - 5, 153, x1 - x0 + 10, 10, YELLOW, 5, 2.5),
        *ticks,
        line(x1, 158, x1, 112, 3),
        # The flag at the end of the scale flies back over it, clear of the screen's right edge.
        path(f"M{x1},112 L{x1 - 13},119 L{x1},127 Z", RED, 2.5),
        rect(128, 218, 220, 90, WHITE, 16, 3, extra='opacity="0.9"'),
        text(240, 104, "How far you have come", 16, BROWN, weight="normal"),
    ]))
    picture("checkpoint-finger.png", 56, 24, "\n".join([
        # A gloved hand in a blue cuff, up and to the right of its long index finger, which points
        # down at the scale: the tip at x 42.4 of the picture's bottom, 14.4 right of its middle, so
        # the whole hand stays on screen at both ends of the scale.
        rect(36.4, 1, 12, 4, BLUE, 1.5, 1.6),
        path("M36.4,5 L48.4,5 Q51.4,5 51.4,8 L51.4,10 Q51.4,13 47.4,13 L44.4,13 L44.4,21 Q42.4,23.5 40.4,21 "
             "L40.4,13 L37.4,13 Q33.4,13 33.4,10 L33.4,8 Q33.4,5 36.4,5 Z", WHITE, 1.6),
        path("M44.4,8.5 L44.4,11 M47.9,8.5 L47.9,11", "none", 1.2),
    ]))
    picture("checkpoint-next-btn.png", 110, 28, button(
        110, 28, GREEN, GREEN_DARK, "", sw=2, icon=path("M80,8 L94,13 L80,18 Z", WHITE, 2)
        + text(46, 12, "Next", 17, WHITE, extra=f'stroke="{INK}" stroke-width="2.2" paint-order="stroke"')))
    picture(
        "facebook-icon.png",
        64,
        24,
        button(
            64,
            24,
            BLUE,
            BLUE_DARK,
            "",
            sw=2,
            icon=path(
                "M10,6 L22,6 Q25,6 25,9 L25,13 Q25,16 22,16 L15,16 L11,19 L12,16 Q9,16 9,13 L9,9 Q9,6 10,6 Z",
                WHITE,
                1.5,
            )
            + text(44, 10, "Share", 12, WHITE, extra=f'stroke="{INK}" stroke-width="2" paint-order="stroke"'),
        ),
    )
    picture("star-on.png", 26, 26, path(star_points(13, 14, 12, 5.2), YELLOW, 2.2)
            + path(star_points(11.5, 12, 4, 1.8), WHITE, 0, extra='opacity="0.5"'))
    picture("star-off.png", 26, 26, path(star_points(13, 14, 12, 5.2), "#e6dccb", 2.2, GREY_DARK))
    # Centred at x 177.6, left of the IQ centred at 240: at most 24 wide so that even a four-digit
    # IQ (100 wide at size 48) keeps clear of it.
    picture("checkpoint-your-iq-text.png", 22, 30, text(21.5, 8, "Your", 10, INK, "end")
            + text(21.5, 21, "IQ:", 10, INK, "end"))

    # Alerts: the panel's top-left corner (the others are it mirrored), a quarter disc of paper
    # inside a 3-point ink rim, meeting the panel's straight edges.
    picture("alert-corner.png", 16, 16, circle(16, 16, 16, INK, 0) + circle(16, 16, 13, PAPER, 0))

    # Credits: any touch returns to the menu.
    picture("credits.jpg", 480, 320, "\n".join([
        paper(480, 320),
        confetti(480, 320, 70, 120),
        text(240, 56, "Wobblecork 2", 44, RED, extra=f'stroke="{INK}" stroke-width="5" paint-order="stroke"'),
        text(300, 128, "Puzzles, code, pictures and music", 18, INK, weight="normal"),
        text(300, 154, "made with care by the Wobblecork team", 18, INK, weight="normal"),
        text(300, 204, "Thank you for playing!", 26, GREEN_DARK),
        cork(86, 200, 0.95, "cheer", 10),
        text(240, 292, "Tap anywhere to go back", 16, BROWN, weight="normal"),
    ]))

    # Heads-up bar. The frame (B = 290) is drawn over the two bars, which show through its
    # 272x14 window; the boy rides at border y 10 (SVG 18), from x 15 to 275.
    frame = (
        f'<path fill-rule="evenodd" fill="{BROWN_LIGHT}" stroke="{INK}" stroke-width="2.5" '
        f'd="M10,1.5 H280 A8.5,8.5 0 0 1 288.5,10 V18 A8.5,8.5 0 0 1 280,26.5 H10 A8.5,8.5 0 0 1 1.5,18 V10 '
        f'A8.5,8.5 0 0 1 10,1.5 Z '
        f'M12,7 H278 A2,2 0 0 1 280,9 V19 A2,2 0 0 1 278,21 H12 A2,2 0 0 1 10,19 V9 A2,2 0 0 1 12,7 Z"/>'
    )
    picture("header-bar-3.png", 290, 28, frame)
    picture("header-bar-2.png", 272, 14, f'<rect width="272" height="14" fill="{GREEN}"/>'
            f'<rect y="2" width="272" height="3" fill="{WHITE}" opacity="0.4"/>'
            f'<rect y="11" width="272" height="3" fill="{GREEN_DARK}"/>')
    picture("header-bar-1.png", 272, 14, f'<rect width="272" height="14" fill="#f3a091"/>'
            f'<rect y="11" width="272" height="3" fill="{RED}"/>')
    picture("header-bar-boy.png", 20, 20, boy_head(10, 11, 8))
    picture(
        "header-solution-btn.png",
        32,
        28,
        "\n".join(
            [
                circle(16, 14, 12.5, YELLOW, 2.5),
                path(
                    "M16,5.5 Q22.5,5.5 22.5,12 Q22.5,15 19.5,17.5 L19.5,20 L12.5,20 L12.5,17.5 Q9.5,15 "
                    "9.5,12 Q9.5,5.5 16,5.5 Z",
                    WHITE,
                    1.8,
                ),
                line(13, 22.5, 19, 22.5, 1.8),
            ]
        ),
    )
    picture(
        "header-pause-btn.png",
        28,
        18,
        button(
            28,
            18,
            ORANGE,
            ORANGE_DARK,
            "",
            sw=2,
            icon=rect(10, 4, 3, 7, WHITE, 1, 0) + rect(15, 4, 3, 7, WHITE, 1, 0),
        ),
    )
    picture(
        "stage-bonus-10.png",
        64,
        30,
        "\n".join(
            [
                path(
                    star_points(32, 15, 31, 21, 10, -90).replace("M", "M", 1),
                    ORANGE,
                    0,
                    extra='transform="translate(32 15) scale(1 0.45) translate(-32 -15)"',
                ),
                rect(6, 4, 52, 22, YELLOW, 11, 2.5),
                text(32, 14, "+10 IQ", 15, INK),
            ]
        ),
    )
