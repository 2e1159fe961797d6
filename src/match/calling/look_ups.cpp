/*
 * Finds books, plays, formations, diagrams and coverages by name in the playbook tables and
 * returns their positions, negative when there is no match. SelectedBook and CurrentSelectedPlay
 * are the shared state: OpenPlay resolves the play inside the book, and the formation lookups
 * search inside that play, so both names must be set first. The coverage lookups take a level's
 * position and do not depend on the selection.
 */
#include "match/game_controller.h"
#include "match/match_context.h"
#include "match/play_caller.h"

namespace tevra {

// Hands out the shared tables by reference. OpenBook sorts plays in place through it, so a play's
// position found earlier may no longer fit; keep names rather than positions.
PlayBooksData& PlayManger::Playbook() { return ClassReferencesData::instance->playBooksData(); }

const PlayBooksData::Play* PlayManger::OpenPlay() const {
  const int play = GetIndexInPlayList(CurrentSelectedPlay);
  // The book's index needs no check of its own: a play is found only if its book was found first.
  return play < 0 ? nullptr : &Playbook().playBooks[GetIndexInPlayBookList(SelectedBook)].plays[play];
}

int PlayManger::GetIndexInPlayBookList(const std::string& book) {
  return IndexOfName(Playbook().playBooks, &PlayBooksData::PlayBook::Name, book);
}

int PlayManger::GetIndexInPlayList(const std::string& play) const {
  const int book = GetIndexInPlayBookList(SelectedBook);
  return book < 0 ? -1 : IndexOfName(Playbook().playBooks[book].plays, &PlayBooksData::Play::Name, play);
}

int PlayManger::GetIndexInFormationPlayList(const std::string& formation_play) const {
  const PlayBooksData::Play* play = OpenPlay();
  return play ? IndexOfName(play->formationPlayData, &PlayBooksData::PlayData::Name, formation_play) : -1;
}

int PlayManger::GetIndexInFomationHashData(const std::vector<PlayBooksData::HashData>& hashes,
                                           const std::string& side) {
  return IndexOfName(
      hashes, [](const auto& hash) { return NameOf(hash.HashSide); }, side);
}

// Returns the position of the diagram that suits the ball, not of the formation. The name is
// ignored. An index past the end or no open play gives -1, but a negative index is not tested, so
// callers must pass zero or more.
int PlayManger::ModifyFormationPlay(const std::string& /*_playName*/, int _index) const {
  const PlayBooksData::Play* play = OpenPlay();
  if (!play || _index >= std::ssize(play->formationPlayData)) return -1;
  return DiagramForBall(play->formationPlayData[_index]);
}

int PlayManger::DiagramForBall(const PlayBooksData::PlayData& formation) {
  const BallHashPos hash = GameController::Instance->_ballHashPos;
  // A ball in the middle uses the left hash diagram, so MIDDLE is never looked up by its own name.
  return GetIndexInFomationHashData(formation.hashDats,
                                    NameOf(hash == BallHashPos::MIDDLE ? BallHashPos::LEFTHASHMARK : hash));
}

// The first formation stands for the whole play. Without formations, or without a diagram for the
// ball's position, the result is an empty string.
std::string PlayManger::DiagramOf(const PlayBooksData::Play& play) {
  const int diagram = play.formationPlayData.empty() ? -1 : DiagramForBall(play.formationPlayData.front());
  return diagram < 0 ? "" : play.formationPlayData.front().hashDats[diagram].PlayImage;
}

int PlayManger::GetLevelsIndexInPlaySelection(const std::string& level) {
  return IndexOfName(
      MatchTables().playSelectionData, [](const auto& table) { return NameOf(table.level); }, level);
}

int PlayManger::GetIndexInCoverageForPlaysList(const std::string& id) {
  return IndexOfName(Playbook().coveragesForPlays, &PlayBooksData::CoveragesForPlay::ID, id);
}

int PlayManger::GetIndexInCoverages(const std::string& coverage, int levelIndex) {
  return IndexOfName(Playbook().levels.at(levelIndex).coverages, &PlayBooksData::Coverage::Name, coverage);
}

int PlayManger::SelectCoverageFromMainList(const std::string& SelectedCoverFromLogic, int levelIndex) {
  // Gives the same result as GetIndexInCoverages, but logs each coverage name as the search reads
  // it.
  const auto logged_name = [&](const PlayBooksData::Coverage& coverage) {
    LogInfo("SelectedCoverFromLogic =---{}----{}", SelectedCoverFromLogic, coverage.Name);
    return coverage.Name;
  };
  return IndexOfName(Playbook().levels.at(levelIndex).coverages, logged_name, SelectedCoverFromLogic);
}

}  // namespace tevra
