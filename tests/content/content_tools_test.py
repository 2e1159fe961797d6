"""The content baker and the playbook packager, run as their users run them."""

import copy
import json
import subprocess
import sys
import tempfile
import unittest
from collections import Counter
from pathlib import Path

TOOLS = Path(__file__).resolve().parents[2] / "tools/content"
sys.path.insert(0, str(TOOLS))

import bake
import caller
import selection
from records import ASSETS, Hash, Role, read_data

PLAYBOOK = read_data(ASSETS, "PlayBooksData")
TABLES = read_data(ASSETS, "GameVariableData")["playSelectionData"]


def first_play(playbook):
    return playbook["playBooks"][0]["plays"][0]["formationPlayData"][0]


def player(record, role):
    return next(player for player in record["playPlayerData"] if player["RoleName"] == role)


class Baker(unittest.TestCase):
    def test_the_shipped_content_is_legal_and_every_diagram_is_there(self):
        self.assertEqual(list(bake.find_faults(PLAYBOOK, TABLES)), [])
        for _, record in selection.listed_plays(read_data(ASSETS, "PlayBooksData_plays")):
            for picture in record["hashDats"]:
                self.assertTrue((ASSETS / f"{picture['PlayImage']}.png").exists(), picture)

    def test_the_sources_bake(self):
        with tempfile.TemporaryDirectory() as folder:
            subprocess.run([TOOLS / "bake.py", "--assets", folder], check=True)

    def test_illegal_content_is_refused(self):
        playbook, tables = copy.deepcopy((PLAYBOOK, TABLES))
        plays = playbook["playBooks"][0]["plays"][0]["formationPlayData"]
        coverages = playbook["levels"][0]["coverages"]
        plays[0]["playPlayerData"].pop()
        player(plays[1], Role.LT)["Position"]["z"] = -2.5
        player(plays[2], Role.WR)["Position"]["x"] = -24
        player(plays[3], Role.WR)["RoutePositions"][0]["z"] = 2
        player(coverages[0], Role.DT)["Position"]["z"] = 6
        playbook["levels"][1]["coverages"] = [c for c in playbook["levels"][1]["coverages"] if "EMPTY" not in c["Name"]]
        bands = tables[0]["ConditionPlayEndZoneAlgo"]
        bands[0]["coverDataForPlayAlgo"][0]["ChancePercentage"] += 1
        bands[1]["coverDataForPlayAlgo"].append({"CoverName": "OFF MAN", "ChancePercentage": 0})

        faults = "\n".join(bake.find_faults(playbook, tables))
        for expected in (
            "has 10 players",
            "has 6 on the line",
            "out of bounds",
            "leaves his stem",
            ": pairs ",
            "Collegiate: no COVER 3 for EMPTY",
            "does not add up to 100",
            "only families of its level",
        ):
            with self.subTest(expected):
                self.assertIn(expected, faults)

    def test_schedules_have_no_rematch_and_equal_byes(self):
        templates = read_data(ASSETS, "SeasonTemplates")
        for name, teams, weeks, games in (("rookie", 16, 10, 10), ("collegiate", 16, 13, 12), ("allPro", 24, 18, 17)):
            with self.subTest(name):
                schedule = [week["matchList"] for week in templates[f"{name}ScheduleObj"]["weekList"]]
                pairings = [frozenset(match.values()) for week in schedule for match in week]
                self.assertEqual(len(schedule), weeks)
                self.assertEqual(len(set(pairings)), len(pairings))
                played = Counter(team for pairing in pairings for team in pairing)
                self.assertEqual(played, {str(team): games for team in range(1, teams + 1)})
                for week in schedule:
                    self.assertEqual(len({team for match in week for team in match.values()}), 2 * len(week))


class Packager(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.assets = self.folder / "assets"

    def package(self, text):
        exported = self.folder / "JSONREADYTOEXPORT"
        exported.write_text(text)
        command = [TOOLS / "package_playbook.py", exported, "--assets", self.assets]
        return subprocess.run(command, capture_output=True, text=True)

    def test_a_new_formation_reaches_the_picker_with_lists_and_coverages(self):
        playbook = copy.deepcopy(PLAYBOOK)
        made = copy.deepcopy(first_play(playbook)) | {"Name": "../GUN WING", "hashDats": []}
        for record in made["playPlayerData"]:
            for spot in (record["Position"], *record["RoutePositions"]):
                spot["z"] -= 20
        playbook["playBooks"][0]["plays"].append({"Name": "ACE", "formationPlayData": [made]})

        result = self.package(json.dumps(playbook))

        self.assertEqual(result.returncode, 0, result.stderr)
        packaged = read_data(self.assets, "PlayBooksData")
        listed = first_play(read_data(self.assets, "PlayBooksData_plays"))
        self.assertEqual([listed["Name"], first_play(packaged)["Name"]], ["../GUN WING ACE"] * 2)
        pictures = [picture["PlayImage"] for picture in listed["hashDats"]]
        self.assertEqual(pictures, [f"Diagrams/ThreeStep/{side}/GUN WING ACE" for side in ("Left", "Right")])
        twin = first_play(PLAYBOOK)["hashDats"][Hash.Left]["PlayImage"]
        self.assertEqual((self.assets / f"{pictures[0]}.png").read_bytes(), (self.assets / f"{twin}.png").read_bytes())
        for table, level in zip(read_data(self.assets, "GameVariableData")["playSelectionData"], packaged["levels"]):
            for condition in table["ConditionPlayAlgo"]:
                for row in caller.find_entry(condition["PlayAlgoCoverageData"], "../GUNWING")["coverDataForPlayAlgo"]:
                    for tag in ("L-M-HASH", "R-HASH"):
                        self.assertTrue(caller.candidates(level["coverages"], row["CoverName"], tag, "../WING"), row)

    def test_a_file_that_the_match_could_not_play_changes_nothing(self):
        no_centre = copy.deepcopy(PLAYBOOK)
        player(first_play(no_centre), Role.C)["RoleName"] = Role.LG
        for text in (json.dumps(no_centre), json.dumps(PLAYBOOK)[:999], "[]", "{}"):
            with self.subTest(text[:20]):
                self.assertTrue(self.package(text).stderr.startswith("Not packaged"))
                self.assertFalse(self.assets.exists())


if __name__ == "__main__":
    unittest.main()
