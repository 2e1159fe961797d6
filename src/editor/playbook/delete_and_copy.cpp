// A list item's delete and copy buttons, and pasting.
#include "editor/playbook/play_editor.h"

namespace tevra {

void PlayEditor::DeletePlay(ItemType Type, const std::string& ID) {
  // A list may be open during an edit, and its record must not go from under that.
  if (Refuse(IsEditing())) return;
  if (Type == ItemType::PLAY) {
    const int index = GetIndexInPlayList(ID);
    if (RefuseMissing(index < 0)) return;
    if (ID == CurrentSelectedPlay) PlayValText->text = CurrentSelectedPlay = "";
    // The formation plays go with their play, so one that came from it is taken off the field too.
    if (ID == play_home_.play) DropFormationPlay();
    auto& plays = BookAt(Here())->plays;
    plays.erase(plays.begin() + index);
    // Runs after the erase, so that the list is made from what is left.
    OnExistingPlayButtonClick();
  } else if (Type == ItemType::FORMATIONPLAY) {
    const int index = GetIndexInFormationPlayList(ID);
    if (RefuseMissing(index < 0)) return;
    if (ID == CurrentEditingModePlayName) DropFormationPlay();
    auto& records = PlayAt(Here())->formationPlayData;
    records.erase(records.begin() + index);
    OnExsitingFomatonPlayButtonClick();
  } else if (Type == ItemType::COVERAGES) {
    const int index = GetIndexInCoverages(ID);
    if (RefuseMissing(index < 0)) return;
    auto& records = LevelAt(Here())->coverages;
    // Read before the erase, after which this index means the next coverage or lies past the end.
    const bool on_the_field = records[index].ID == CurrentEditingModeCoverageName;
    LogInfo("--{}-66---{}--", CurrentEditingModeCoverageName, records[index].ID);
    LogInfo("----{}", on_the_field ? "True" : "False");
    if (on_the_field) DropCoverage();
    records.erase(records.begin() + index);
    OnLevelsClick();
  }
  WriteFile();
}

void PlayEditor::CopyPlay(ItemType Type, const std::string& ID) {
  const Address source = Here(ID);
  // An item that cannot be found leaves the clipboard as it was. A whole play matches neither
  // branch and is not copied.
  if (Type == ItemType::FORMATIONPLAY && !RefuseMissing(!FormationPlayAt(source))) {
    _PlayOnClipBoardCopy = {source, FormationPlayAt(source)->playPlayerData};
  } else if (Type == ItemType::COVERAGES && !RefuseMissing(!CoverageAt(source))) {
    _CoverageOnClipBoardCopy = {source, CoverageAt(source)->playPlayerData};
  }
}

void PlayEditor::PastePlay() {
  Clipboard& clipboard = _PlayOnClipBoardCopy;
  // The source is looked up again, so a change saved after the copy is pasted too. If the record
  // has been deleted, the players kept at the copy or the last paste serve instead.
  if (const Data::PlayData* record = FormationPlayAt(clipboard.source))
    clipboard.players = record->playPlayerData;
  if (!clipboard.players.empty()) Place(Side::OFFENSE, clipboard.players);
}

void PlayEditor::PasteCoverage() {
  Clipboard& clipboard = _CoverageOnClipBoardCopy;
  if (const Data::Coverage* record = CoverageAt(clipboard.source)) clipboard.players = record->playPlayerData;
  // With no players on the clipboard, the defence on the field is left alone.
  if (!clipboard.players.empty()) Place(Side::DEFENSE, clipboard.players);
}

}  // namespace tevra
