// The defence: opening, making, editing and saving a coverage.
#include "editor/playbook/play_editor.h"
#include "field/placement/positioner.h"
#include "platform/text/strings.h"

namespace tevra {
namespace {

// A match moves some families sideways. Showing that here keeps each defender over the man whom he will meet.
void ShiftAsInAMatch(const std::string& coverage) {
  // Turns the coverage's spelling into the one that DefenceShift is asked with: "COV-2" becomes
  // "COVER 2".
  const std::string family = Replaced(Replaced(coverage, "COV-", "COVER "), "OFF-MAN", "OFF MAN");
  Object& markers = *PlayerPostioner::Instance->UIFieldPlayerParentDefense;
  // Moves the parent by a difference from where it stands now, not to a fixed place: shifts of 3
  // and 1 would move it 2 along kRight.
  markers.SetPosition(markers.Position() + kRight * (DefenceShift(family) - DefenceShift("")));
  for (const Object* marker : markers.Children()) marker->Get<PlayEditorPlayerScript>()->UpdateRoutes();
}

}  // namespace

void PlayEditor::OnCoverageClick() {
  const Data::Coverage* record = CoverageAt(Here(CurrentSelectedCoverge));
  // Mating mode skips both checks, so the record may be null up to the early return; nothing
  // before that may use it.
  if (!isMatingOn && (Refuse(IsEditing()) || RefuseMissing(!record))) return;
  CurrentEditingModeCoverageName = CurrentSelectedCoverge;
  if (isMatingOn) return OnCoverageClickInMatingMode();
  HideList();
  // Remembers where the coverage came from, because another level may be selected before the save.
  coverage_home_ = Here();
  PlayerPostioner::Instance->CurrentSelectedTeam = Side::DEFENSE;
  CoverageEditButton->SetActive(true);
  CoverageValText->text = CurrentEditingModeCoverageName;
  CoverageValText->color = FormationPlayValText->color = kSavedColor;
  Place(Side::DEFENSE, record->playPlayerData);
  PlayerPostioner::Instance->SetPositionOffsetDefence(Side::DEFENSE);
  ShiftAsInAMatch(record->Name);
}

void PlayEditor::OnNewCoverageButtonClick() {
  if (Refuse(IsEditing())) return;
  HideList();
  CloseNameEntries();
  NewCoveragePanel->SetActive(true);
  NewCoverageObject->SetActive(true);
}

void PlayEditor::OnNewCoverageOkButtonClick() {
  const std::string& name = NewCoverageNameIF->text;
  const std::string level(NameOf(static_cast<EnumData::typesOfDifficulty>(LevelSelectionDropBox->value)));
  // The name has to be free in the chosen level only; the same name in another level passes.
  if (name.empty() || RefuseTakenName(CoverageAt({.level = level, .name = name}))) return;
  CoverageValText->text = CurrentEditingModeCoverageName = name;
  CurrentSelectedLevel = level;
  // Taken after the level has been set, since Here() stands for the present selection.
  coverage_home_ = Here();
  if (!CopyCoverageToggle->IsOn()) ClearCoverageDataOnfield();
  BeginEditing(Side::DEFENSE);
}

void PlayEditor::OnCoverageEditButtonClick() { BeginEditing(Side::DEFENSE); }

bool PlayEditor::AddCoverageToDatabase() {
  // Goes back to the level that the coverage was opened or made in. Otherwise it would be saved
  // into whichever level was selected last.
  CurrentSelectedLevel = coverage_home_.level;
  LogInfo("CurrentSelectedLEvel{}", CurrentSelectedLevel);
  Data::Levels* level = LevelAt(Here());
  if (RefuseMissing(!level)) return false;
  Data::Coverage* record = CoverageAt(Here(CurrentEditingModeCoverageName));
  // A known name only gets its players replaced; a new one also takes its level's difficulty, and
  // its name serves as its ID.
  if (!record) {
    LogInfo(" Add ");
    LogInfo("{} 3 {} 4 ", Markers(Side::DEFENSE).size(), Markers(Side::OFFENSE).size());
    record = &level->coverages.emplace_back();
    record->Difficulty = level->Difficulty;
    record->Name = record->ID = CurrentEditingModeCoverageName;
  }
  record->playPlayerData = Capture(Side::DEFENSE);
  return true;
}

void PlayEditor::SaveCoverage() {
  // A refused save leaves the edit open, with nothing written.
  if (!AddCoverageToDatabase()) return;
  LogInfo("Save Coverage {}", CurrentEditingModePlayName);
  HideList();
  IsCoverageEditingMode = false;
  CoverageValText->color = kSavedColor;
  ShowTools(Side::EMPTY);
  WriteFile();
}

void PlayEditor::OnDeleteCoverageButtonClick() {
  HideList();
  // Cleared before CloseNameEntries, which keeps the coverage panel open while this is set. A
  // saved record stays stored; only the field is emptied.
  IsCoverageEditingMode = false;
  DropCoverage();
  CloseNameEntries();
  ShowTools(Side::EMPTY);
}

void PlayEditor::DropCoverage() {
  CoverageValText->text = CurrentEditingModeCoverageName = "";
  CoverageEditButton->SetActive(false);
  ClearCoverageDataOnfield();
}

}  // namespace tevra
