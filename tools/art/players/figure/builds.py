"""The three physiques, as factors on the sizes that the pieces are drawn with."""

from dataclasses import dataclass


@dataclass(frozen=True)
class Build:
    name: str
    pads: float
    waist: float
    belly: float  # extra depth in front, in yards
    arms: float
    legs: float
    muscle: float


BUILDS = (
    Build("Fat", pads=1.09, waist=1.36, belly=0.055, arms=1.32, legs=1.20, muscle=0.6),
    Build("Medium", pads=1.0, waist=1.0, belly=0.0, arms=1.1, legs=1.04, muscle=1.0),
    Build("Thin", pads=0.93, waist=0.90, belly=-0.005, arms=0.97, legs=0.94, muscle=0.9),
)
