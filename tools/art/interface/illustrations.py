"""The pictures of the mode cards and of the tutorial's pages."""

import numpy as np
from PIL import Image, ImageOps

import backgrounds
import drawing
import figures
import pictures
from drawing import GOLD, LIGHT_GOLD, NAVY, caption, glow, icon, panel, placed

CARD = (640, 640)
PAGE = (800, 450)
RIGHT_ANSWER = "#2fbf71"
CAPTION_SHADE = (
    f'<linearGradient id="fade" x2="0" y2="1"><stop offset=".56" stop-color="{NAVY}" stop-opacity="0"/>'
    f'<stop offset=".86" stop-color="{NAVY}" stop-opacity=".94"/></linearGradient>'
    '<rect width="640" height="640" fill="url(#fade)"/>'
)


def team_picture(mascot, name):
    return Image.open(pictures.ASSETS / "TeamData" / mascot / name).convert("RGBA")


def _card(ground, *elements):
    return drawing.over(ImageOps.fit(ground, CARD, Image.LANCZOS), *elements, CAPTION_SHADE)


def _page(ground, *elements):
    return drawing.over(ImageOps.fit(ground, PAGE, Image.LANCZOS), *elements)


def _finger(x, y):
    return glow(x + 46, y + 14, 60) + icon("hand", x, y, 110, NAVY, fill=pictures.WHITE)


def _confetti():
    random = np.random.default_rng(6)
    return "".join(
        f'<rect width="11" height="5" fill="{random.choice([LIGHT_GOLD, GOLD, pictures.WHITE])}"'
        f' transform="translate({x} {y}) rotate({turn})" opacity="{0.35 + turn / 300}"/>'
        for x, y, turn in random.random((90, 3)) * (640, 480, 180)
    )


def quick_game():
    left, right = team_picture("knights", "Helmet.webp"), team_picture("dragons", "HelmetFlipped.webp")
    return _card(
        backgrounds.versus(), glow(320, 270, 240), placed(left, 186, 256, 280, 10), placed(right, 454, 256, 280, -10)
    )


def season():
    return _card(
        backgrounds.field(), glow(320, 220, 330), _confetti(), placed(drawing.draw("trophy", 512, plate="CHAMPIONS"), 320, 256, 390)
    )


def load_game():
    """No score: the menu shows the saved match's own teams and score above the resume button."""
    resume = f'<circle cx="320" cy="356" r="58" fill="url(#gold)" stroke="{NAVY}" stroke-width="5"/>'
    return _card(backgrounds.stadium(), glow(320, 356, 150), resume, icon("play", 285, 321, 70, NAVY))


def coach_room():
    play = f'<g transform="translate(240 262) scale(1.45)">{backgrounds.play_diagram(backgrounds.PLAYS["SMASH"])}</g>'
    ground = backgrounds.graded(backgrounds.chalkboard(), blur=8)
    return _card(
        ground, glow(430, 250, 280), panel(84, 90, 312, 240), play, placed(figures.coach("Pose2"), 440, 316, 440)
    )


def pick_play():
    cards = []
    for index, (name, routes) in enumerate(backgrounds.PLAYS.items()):
        x = 160 + 240 * index
        cards.append(panel(x - 110, 90, 220, 250, LIGHT_GOLD if index == 1 else "#39466a"))
        cards.append(
            f'<g transform="translate({x} 230)">{backgrounds.play_diagram(routes)}</g>' + caption(name, x, 316, 38)
        )
    return _page(backgrounds.field(), glow(400, 215, 260), *cards, _finger(430, 310))


def snap():
    chevrons = (
        icon("chevron-up", 610, 80 + 50 * step, 100, pictures.mix(LIGHT_GOLD, GOLD, step / 2)) for step in range(3)
    )
    return _page(backgrounds.at_the_line(), glow(660, 200, 170), *chevrons, _finger(614, 280))


def read():
    """Two deep safeties, each with his half of the field."""
    zones, angles = [], np.linspace(0, 2 * np.pi, 48)
    for side in (-1, 1):
        ring = np.stack(
            [side * 10 + 9.4 * np.cos(angles), 0 * angles, backgrounds.SCRIMMAGE + 17 + 7 * np.sin(angles)], -1
        )
        x, y, _ = backgrounds.PRESS_BOX.project(ring)
        points = " ".join(f"{a:.1f},{b:.1f}" for a, b in zip(x, y))
        zones.append(
            f'<polygon points="{points}" fill="{LIGHT_GOLD}" fill-opacity=".28" stroke="{LIGHT_GOLD}" stroke-width="6"/>'
        )
    return _page(
        drawing.over(backgrounds.press_box_view(), *zones), panel(360, 24, 80, 64), icon("eye", 374, 30, 52, LIGHT_GOLD)
    )


def answer():
    buttons = []
    for index, name in enumerate(("COVER 1", "COVER 2", "COVER 3", "COVER 4")):
        x = 30 + 188 * index
        buttons.append(panel(x, 312, 176, 68, pictures.WHITE, RIGHT_ANSWER) if index == 1 else panel(x, 312, 176, 68))
        buttons.append(caption(name, x + 88, 360, 40))
    clock = panel(320, 24, 160, 64) + icon("clock", 336, 33, 44, LIGHT_GOLD) + caption("4.2", 424, 74, 50)
    return _page(backgrounds.graded(backgrounds.press_box_view(), 0.8), clock, *buttons, _finger(310, 346))


def bracket():
    lines = f'<path d="M160 110H220V340H160M220 225H300M640 110H580V340H640M580 225H500" fill="none" stroke="{GOLD}" stroke-width="5"/>'
    seeds = (("knights", 110, 110), ("sharks", 110, 340), ("wildcats", 690, 110), ("bison", 690, 340))
    logos = (
        panel(x - 64, y - 64, 128, 128) + placed(team_picture(name, "Logo.png"), x, y, 108) for name, x, y in seeds
    )
    return _page(
        backgrounds.field(), lines, *logos, glow(400, 210, 240), placed(drawing.draw("trophy", 512, plate="CHAMPIONS"), 400, 225, 300)
    )


CARDS = {"QuickGame": quick_game, "Season": season, "LoadGame": load_game, "CoachRoom": coach_room}
PAGES = {"PickPlay": pick_play, "Snap": snap, "Read": read, "Answer": answer, "Season": bracket}
