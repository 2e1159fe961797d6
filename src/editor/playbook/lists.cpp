// The list panel: what it shows, how it fills, paging and search.
#include "editor/playbook/list_items.h"
#include "editor/playbook/play_editor.h"
#include "frame/template_paths.h"
#include "platform/text/strings.h"

namespace tevra {
namespace {

using enum PlayEditorEnums::PrefabTypeEnums;

/// The playbook keeps this order, and so does the next file that is written.
template <class Record>
const std::vector<Record>& SortedByName(std::vector<Record>& records) {
  // The sort is stable, so records with equal names keep their order and a look-up by name still
  // gives the same one. Records move within the vector, so a pointer or index taken before this
  // may name another record afterwards.
  std::ranges::stable_sort(records, {}, &Record::Name);
  return records;
}

// The search is converted and the id is compared as it stands: "ab" finds ids that contain "AB" or
// "ab".
bool Matches(const std::string& id, const std::string& search) {
  return Contains(id, UpperCase(search)) || Contains(id, LowerCase(search));
}

}  // namespace

// Outside an edit this lets the list open. During one it refuses if offence markers are on the
// field or a coverage is being edited, so a play edit with an empty offence side can still browse.
bool PlayEditor::RefuseOffenceList() {
  return Refuse(IsEditing() && (!Markers(Side::OFFENSE).empty() || IsCoverageEditingMode));
}

bool PlayEditor::RefuseDefenceList() {
  return Refuse(IsEditing() && (!Markers(Side::DEFENSE).empty() || IsPlayEditingMode));
}

void PlayEditor::OpenList(std::string title) {
  // A fill that is still running would go on adding its rows to the new list, so it is stopped
  // before the old rows are destroyed.
  StopRoutines();
  VerticalLayout->SetActive(true);
  VerticalGroupParent->DestroyChildren();
  VerticalGroupParent->GetAbove<ScrollView>()->position = 0;
  ListTitle->text = std::move(title);
  // AddItem tests each new row against this field, so a search left from the last list would hide
  // rows of this one.
  SearchField->text.clear();
}

void PlayEditor::ResetVerticalLayout() {
  OpenList("");
  CloseNameEntries();
}

void PlayEditor::HideList() {
  StopRoutines();
  VerticalLayout->SetActive(false);
}

void PlayEditor::OnExistingPlayBookButtonClick() {
  if (RefuseOffenceList()) return;
  ResetVerticalLayout();
  ListTitle->text = "Playbooks";
  for (const Data::PlayBook& book : Playbook().playBooks) AddItem({PLAYBOOK, book.Name, book.Name});
}

void PlayEditor::OnExistingPlayButtonClick() {
  Data::PlayBook* book = BookAt(Here());
  if (RefuseOffenceList() || RefuseMissing(!book)) return;
  ResetVerticalLayout();
  ListTitle->text = book->Name;
  Start(LazyLoadPLAY(SortedByName(book->plays)));
}

void PlayEditor::OnExsitingFomatonPlayButtonClick() {
  Data::Play* play = PlayAt(Here());
  if (RefuseOffenceList() || RefuseMissing(!play)) return;
  ResetVerticalLayout();
  ListTitle->text = play->Name;
  if (play->formationPlayData.empty()) OnNewPlayVariationButtonClick();
  Start(LazyLoadFORMATIONPLAY(SortedByName(play->formationPlayData)));
}

void PlayEditor::OnExistingPersonnelButtonClick() {
  // The click does nothing, without a warning, unless a play or a personnel group is being edited.
  // OpenList is used here rather than ResetVerticalLayout, so CloseNameEntries is not called.
  if (!IsPlayEditingMode && !IsPersonnelGroupEditingMode) return;
  OpenList("Personnel groups");
  Start(LazyLoadPerssonelGroup(Playbook().PerssonelGroup));
}

void PlayEditor::OnExsitingVariationButtonClick() {
  if (!IsCoverageEditingMode && !IsVariationEditingMode) return;
  OpenList("Variations");
  Start(LazyLoadVARIATION(Playbook().Variations));
}

// Adds all its rows within the call, where the other group lists add one a frame.
void PlayEditor::ListGroupsAtOnce(ItemType type) {
  OpenList(type == PERSONNEL ? "Personnel groups" : "Variations");
  for (const Data::PlayerGroup& group :
       type == PERSONNEL ? Playbook().PerssonelGroup : Playbook().Variations) {
    AddItem({type, group.Name, group.ID});
  }
}

void PlayEditor::onExsitingCoveragesButtonClick() {
  if (RefuseDefenceList()) return;
  ResetVerticalLayout();
  ListTitle->text = "Levels";
  CoverageValText->text = CurrentEditingModeCoverageName;
  Start(LazyLoadLEVELS(Playbook().levels));
}

void PlayEditor::OnLevelsClick() {
  Data::Levels* level = LevelAt(Here());
  if (RefuseDefenceList() || RefuseMissing(!level)) return;
  ResetVerticalLayout();
  ListTitle->text = CurrentSelectedLevel;
  // The pointer was looked up before the sort, but the sort moves coverages within the level and
  // not the level itself, so it stays good.
  Start(LazyLoadCOVERAGES(SortedByName(level->coverages)));
  if (!NextButton) return;
  NextButton->SetActive(true);
  BackButcton->SetActive(true);
}

// Moves the window on by one page, from 0–50 to 50–100 for instance, and lets OnLevelsClick fill
// the list again. The end may pass the last coverage; LazyLoadCOVERAGES cuts it off.
void PlayEditor::OnNextButtonClick() {
  PreviousIndexval = NextIndexval;
  NextIndexval += kPageSize;
  OnLevelsClick();
}

void PlayEditor::OnBackButtonClick() {
  // Stops at the first page: from 100–150 it goes back to 50–100, and from 50–100 to 0–50, because
  // 50 is less than 100.
  PreviousIndexval = PreviousIndexval < 2 * kPageSize ? 0 : PreviousIndexval - kPageSize;
  NextIndexval = PreviousIndexval + kPageSize;
  OnLevelsClick();
}

void PlayEditor::OnCloseUiButtonClick() {
  for (const Ref<Object>& button : {NextButton, BackButcton}) {
    if (button) button->SetActive(false);
  }
  // The next list of coverages starts again from the first page.
  PreviousIndexval = 0;
  NextIndexval = kPageSize;
}

Routine PlayEditor::LazyLoadPLAY(const std::vector<Data::Play>& PlayList) {
  std::vector<Entry> entries;
  for (const Data::Play& play : PlayList) entries.push_back({PLAY, play.Name, play.Name});
  return FillSlowly(std::move(entries));
}

Routine PlayEditor::LazyLoadFORMATIONPLAY(const std::vector<Data::PlayData>& SelectedFomationPlay) {
  LogInfo("Lazy Load Formation");
  return FillSlowly(EntriesOf(FORMATIONPLAY, SelectedFomationPlay));
}

Routine PlayEditor::LazyLoadPerssonelGroup(const std::vector<Data::OffencePerssonelGroup>& FormationList) {
  return FillSlowly(EntriesOf(PERSONNEL, FormationList));
}

Routine PlayEditor::LazyLoadVARIATION(const std::vector<Data::DefenceVariations>& CoveragesList) {
  return FillSlowly(EntriesOf(VARIATION, CoveragesList));
}

// Levels have no name of their own here. The name of the difficulty serves as both the text and
// the id, and LevelAt finds the level by the same name.
Routine PlayEditor::LazyLoadLEVELS(const std::vector<Data::Levels>& LevelsList) {
  std::vector<Entry> entries;
  for (const Data::Levels& level : LevelsList) {
    const std::string name(NameOf(level.Difficulty));
    entries.push_back({LEVELS, name, name});
  }
  return FillSlowly(std::move(entries));
}

Routine PlayEditor::LazyLoadCOVERAGES(const std::vector<Data::Coverage>& Coverages) {
  LogInfo("Next Index {}", NextIndexval);
  LogInfo("PreviousIndexval {}", PreviousIndexval);
  const int count = static_cast<int>(Coverages.size());
  // In the editor's own scene the window is widened to the whole list, so paging has an effect in
  // other scenes alone.
  if (Service<Scenes>().ActiveName() == kSceneName) {
    PreviousIndexval = 0;
    NextIndexval = count;
  }
  // Both ends are held to the count. With 120 coverages the window 100–150 shows 100–120, and
  // 150–200 gives an empty list instead of reading past the end.
  const auto at = [&](int index) { return Coverages.begin() + std::min(index, count); };
  return FillSlowly(EntriesOf(COVERAGES, std::span(at(PreviousIndexval), at(NextIndexval))));
}

// The entries are taken by value because the routine outlives the call that started it. It owns
// its copies, so the playbook can be sorted or edited between frames without disturbing the fill.
Routine PlayEditor::FillSlowly(std::vector<Entry> entries) {
  for (const Entry& entry : entries) {
    co_await EndOfFrame();
    AddItem(entry);
  }
}

void PlayEditor::AddItem(const Entry& entry) {
  Object& row = Instantiate(StringConstants::PLAYEDITOR_VERTICAL_LAYOUT_PREFAB_PATH, VerticalGroupParent);
  VerticalLayoutPrefabScript& item = *row.Get<VerticalLayoutPrefabScript>();
  item.Name->text = entry.text;
  item.ID = entry.id;
  item.Type = entry.type;
  // Formation plays and coverages can be deleted and copied, plays can be deleted, and other rows
  // have neither button. While pairing is on, both buttons are hidden for every type.
  const bool holds_players = entry.type == FORMATIONPLAY || entry.type == COVERAGES;
  row.FindBelow("DeleteButton")->SetActive(!isMatingOn && (holds_players || entry.type == PLAY));
  row.FindBelow("CopyButton")->SetActive(!isMatingOn && holds_players);
  // The author may have begun to search while the list was still filling.
  row.SetActive(Matches(entry.id, SearchField->text));
}

// Goes by the row's ID, which for a group can differ from the text shown. Rows are hidden and not
// removed, so a changed search can bring them back, and the collected numbers are positions among
// all the rows.
void PlayEditor::searchFunction(const std::string& inputText) {
  seachedItemIndexList.clear();
  for (int index = 0; index < VerticalGroupParent->ChildCount(); ++index) {
    Object& row = VerticalGroupParent->Child(index);
    row.SetActive(Matches(row.Get<VerticalLayoutPrefabScript>()->ID, inputText));
    if (row.IsActive()) seachedItemIndexList.push_back(index);
  }
}

}  // namespace tevra
