"""The team's name as it is worn across the chest. Its double outline reads on the light kit and on the dark."""

from PIL import Image

import pictures

SIZE = (512, 128)
LETTER_HEIGHT = 200
TYPEFACES = {
    "Rookie": ("Bebas Neue:bold", 0.06),
    "Collegiate": ("Inter:black", 0.02),
    "AllPro": ("Inter:black:italic", 0.0),
}


def draw(mascot, level):
    family, spacing = TYPEFACES[level]
    word = pictures.lettering(mascot.name.upper(), family, LETTER_HEIGHT, pictures.WHITE, spacing)
    word = pictures.outlined(word, (mascot.primary, 13), (mascot.secondary, 19))
    word = word.crop(word.getchannel("A").getbbox())
    # Long names are condensed, as on a real shirt, so that their letters stay tall.
    widest = round(word.height * 1.25 * SIZE[0] / SIZE[1])
    return pictures.fitted(word.resize((min(word.width, widest), word.height), Image.LANCZOS), SIZE, margin=4)
