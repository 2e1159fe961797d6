// Pairing coverages with a formation play. The mode lasts until the scene is loaded again.
#include "editor/playbook/list_items.h"
#include "editor/playbook/play_editor.h"
#include "frame/template_paths.h"

namespace tevra {

void PlayEditor::CoverageAssociatedButtonClick() {
  // Leaving this mode reloads the scene, which would cost the edit.
  if (Refuse(IsEditing())) return;
  OnExistingPlayBookButtonClick();
  isMatingOn = true;
  PlayEditButton->SetActive(false);
  CoverageEditButton->SetActive(false);
  // With no name here, OnCoverageClickInMatingMode refuses until a formation play has been picked.
  CurrentEditingModePlayName.clear();
  MatingPanel->SetActive(true);
}

// Builds the panel anew from the records, so it also serves as the refresh after a pairing is
// added or removed. A play that has no entry yet leaves the panel empty.
void PlayEditor::OnPlayClickWhileMating() {
  HideList();
  MatingPanelLayoutParent->DestroyChildren();
  MatingPanel->SetActive(true);
  CurrentPlay->text = CurrentEditingModePlayName;
  const int entry = GetIndexInSelectedplayCoverage(CurrentEditingModePlayName);
  if (entry < 0) return;
  for (const std::string& coverage : Playbook().coveragesForPlays[entry].MyCoverages) {
    Object& row =
        Instantiate(StringConstants::MATINGPANEL_VERTICAL_LAYOUT_PREFAB_PATH, MatingPanelLayoutParent);
    MatingProcessPrefab& item = *row.Get<MatingProcessPrefab>();
    item.Name->text = item.ID = coverage;
  }
}

void PlayEditor::OnCoverageClickInMatingMode() {
  if (Refuse(CurrentEditingModePlayName.empty(), "Pick the formation play to pair it with first.")) return;
  auto& entries = Playbook().coveragesForPlays;
  const int found = GetIndexInSelectedplayCoverage(CurrentEditingModePlayName);
  LogInfo("_Index{}", found);
  HideList();
  if (found < 0) entries.push_back({CurrentEditingModePlayName, CurrentEditingModePlayName, {}});
  // The reference is taken after the push_back, since growing the vector could move its entries
  // and leave an earlier reference dangling.
  std::vector<std::string>& paired = (found < 0 ? entries.back() : entries[found]).MyCoverages;
  // A coverage that is paired already is not added twice, and nothing is written.
  if (GetIndexInCoverageOfPlays(CurrentEditingModeCoverageName, paired) >= 0) return;
  paired.push_back(CurrentEditingModeCoverageName);
  OnPlayClickWhileMating();
  WriteFile();
}

void PlayEditor::DeleteCoverageFromPlay(const std::string& ID) {
  const int entry = GetIndexInSelectedplayCoverage(CurrentEditingModePlayName);
  if (entry < 0) return;
  std::vector<std::string>& paired = Playbook().coveragesForPlays[entry].MyCoverages;
  const int index = GetIndexInCoverageOfPlays(ID, paired);
  if (index < 0) return;
  paired.erase(paired.begin() + index);
  // This destroys the rows, and ID may be a reference into the very row that was clicked, so it
  // must not be read from here on. An entry whose last coverage is removed stays, with an empty
  // list.
  OnPlayClickWhileMating();
  WriteFile();
}

}  // namespace tevra
