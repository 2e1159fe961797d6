/*
 * Fills the play picker, which leads from the books to the plays of one book and on to the
 * formations of one play. OpenBook stores SelectedBook and OnPlaysClick stores
 * CurrentSelectedPlay, and each step relies on the names stored before it. Plays and formations
 * share one list, which is emptied before it is filled again. Each item carries the table's name
 * as its ID, and a tap passes that back for the next lookup.
 */
#include "frame/template_paths.h"
#include "match/calling/play_item.h"
#include "match/calling/play_labels.h"
#include "match/game_controller.h"
#include "match/match_context.h"
#include "match/play_caller.h"
#include "platform/text/strings.h"

namespace tevra {
namespace {

using PlayEditorEnums::PrefabTypeEnums;

// The key is stored in SelectedBook and used to find the book; the heading is only shown.
struct BookNames {
  const char* key;
  const char* heading;
};
// Indexed by the value of typeOfPlays. OpenBook uses the same position in the playbook table, so
// the enum, this array and the table must keep one order.
constexpr std::array<BookNames, 4> kBooks{{{PlayEditorStrings::THREESTEP, StringConstants::ThreeStepPlay},
                                           {PlayEditorStrings::FIVESTEP, StringConstants::FiveStepPlay},
                                           {PlayEditorStrings::SEVENSTEP, StringConstants::SevenStepPlay},
                                           {PlayEditorStrings::PLAYACTION, StringConstants::PlayActionPlay}}};
constexpr char kMissingDiagram[] = "MissingImageData/NoImageAvailable";
/// From here on the first-down line would lie in the end zone.
constexpr int kGoalToGoYardLine = 41;

// The ID is what a tap looks up, and the label is only what the user reads; the two may differ.
// The returned item lives on the new object in the list.
PlayPrefabScirpt& AddItem(Object& list, PrefabTypeEnums type, const std::string& id,
                          const std::string& label) {
  Object& object = Instantiate(StringConstants::GAMEPLAY_PLAY_PREFAB_PATH, list);
  PlayPrefabScirpt& item = *object.Get<PlayPrefabScirpt>();
  item.Type = type;
  item.ID = id;
  item.Name->text = label;
  return item;
}

}  // namespace

void PlayManger::ShowPlaySelectionScreen() {
  GameController::Instance->EndZoneLeft->SetActive(true);
  GameController::Instance->EndZoneRight->SetActive(true);
  PlaySelectionPanel->SetActive(true);
  OnCloseButtonClick();
}

// Closing goes back to the books and their general title; the panel itself stays open.
void PlayManger::OnCloseButtonClick() {
  ShowList(false);
  OnPlaySelectionPanelChange(StringConstants::PassPlay, false);
}

void PlayManger::ShowList(bool shown) {
  // A list is built afresh each time it is shown, and out of sight its diagrams need no memory.
  if (!shown) ResetPlayLayout();
  ScrollViewBooks->SetActive(!shown);
  ScrollViewPlays->SetActive(shown);
  // Both lists share the scroll view, so without this a new list would open where the last one was
  // left.
  ScrollViewPlays->Get<ScrollView>()->position = 0;
}

void PlayManger::OnPlaySelectionPanelChange(const std::string& text, bool isShowClose) {
  playSelectHead_Text->text = text;
  playSelectCloseButton->SetActive(isShowClose);
}

void PlayManger::OpenBook(EnumData::typeOfPlays book) {
  const size_t position = static_cast<size_t>(book);
  GameController::Instance->PlaySelectionSound(true);
  ResetPlayLayout();
  SelectedBook = kBooks.at(position).key;
  std::vector<PlayBooksData::Play>& plays = Playbook().playBooks.at(position).plays;
  // Sorts the shared table itself, not a copy, so the positions that later lookups return follow
  // this order. Plays with equal names keep their relative order.
  std::ranges::stable_sort(plays, {}, &PlayBooksData::Play::Name);
  PlayListProcessing(plays);
  // Comes after the list is filled. Showing does not empty the list, whereas hiding does.
  ShowList(true);
  OnPlaySelectionPanelChange(kBooks[position].heading, true);
  GameController::Instance->CurrentPlay = book;
}

void PlayManger::PlayListProcessing(const std::vector<PlayBooksData::Play>& PlayList) {
  const bool on_left_hash = GameController::Instance->_ballHashPos == BallHashPos::LEFTHASHMARK;
  for (const PlayBooksData::Play& play : PlayList) {
    // The same concept, run to the other side.
    const std::string label = on_left_hash && play.Name == "LOU" ? "RAY" : play.Name;
    // The ID stays "LOU" even when the label reads "RAY", because the tables know the play by its
    // own name.
    Image& thumbnail = *AddItem(*PlaysParent, PrefabTypeEnums::PLAY, play.Name, label).thumbnail;
    thumbnail.SetPicture(DiagramOf(play));
    // A play whose thumbnail has no texture is listed by name alone.
    thumbnail.object().SetActive(thumbnail.texture != nullptr);
  }
}

void PlayManger::OnPlaysClick(const std::string& PlayName) {
  GameController& match = *GameController::Instance;
  ResetPlayLayout();
  match.CurrentYardLine >= kGoalToGoYardLine ? match.FieldYardLineParent->SetActive(false)
                                             : match.SetYardLines();
  CurrentSelectedPlay = PlayName;
  // Stops for a name that the open book does not hold, so the at calls below never receive -1 as
  // an index.
  if (!OpenPlay()) return;

  const auto& formations = ClassReferencesData::instance->playBooksData_plays()
                               .playBooks.at(GetIndexInPlayBookList(SelectedBook))
                               .plays.at(GetIndexInPlayList(PlayName))
                               .formationPlayData;
  // Labels of the play opened before would otherwise count as duplicates and hide formations of
  // this one.
  InstentiatedPlays.clear();
  ShowList(true);
  OnPlaySelectionPanelChange(PlayName, true);
  for (int i = 0; i < std::ssize(formations); ++i) {
    const int diagram = ModifyFormationPlay(formations[i].Name, i);
    // Formations with "LT" in their name are left out of the list, but i still counts them,
    // because ModifyFormationPlay expects the position among all formations.
    if (Contains(formations[i].Name, "LT")) continue;
    if (diagram < 0) return;
    ListFormation(formations[i], formations[i].hashDats.at(diagram));
  }
}

// Lists a formation once per label: the first one with a given label is shown and later ones are
// dropped. An empty label skips that test, so each unlabelled formation appears, under its own
// name and with the placeholder picture.
void PlayManger::ListFormation(const PlayBooksData::PlayData& formation,
                               const PlayBooksData::HashData& diagram) {
  const std::string label = diagram.PlayDisplayName();
  if (label.empty()) {
    LogInfo("else part");
  } else if (std::ranges::count(InstentiatedPlays, label) > 0) {
    LogInfo("1{}", label);
    LogInfo("Hide true");
    return;
  }
  InstentiatedPlays.push_back(label);
  PlayPrefabScirpt& item = AddItem(*PlaysParent, PrefabTypeEnums::FORMATIONPLAY, formation.Name,
                                   label.empty() ? formation.Name : label);
  item.HasUnderCenter = formation.HasUnderCenter;
  item.PlayImageBack->SetActive(true);
  item.PlayImage->SetPicture(label.empty() ? kMissingDiagram : diagram.PlayImage);
}

}  // namespace tevra
