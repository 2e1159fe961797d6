// The developer's keys, and the sweeps that put all of the playbook on the field.
#include "match/game_controller.h"
#include "match/match_context.h"
#include "match/play_caller.h"

namespace tevra {
namespace {

constexpr float kSecondsPerPlay = 0.1f;
constexpr size_t kPlayersPerSide = 11;

}  // namespace

void PlayManger::Update() {
  if (!IsDeveloper() || DeveloperKeyPressed("Space")) return;
  if (Service<Input>().Pressed(PointerButton::Middle)) {
    ShowPlaySelectionScreen();
    CLearData();
  }
  if (DeveloperKeyPressed("A")) AutomatePlays();
  if (DeveloperKeyPressed("F1")) AutoMateCover();
}

void PlayManger::CLearData() { GameController::Instance->DestroyPlayer(); }

Routine PlayManger::AutoMatePlayClick() {
  // A copy, because opening a book in the picker sorts it.
  const std::vector<PlayBooksData::PlayBook> books = Playbook().playBooks;
  for (size_t book = AutoBooksIniIndex; book < books.size(); ++book) {
    for (size_t play = AutoPlaysIniIndex; play < books[book].plays.size(); ++play) {
      for (const PlayBooksData::PlayData& formation : books[book].plays[play].formationPlayData) {
        SelectedBook = books[book].Name;
        CurrentSelectedPlay = books[book].plays[play].Name;
        LogInfo("Automation Data  :--{}-----:Selected play:---{}--------------Formation Name ------------{}",
                SelectedBook, CurrentSelectedPlay, formation.Name);
        OnFormationPlayClick(formation.ID, formation.Name);
        co_await Seconds(kSecondsPerPlay);
        CLearData();
        // The players go at the end of the frame, and the next ones must not be counted among them.
        co_await NextFrame();
      }
    }
  }
}

Routine PlayManger::AutoMateCoverage() {
  for (size_t level = 0; level < Playbook().levels.size(); ++level) {
    const std::vector<PlayBooksData::Coverage>& coverages = Playbook().levels[level].coverages;
    LogInfo("{}--level  index{}", level, coverages.size());
    for (size_t i = 0; i < coverages.size(); ++i) {
      Port<FieldPort>().ResetMarkerParents();
      Spawn(coverages[i].playPlayerData);
      if (coverages[i].playPlayerData.size() != kPlayersPerSide) LogError("{}<<--Coverage list index", i);
      co_await EndOfFrame();
      CLearData();
    }
  }
}

}  // namespace tevra
