"""The rules by which the match finds a selection list and a coverage from the name of a formation play."""

from records import Hash

OPTIONS = 4

_BACKFIELD_WORDS = ("GUNFLIP", "FLIP", "GUN", "PISTOL")
_TOKEN_ALIASES = {
    "TRIPSHB": "TRIPSRTHBRT",
    "TREYEMPTYY": "TREYEMPTY",
    "DICEY": "DICE",
    "EMPTYY": "EMPTY",
    "SPREADX": "SPREAD",
    "SPREADZE": "SPREAD",
}
_RIGHT_HASH_TOKENS = {"-RT": "-LT", "TRIPSRTHBRT": "TRIPSLTHBLT"}


def _squeezed(text):
    return text.replace(" ", "")


def is_listed(formation_play_name):
    return "LT" not in formation_play_name


def formation_of(formation_play_name, play_name):
    """The words before the play's name."""
    return formation_play_name[: formation_play_name.index(play_name)].strip()


def entry_name(formation, formation_play_name):
    """The `PlayNames`, without blanks, of the selection list that the match looks for."""
    full = _squeezed(formation).replace("SQUEEZE", "")
    letter = next((letter for letter in ("X", "Y", "ZE") if f" {letter} " in formation_play_name), "")
    return full.replace(f"LT{letter}", "LT").replace(f"RT{letter}", "RT")


def find_entry(entries, name):
    return next((entry for entry in entries if _squeezed(entry["PlayNames"]) == name), None)


def hash_tag(mark, label=""):
    if mark == Hash.Right:
        return "L-M-HASH" if "DICELT" in _squeezed(label) else "R-HASH"
    return "R-HASH" if "DICERT" in _squeezed(label) else "L-M-HASH"


def token(formation, mark):
    """What a coverage's name must hold to be played against the formation."""
    key = _squeezed(formation.replace("LT", "").replace("RT", ""))
    key = key.replace(next((word for word in _BACKFIELD_WORDS if word in key), ""), "")
    key = _TOKEN_ALIASES.get(key, key).replace("SQUEEZE", "")
    key = key or {"RT": "-RT", "GUNRT": "-RT", "LT": "-LT", "GUNLT": "-LT"}.get(_squeezed(formation), "")
    if mark == Hash.Right:
        key = _RIGHT_HASH_TOKENS.get(key, key)
    return "DAISY" if key == "DAISYSLOT" else key


def prefix(family):
    """How the names of a family's coverages begin."""
    return family.replace("ER ", "-").replace("OFF MAN", "OFF-MAN") + "-"


def candidates(coverages, family, tag, formation_token=""):
    """The coverages among which the match draws. The red zone has no token."""
    return [
        coverage
        for coverage in coverages
        if prefix(family) in coverage["Name"]
        and tag in _squeezed(coverage["Name"])
        and formation_token in _squeezed(coverage["Name"])
    ]


def wrong_options(all_families, rows):
    """The four names of which the question shows three beside the answer."""
    named = {row["CoverName"] for row in rows}
    return [family for family in all_families if family not in named][:OPTIONS]
