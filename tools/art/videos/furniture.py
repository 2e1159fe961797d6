"""What every video has around its picture: the title card, the chapter bar and the coach's captions."""

from functools import cache

import pen as ink
from pen import HEIGHT, WIDTH, Pen, ramp
from records import ContentError

BAR_HEIGHT = 68
CAPTION_TOP = 624
CAPTION_SIZE = 27
CAPTION_LEFT = 150
TAB_WIDTH = 146


def title_card(pen, seconds, overline, title, motto, badge):
    pen.paste(ink.art("UI/Backgrounds/Stadium.jpg", WIDTH))
    pen.box(0j, complex(WIDTH, HEIGHT)).shade(0j, WIDTH + 0j, (ink.NIGHT, 0.92), (ink.NIGHT, 0.7), (ink.NIGHT, 0.3))
    pen.paste(ink.art("UI/Tutorial/Pose2.webp", 600), complex(740 + 60 * (1 - ramp(seconds, 0, 0.6)), 136))
    left = 90 - 40 * (1 - ramp(seconds, 0, 0.6))
    pen.paste(ink.art(badge, 104), complex(left - 10, 168))
    pen.write(overline, complex(left + 108, 222), 40, ink.LIGHT_GOLD, align=ink.LEFT)
    pen.write(title, complex(left, 350), min(190, 190 * 680 / pen.measure(title, 190)), align=ink.LEFT)
    pen.box(complex(left, 444), complex(220 * ramp(seconds, 0.2, 0.6), 6)).fill(ink.GOLD)
    pen.write(motto, complex(left, 496), 34, ink.WHITE, ink.BODY, ink.LEFT, ramp(seconds, 0.4))


@cache
def chapter_bar(title, chapters, current):
    pen = Pen(WIDTH, BAR_HEIGHT)
    middle = BAR_HEIGHT / 2 * 1j
    pen.box(0j, complex(WIDTH, BAR_HEIGHT)).shade(0j, middle * 2, (ink.PANEL, 1), (ink.NIGHT, 1))
    pen.box((BAR_HEIGHT - 2) * 1j, WIDTH + 2j).fill(ink.GOLD)
    pen.paste(ink.art("UI/LogoMark.png", 52), 22 + 7j)
    pen.write(title, 88 + middle, 48, align=ink.LEFT)
    for index, name in enumerate(chapters):
        centre = WIDTH - 24 - (len(chapters) - index - 0.5) * TAB_WIDTH + middle
        half, lean = complex(TAB_WIDTH / 2 - 3, 19), 4
        pen.line([centre - half + lean, centre + half.conjugate() + lean, centre + half - lean,
                  centre - half.conjugate() - lean], closed=True)
        pen.fill(ink.LIGHT_GOLD if index == current else ink.RAISED, 1 if index <= current else 0.45)
        pen.write(name, centre, 27, ink.NIGHT if index == current else ink.MUTED)
    return pen.surface


def _halves(text):
    """Two lines of about one length, broken after a sentence or a comma if one ends near the middle."""
    def cost(blank):
        return abs(blank - len(text) / 2) - {".": 16, ",": 10}.get(text[blank - 1], 0)

    best = min((index for index, letter in enumerate(text) if letter == " "), key=cost)
    return [text[:best], text[best + 1 :]]


@cache
def caption_bar(text):
    pen = Pen(WIDTH, HEIGHT - CAPTION_TOP)
    size = complex(WIDTH, HEIGHT - CAPTION_TOP)
    pen.box(0j, size).shade(0j, size.imag * 1j, (ink.PANEL, 1), (ink.NIGHT, 1))
    pen.box(0j, WIDTH + 2j).fill(ink.GOLD)
    face = complex(80, size.imag / 2 + 1)
    with pen.oval(face, 39).fill(ink.RAISED).stroke(ink.GOLD, 5).clipped():
        pen.paste(ink.art("UI/Tutorial/Pose4.webp", 230), face - (115 + 62j))
    lines = pen.wrapped(text, CAPTION_SIZE, WIDTH - CAPTION_LEFT - 50)
    if len(lines) > 2:
        raise ContentError(f"too long for a caption: {text}")
    if len(lines) == 2:
        lines = _halves(text)
    for index, line in enumerate(lines):
        down = face.imag + (index - (len(lines) - 1) / 2) * CAPTION_SIZE * 1.3
        pen.write(line, complex(CAPTION_LEFT, down), CAPTION_SIZE, ink.WHITE, ink.BODY, ink.LEFT)
    return pen.surface


def surround(pen, title, chapters, current, caption):
    pen.paste(chapter_bar(title, chapters, current))
    pen.paste(caption_bar(caption), CAPTION_TOP * 1j)
