#!/usr/bin/python3
"""Bakes assets/Audio. Loudness is set here, in LUFS, so that the game plays every sound at full volume."""

import crowd
import effects
import music
from studio import save

MUSIC_LEVEL = -19
TOUCHDOWN_LEVEL = -18
REACTION_LEVEL = -21
CROWD_QUALITY = 2

VENUES = {
    "Rookie": crowd.Venue(size=0.5, echo=1.0, level=-27),
    "Collegiate": crowd.Venue(size=1.6, echo=1.9, level=-26),
    "AllPro": crowd.Venue(size=2.6, echo=2.6, level=-25),
}
EFFECTS = {
    "MainMenuSound": (effects.click, -25),
    "Selection": (effects.selection, -22),
    "WrongSelection": (effects.wrong_selection, -22),
    "Notification": (effects.notification, -21),
    "RightAnswer": (effects.right_answer, -18),
    "WrongAnswer": (effects.wrong_answer, -18),
    "Whistle": (effects.whistle, -21),
}


def bake_crowds():
    bands = [music.band(*tune) for tune in music.BAND_TUNES]
    variants = {
        "Rookie": {"HomeBand": {"band": bands[0]}, "SmallBand": {"band": bands[2]}},
        "Collegiate": {"HomeChant": {"chant": True}} | {f"HomeBand{n}": {"band": b} for n, b in enumerate(bands, 1)},
        "AllPro": {"HomeChant": {"chant": True}},
    }
    for level, venue in VENUES.items():
        for name, options in ({"Home": {}, "Away": {"hostile": True}} | variants[level]).items():
            loop = crowd.bed(list(f"{level}{name}".encode()), venue, **options)
            save(f"Crowd/{level}{name}", loop, venue.level, CROWD_QUALITY)
        save(f"Crowd/{level}HomeTouchdown", crowd.outburst(1, venue, 9, crowd.CHEERING), TOUCHDOWN_LEVEL)
        save(f"Crowd/{level}AwayTouchdown", crowd.outburst(2, venue, 7, crowd.VISITORS_SCORE), REACTION_LEVEL)


def bake_reactions():
    venue = VENUES["Collegiate"]
    save("DrumsAndCrowd", crowd.bed(3, venue, band=music.band(*music.CADENCE)), venue.level, CROWD_QUALITY)
    for name, takes, layers in (("Cheer", 3, crowd.CHEERING), ("Boo", 2, crowd.BOOING)):
        for take in range(1, takes + 1):
            save(f"{name}{take}", crowd.outburst(10 + take, venue, 3.5 + take / 2, layers), REACTION_LEVEL)


if __name__ == "__main__":
    save("MenuMusic", music.menu_theme(), MUSIC_LEVEL, quality=5)
    for effect, (make, effect_level) in EFFECTS.items():
        save(effect, make(), effect_level, quality=5)
    bake_crowds()
    bake_reactions()
