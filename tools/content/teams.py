"""The team table, and the rules by which the game turns a team's name into the place of its art.

Each mascot has one real folder, `TeamData/<mascot>`. The game derives folder names from team names, and not always
the same one for a team, so `folder_aliases` maps all the others onto it.
"""

import tomllib
from dataclasses import dataclass
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
ASSETS = ROOT / "assets"

MODE_NAMES = ("Rookie", "Collegiate", "AllPro")
NAME_PLATES = {"Rookie": "TNRookie", "Collegiate": "TNColl", "AllPro": "TNAllPro"}
PLAYOFF_DIVISION = "PLAY-OFFS"

_LEVEL_WORDS = {
    "Rookie": ("HIGH", " "),
    "Collegiate": (" ", "UNIVERSITY", "COLLEGE", "A&T", "A&M", "CENTRAL", "TECH", "STATE"),
    "AllPro": ("THE", " "),
}
_OPPONENT_WORDS = ("high", "univ", "a & m", "tech", "state", "univ of", "institute", "college", " ")
_BUNDLE_KEYS = {
    "phantomsinstitute": "phantoms",
    "mongooseuniv": "mongoose",
    "penguinsstate": "penguins",
    "penguinshigh": "penguins",
    "salamandersstate": "salamanders",
    "wildcatsa&muniv": "wildcats",
    "wildcatsuniv": "wildcats",
    "univofrhinos": "rhinos",
    "jackrabbitscollege": "jackrabbits",
    "condorshigh": "condors",
    "rocketshigh": "rockets",
    "wildcatshigh": "wildcats",
    "hurricaneshigh": "hurricanes",
    "rhinoshigh": "rhinos",
    "roughridershigh": "roughriders",
    "jackrabbitshigh": "jackrabbits",
}


def _without(text, words):
    for word in words:
        text = text.replace(word, "")
    return text


def rgb(colour):
    """ "#rrggbb" as three numbers from 0 to 255."""
    return tuple(bytes.fromhex(colour[1:]))


@dataclass(frozen=True)
class Mascot:
    name: str
    primary: str
    secondary: str
    helmet: str

    @property
    def folder(self):
        """The resource name of the folder that really holds the art."""
        return f"TeamData/{self.name}"

    @property
    def emblem(self):
        """The baked emblem: a square picture with a clear ground, facing right."""
        return ASSETS / self.folder / "Logo.png"


@dataclass(frozen=True)
class Team:
    name: str
    level: str
    division: str
    mascot: Mascot

    @property
    def user_folder(self):
        """The folder of the team when the user leads it."""
        return _without(self.name, _LEVEL_WORDS[self.level]).lower()

    @property
    def stadium_name(self):
        """What a saved match remembers of the home team."""
        return self.user_folder

    @property
    def opponent_folder(self):
        """The folder of the team as the opponent, and of its stadium."""
        return _without(self.stadium_name, _OPPONENT_WORDS)

    @property
    def bundle_key(self):
        return _BUNDLE_KEYS.get(self.user_folder, self.user_folder)

    @property
    def folders(self):
        return {self.user_folder, self.opponent_folder}

    def pictures(self):
        """The resource names that the team's row in the team lists refers to."""
        folder = self.mascot.folder
        return {
            "logoSprite": f"{folder}/Logo",
            "helmetSprite": f"{folder}/Helmet",
            "flipHelmetSprite": f"{folder}/HelmetFlipped",
            "qbDress": f"{folder}/Jersey/QB",
            "stadiumPic": f"{folder}/StadiumPics/SP{self.level}",
        }


def _team(name, level, division):
    (mascot,) = (MASCOTS[word] for word in name.lower().split() if word in MASCOTS)
    return Team(name, level, division, mascot)


_TABLE = tomllib.loads(Path(__file__).with_suffix(".toml").read_text())

MASCOTS = {name: Mascot(name, **colours) for name, colours in _TABLE["mascots"].items()}
LEAGUES = {
    level: [_team(name, level, division) for division, names in divisions.items() for name in names]
    for level, divisions in _TABLE["levels"].items()
}
PLAYOFF_TEAMS = [_team(name, level, PLAYOFF_DIVISION) for level, names in _TABLE["playoffs"].items() for name in names]
ALL_TEAMS = [team for league in LEAGUES.values() for team in league] + PLAYOFF_TEAMS


def folder_aliases():
    """Every folder that a team name leads to and that is not its mascot's own, with the folder it stands for."""
    return {
        f"TeamData/{folder}": team.mascot.folder
        for team in ALL_TEAMS
        for folder in sorted(team.folders)
        if folder != team.mascot.name
    }
