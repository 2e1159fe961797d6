// The offence: new plays, and opening, making, editing and saving a formation play.
#include "editor/playbook/play_editor.h"
#include "field/placement/positioner.h"

namespace tevra {

void PlayEditor::OnExistingFormationPlay() {
  if (isMatingOn) return OnPlayClickWhileMating();
  const Data::PlayData* record = FormationPlayAt(Here(CurrentEditingModePlayName));
  if (RefuseMissing(!record)) {
    // The chosen name is already in place when this runs. The label still holds the one before,
    // which is put back.
    CurrentEditingModePlayName = FormationPlayValText->text;
    return;
  }
  HideList();
  play_home_ = Here();
  PlayerPostioner::Instance->CurrentSelectedTeam = Side::OFFENSE;
  // No second edit can be started from this button while one is under way.
  PlayEditButton->SetActive(!IsEditing());
  FormationPlayValText->text = CurrentEditingModePlayName;
  FormationPlayValText->color = CoverageValText->color = kSavedColor;
  Place(Side::OFFENSE, record->playPlayerData);
  PlayerPostioner::Instance->SetPositionOffsetOffence(Side::OFFENSE);
}

void PlayEditor::CloseNameEntries() {
  for (const Ref<Object>& entry : {NewPlayPanel, NewPlayVariationObject, NewCoverageObject})
    entry->SetActive(false);
  // These two panels serve the edit as well as the name entry, so each stays while its side is
  // being edited.
  NewPlayVariationPanel->SetActive(IsPlayEditingMode);
  NewCoveragePanel->SetActive(IsCoverageEditingMode);
}

void PlayEditor::OnNewPlayButtonClick() {
  if (Refuse(IsEditing())) return;
  HideList();
  CloseNameEntries();
  NewPlayPanel->SetActive(true);
}

void PlayEditor::OnNewPlayOkButtonClick() {
  if (NewPlayNameIF->text.empty() || RefuseTakenName(GetIndexInPlayList(NewPlayNameIF->text) >= 0)) return;
  NewPlayPanel->SetActive(false);
  AddPlayToDatabase(NewPlayNameIF->text);
}

void PlayEditor::AddPlayToDatabase(const std::string& PlayName) {
  Data::PlayBook* book = BookAt(Here());
  if (RefuseMissing(!book)) return;
  // The play starts without formation plays; WriteFile is left to a later save.
  book->plays.push_back({.Name = PlayName});
  PlayValText->text = CurrentSelectedPlay = PlayName;
}

void PlayEditor::OnNewPlayVariationButtonClick() {
  if (Refuse(IsEditing()) || RefuseMissing(!PlayAt(Here()))) return;
  HideList();
  CloseNameEntries();
  NewPlayVariationPanel->SetActive(true);
  NewPlayVariationObject->SetActive(true);
}

void PlayEditor::OnNewPlayVariationOkButtonClick() {
  const std::string& name = NewPlayVariatioinNameIF->text;
  // Looked for under the present selection, so the same name in another play does not count as
  // taken.
  if (name.empty() || RefuseTakenName(FormationPlayAt(Here(name)))) return;
  FormationPlayValText->text = CurrentEditingModePlayName = name;
  // Only the name and its place are noted here; the record is made when AddDataToPlay runs.
  play_home_ = Here();
  if (!CopyPlayToggle->IsOn()) ClearPlayDataOnfield();
  BeginEditing(Side::OFFENSE);
}

void PlayEditor::OnPlayEditButtonClick() {
  // Saving goes to the selected play. Browsing may have changed that since this one was opened,
  // and the edit would then end up under another play.
  PlayBookValText->text = CurrentSelectedPlaybook = play_home_.playbook;
  PlayValText->text = CurrentSelectedPlay = play_home_.play;
  BeginEditing(Side::OFFENSE);
}

void PlayEditor::BeginEditing(Side side) {
  const bool offence = side == Side::OFFENSE;
  (offence ? IsPlayEditingMode : IsCoverageEditingMode) = true;
  (offence ? FormationPlayValText : CoverageValText)->color = kEditingColor;
  PlayerPostioner::Instance->CurrentSelectedTeam = side;
  HideList();
  // Needs the flag set above, or it would close the panel of the side being edited.
  CloseNameEntries();
  ShowTools(side);
}

bool PlayEditor::AddDataToPlay() {
  Data::Play* play = PlayAt(Here());
  if (RefuseMissing(!play)) return false;
  // An existing record gets new players only; its personnel group and variation stay. A new one
  // takes both from the selection.
  if (Data::PlayData* record = FormationPlayAt(Here(CurrentEditingModePlayName))) {
    record->playPlayerData = Capture(Side::OFFENSE);
    for (size_t i = 0; i < record->playPlayerData.size(); ++i) LogInfo(" Add ");
    return true;
  }
  play->formationPlayData.push_back({.playPlayerData = Capture(Side::OFFENSE),
                                     .Name = CurrentEditingModePlayName,
                                     .ID = CurrentEditingModePlayName,
                                     .PerssonelGroup = CurrentSelectedPerssonelGroup,
                                     .Variation = CurrentSelectedVariation});
  return true;
}

void PlayEditor::SavePlayVariation() {
  // Without a play to save to, the edit stays open and nothing is written.
  if (!AddDataToPlay()) return;
  HideList();
  // The record was saved under the present selection, so that is now where the next edit returns
  // to.
  play_home_ = Here();
  IsPlayEditingMode = false;
  FormationPlayValText->color = kSavedColor;
  ShowTools(Side::EMPTY);
  WriteFile();
}

void PlayEditor::OnDeletePlayVariationButtonClick() {
  if (numberOfAnimationsPlaying != 0) return;
  HideList();
  IsPlayEditingMode = false;
  // Clears the name and the field but not a stored record, which is removed by DeletePlay.
  DropFormationPlay();
  CloseNameEntries();
  ShowTools(Side::EMPTY);
}

void PlayEditor::DropFormationPlay() {
  FormationPlayValText->text = CurrentEditingModePlayName = "";
  PlayEditButton->SetActive(false);
  ClearPlayDataOnfield();
}

}  // namespace tevra
