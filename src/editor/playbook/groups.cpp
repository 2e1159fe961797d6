// Personnel groups and defensive variations: line-ups without routes, the one for each side.
#include "editor/playbook/play_editor.h"
#include "field/markers/marker.h"

namespace tevra {

void PlayEditor::OnPersonnelCLick() { PlaceGroup(Side::OFFENSE); }
void PlayEditor::OnVariationCLick() { PlaceGroup(Side::DEFENSE); }
void PlayEditor::onPersonnelEditButtonClick() { ToggleGroupEditing(Side::OFFENSE); }
void PlayEditor::onVariationEditButtonClick() { ToggleGroupEditing(Side::DEFENSE); }
void PlayEditor::SaveDatatoPersoneelGroup() { SaveGroup(Side::OFFENSE); }
void PlayEditor::SaveDatatoVariation() { SaveGroup(Side::DEFENSE); }

// Gives null when the pick matches no group. Otherwise the pointer leads straight into the
// playbook's own vector, so a change through it changes the record, and it holds only until that
// vector grows or is replaced.
PlayBooksData::PlayerGroup* PlayEditor::SelectedGroup(Side side) const {
  const bool offence = side == Side::OFFENSE;
  const int index = offence ? GetIndexInPersonnelGroup(CurrentSelectedPerssonelGroup)
                            : GetIndexInVariations(CurrentSelectedVariation);
  return index < 0 ? nullptr : &(offence ? Playbook().PerssonelGroup : Playbook().Variations)[index];
}

void PlayEditor::PlaceGroup(Side side) {
  const Data::PlayerGroup* group = SelectedGroup(side);
  if (RefuseMissing(!group)) return;
  HideList();
  Players players;
  for (const Data::PlayerData& spot : group->PlayersPositionInfo) {
    // A group's spot supplies the position and the role, and the route is set to EMPTY, since
    // groups keep line-ups without routes.
    players.push_back(
        {.PlayerTeam = side, .Position = spot.Position, .PlayerPathType = PlayEditorEnums::PathType::EMPTY});
    PlayEditorEnums::TryParseEnum(spot.RoleName, players.back().RoleName);
  }
  Place(side, players);
}

void PlayEditor::ToggleGroupEditing(Side side) {
  const bool offence = side == Side::OFFENSE;
  bool& editing = offence ? IsPersonnelGroupEditingMode : IsVariationEditingMode;
  Text& name = *(offence ? PersonnelValText : VariationValText);
  // The check applies to entering the mode alone. On the way out IsEditing() is true because of
  // this very mode, and refusing then would make it impossible to save.
  if (!editing && Refuse(IsEditing())) return;
  if (!editing && name.text.empty())
    return ListGroupsAtOnce(offence ? ItemType::PERSONNEL : ItemType::VARIATION);

  // The flag is flipped before ShowTools, which reads it through IsEditing() to decide on the edit
  // buttons. After the flip, a false value means that this click was the one on "Save".
  editing = !editing;
  name.color = editing ? kEditingColor : kPlainColor;
  (offence ? PersonnelButtonText : VariationButtonText)->text = editing ? "Save" : "Edit";
  HideList();
  ShowTools(editing ? side : Side::EMPTY);
  if (!editing) SaveGroup(side);
}

void PlayEditor::SaveGroup(Side side) {
  if (TakeGroup(side)) WriteFile();
}

// Changes the record in memory and leaves the file alone, so that ExportEditInProgress can use it
// and undo it afterwards. With no markers on the side the group becomes empty.
bool PlayEditor::TakeGroup(Side side) {
  Data::PlayerGroup* group = SelectedGroup(side);
  if (RefuseMissing(!group)) return false;
  group->PlayersPositionInfo.clear();
  for (const PlayEditorPlayerScript* marker : Markers(side)) {
    group->PlayersPositionInfo.push_back({std::string(NameOf(marker->Role)), marker->mypos});
  }
  return true;
}

}  // namespace tevra
