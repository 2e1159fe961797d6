// The editor's start, its look-ups, and what its other files share.
#include "editor/playbook/play_editor.h"

#include "field/placement/positioner.h"
#include "frame/data_registry.h"
#include "frame/playbook_file.h"

namespace tevra {
namespace {

using Data = PlayBooksData;

// The key says what to compare in each record: a member, a function such as LevelName, or the
// record itself. The first match wins, so looking for "B" in A, B, B gives 1.
template <class Record, class Key>
int IndexIn(const std::vector<Record>& records, std::string_view wanted, Key key) {
  const auto found = std::ranges::find(records, wanted, key);
  return found == records.end() ? -1 : static_cast<int>(found - records.begin());
}

// The pointer leads into the vector itself. Adding, erasing or sorting records can make it invalid
// or turn it to another record, so look it up again after such a change.
template <class Record, class Key>
Record* FindIn(std::vector<Record>& records, std::string_view wanted, Key key) {
  const int index = IndexIn(records, wanted, key);
  return index < 0 ? nullptr : &records[index];
}

std::string_view LevelName(const Data::Levels& level) { return NameOf(level.Difficulty); }

template <class Record>
std::string FirstName(const std::vector<Record>& records) {
  return records.empty() ? "" : records.front().Name;
}

}  // namespace

Data& PlayEditor::Playbook() { return ClassReferencesData::instance->playBooksData(); }

// InitialSetup takes its first picks from the playbook, so the file is opened before it.
void PlayEditor::OnStart() {
  DataImportExport::instance->OpenFile();
  InitialSetup();
}

void PlayEditor::InitialSetup() {
  CurrentSelectedPlaybook = PlayEditorStrings::THREESTEP;
  CurrentSelectedPlay = Playbook().playBooks.empty() ? "" : FirstName(Playbook().playBooks.front().plays);
  CurrentSelectedPerssonelGroup = FirstName(Playbook().PerssonelGroup);
  CurrentSelectedVariation = FirstName(Playbook().Variations);
  PlayBookValText->text = CurrentSelectedPlaybook;
  PlayValText->text = CurrentSelectedPlay;
}

void PlayEditor::Update() {
  // The key is ignored while something on the screen has the focus, so that typing a "V" into a
  // name or the search does not write the file.
  if (Service<Input>().KeyPressed("V") && !Service<UiEvents>().Focused()) ExportEditInProgress();
}

void PlayEditor::ExportEditInProgress() {
  // The file takes the edit as Save would store it, while the records and the editing stay as they are, so
  // that the edit can still be discarded.
  const Data records = Playbook();
  // Copies just the EditorSelection part of the editor, because the calls below may change what is
  // picked.
  const EditorSelection selection = static_cast<const EditorSelection&>(*this);
  if (IsPlayEditingMode) AddDataToPlay();
  if (IsCoverageEditingMode) AddCoverageToDatabase();
  // TakeGroup is used and not SaveGroup, which would write the file by itself. One write follows,
  // after every edit has gone into the records.
  if (IsPersonnelGroupEditingMode) TakeGroup(Side::OFFENSE);
  if (IsVariationEditingMode) TakeGroup(Side::DEFENSE);
  WriteFile();
  // Runs even if the write failed, since WriteFile merely shows a warning. The whole playbook is
  // assigned over, so no pointer to a record should be kept across this call.
  Playbook() = records;
  static_cast<EditorSelection&>(*this) = selection;
}

// The event is raised if no animation is playing and at least one side has markers. The editor's
// routines are stopped in either case, which also ends a list that is still filling.
void PlayEditor::AnimatePlay() {
  LogInfo("Animate Play is : {}", numberOfAnimationsPlaying);
  if (numberOfAnimationsPlaying == 0 && !(Markers(Side::OFFENSE).empty() && Markers(Side::DEFENSE).empty())) {
    LogInfo("<b>should ANIMATE!!</b>");
    AnimatePlayEvent.Raise();
  }
  StopRoutines();
}

// Returning the condition lets a caller test, warn and leave in one line. A false condition leaves
// a warning that is already showing as it is.
bool PlayEditor::Refuse(bool condition, const char* reason) {
  if (!condition) return false;
  WarningText->text = reason;
  WarningPanel->SetActive(true);
  return true;
}

void PlayEditor::WriteFile() {
  Refuse(!DataImportExport::instance->SaveFile(),
         "The playbook file could not be written. Your changes are kept while the editor is open; press V to "
         "try again.");
}

// Reads the editing flags and the names of the records on the field, so call it after changing
// them; otherwise panels and buttons show the former state. It also drops the player picked in the
// palette.
void PlayEditor::ShowTools(Side side) {
  PlayerPostioner& positioner = *PlayerPostioner::Instance;
  positioner.UI_OffenseTeam->SetActive(side == Side::OFFENSE);
  positioner.UI_DeffeseTeam->SetActive(side == Side::DEFENSE);
  positioner.CurrentSelectedPlayer = TeamPlayers::Empty;
  NewPlayVariationPanel->SetActive(IsPlayEditingMode);
  NewCoveragePanel->SetActive(IsCoverageEditingMode);
  PlayEditButton->SetActive(!IsEditing() && !CurrentEditingModePlayName.empty());
  CoverageEditButton->SetActive(!IsEditing() && !CurrentEditingModeCoverageName.empty());
}

// Returns copies of the names, so an address that has been kept still points to the same place
// after the author picks something else.
PlayEditor::Address PlayEditor::Here(std::string name) const {
  return {CurrentSelectedPlaybook, CurrentSelectedPlay, CurrentSelectedLevel, std::move(name)};
}

Data::PlayBook* PlayEditor::BookAt(const Address& address) {
  return FindIn(Playbook().playBooks, address.playbook, &Data::PlayBook::Name);
}

// The play is searched for within its own playbook, so two playbooks can each have a play of the
// same name. A missing playbook gives null, just as a missing play does.
Data::Play* PlayEditor::PlayAt(const Address& address) {
  Data::PlayBook* book = BookAt(address);
  return book ? FindIn(book->plays, address.play, &Data::Play::Name) : nullptr;
}

Data::PlayData* PlayEditor::FormationPlayAt(const Address& address) {
  Data::Play* play = PlayAt(address);
  return play ? FindIn(play->formationPlayData, address.name, &Data::PlayData::Name) : nullptr;
}

Data::Levels* PlayEditor::LevelAt(const Address& address) {
  return FindIn(Playbook().levels, address.level, LevelName);
}

Data::Coverage* PlayEditor::CoverageAt(const Address& address) {
  Data::Levels* level = LevelAt(address);
  return level ? FindIn(level->coverages, address.name, &Data::Coverage::Name) : nullptr;
}

int PlayEditor::GetIndexInPlayBookList(const std::string& thisAssetName) const {
  return IndexIn(Playbook().playBooks, thisAssetName, &Data::PlayBook::Name);
}

// The index counts within the playbook picked now and means nothing once another is picked. -1 can
// mean that the playbook itself is missing.
int PlayEditor::GetIndexInPlayList(const std::string& thisAssetName) const {
  const Data::PlayBook* book = BookAt(Here());
  return book ? IndexIn(book->plays, thisAssetName, &Data::Play::Name) : -1;
}

int PlayEditor::GetIndexInFormationPlayList(const std::string& thisAssetName) const {
  const Data::Play* play = PlayAt(Here());
  return play ? IndexIn(play->formationPlayData, thisAssetName, &Data::PlayData::Name) : -1;
}

// Groups are found by ID, unlike plays and coverages, which are found by Name.
int PlayEditor::GetIndexInPersonnelGroup(const std::string& thisAssetName) const {
  return IndexIn(Playbook().PerssonelGroup, thisAssetName, &Data::PlayerGroup::ID);
}

int PlayEditor::GetIndexInVariations(const std::string& thisAssetName) const {
  return IndexIn(Playbook().Variations, thisAssetName, &Data::PlayerGroup::ID);
}

int PlayEditor::GetIndexInLevels(const std::string& thisAssetName) const {
  return IndexIn(Playbook().levels, thisAssetName, LevelName);
}

int PlayEditor::GetIndexInCoverages(const std::string& thisAssetName) const {
  const Data::Levels* level = LevelAt(Here());
  return level ? IndexIn(level->coverages, thisAssetName, &Data::Coverage::Name) : -1;
}

// Pairings are one list for the whole playbook, so this look-up does not depend on which playbook
// or play is picked.
int PlayEditor::GetIndexInSelectedplayCoverage(const std::string& thisAssetName) const {
  return IndexIn(Playbook().coveragesForPlays, thisAssetName, &Data::CoveragesForPlay::ID);
}

int PlayEditor::GetIndexInCoverageOfPlays(const std::string& thisAssetName,
                                          const std::vector<std::string>& list) const {
  // The list holds plain names, so each element is its own key.
  return IndexIn(list, thisAssetName, std::identity());
}

}  // namespace tevra
