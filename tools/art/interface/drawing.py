"""Renders the SVG drawings and the icons, and composes pictures out of them."""

import tomllib
from pathlib import Path
from string import Template

from PIL import Image

import pictures

HERE = Path(__file__).parent
GOLD = "#b98d4e"
LIGHT_GOLD = "#fcd485"
NAVY = "#080d1c"

ICONS = tomllib.loads((HERE / "icons.toml").read_text())
_SHARED = (HERE / "drawings" / "definitions.svg").read_text()
_DEFINITIONS = _SHARED[_SHARED.index("<defs>") : _SHARED.index("</svg>")]


def _render(svg, width):
    return pictures.render(svg.replace("</svg>", _DEFINITIONS + "</svg>"), width)


def draw(name, width, **fields):
    """Renders drawings/<name>.svg with its $fields filled in by texts or pictures."""
    texts = {key: pictures.data_address(v) if isinstance(v, Image.Image) else v for key, v in fields.items()}
    return _render(Template((HERE / "drawings" / f"{name}.svg").read_text()).substitute(texts), width)


def sketch(size, *elements):
    """Renders SVG elements on a clear ground, one unit a pixel."""
    head = f'viewBox="0 0 {size[0]} {size[1]}" stroke-linecap="round" stroke-linejoin="round"'
    return _render(f'<svg xmlns="http://www.w3.org/2000/svg" {head}>{"".join(elements)}</svg>', size[0])


def over(ground, *elements):
    return Image.alpha_composite(ground.convert("RGBA"), sketch(ground.size, *elements))


def icon(name, x, y, size, colour=pictures.WHITE, fill="none"):
    """The icon as an element with its top left corner at (x, y)."""
    line, *solid = ICONS[name]
    paths = f'<path d="{line}" fill="{fill}"/>' + "".join(f'<path d="{d}" fill="{colour}"/>' for d in solid)
    return f'<g transform="translate({x} {y}) scale({size / 24})" stroke="{colour}" stroke-width="1.9">{paths}</g>'


def placed(picture, x, y, width, turn=0):
    """The picture as an element centred on (x, y)."""
    height = width * picture.height / picture.width
    box = f'x="{x - width / 2}" y="{y - height / 2}" width="{width}" height="{height}"'
    return f'<image href="{pictures.data_address(picture)}" {box} transform="rotate({turn} {x} {y})"/>'


def caption(text, x, y, size, colour=pictures.WHITE):
    face = f'font-family="Bebas Neue" font-weight="bold" font-size="{size}" letter-spacing="1"'
    return f'<text x="{x}" y="{y}" text-anchor="middle" {face} fill="{colour}">{text}</text>'


def panel(x, y, width, height, edge=GOLD, fill="url(#navy)"):
    return f'<rect x="{x}" y="{y}" width="{width}" height="{height}" rx="10" fill="{fill}" stroke="{edge}" stroke-width="3"/>'


def glow(x, y, radius):
    return f'<circle cx="{x}" cy="{y}" r="{radius}" fill="url(#glow)"/>'
