// From the tap on a formation to both teams standing.
#include "match/game_controller.h"
#include "match/match_context.h"
#include "match/play_caller.h"
#include "match/question/coverage_question.h"
#include "match/rules/series.h"
#include "platform/text/strings.h"

namespace tevra {

// Turns the tapped formation into two teams on the field. It returns false before anything is
// spawned or hidden when the formation, coverage or question is missing, so the picker stays open.
// SelectedBook and CurrentSelectedPlay must already name the open play.
bool PlayManger::OnFormationPlayClick(const std::string& Name, const std::string& DisplayName) {
  // Both names are stored before a coverage is chosen, because Call reads them when the coverage
  // is matched to the play.
  CurrentSelectedFormationPlay = Name;
  PlayDisplayName = DisplayName;
  const int formation = GetIndexInFormationPlayList(Name);
  const int level = DevModeOn ? DevLevel : static_cast<int>(ChosenLevel());
  const int chosen = formation < 0 ? -1 : SelectCoverageForPlay(level);
  if (chosen < 0) {
    LogError("The tables have no coverage or no question for {}", Name);
    return false;
  }
  const PlayBooksData::Coverage& coverage = Playbook().levels.at(level).coverages.at(chosen);
  SelectedCoverName = coverage.Name;
  LogInfo("Selected Cover name{}", SelectedCoverName);

  Port<FieldPort>().ResetMarkerParents();
  Spawn(coverage.playPlayerData);
  Spawn(OpenPlay()->formationPlayData[formation].playPlayerData);
  PlaySelectionPanel->SetActive(false);
  ScrollViewPlays->SetActive(false);
  ResetPlayLayout();
  // Uses the parameter and not PlayDisplayName, from which SelectCoverageForPlay may have removed
  // the spaces that the " LT" test needs. It must follow the spawning, since it moves players who
  // already stand on the field.
  FlipCalCulation(DisplayName);
  Port<FieldPort>().AlignTeams();
  GameController::Instance->OnPlayStart();
  return true;
}

void PlayManger::Spawn(const std::vector<PlayBooksData::PlayPlayerData>& players) {
  for (const auto& player : players) Port<FieldPort>().InstantiatePlayerOnField(player);
}

bool PlayManger::isEndZone() { return IsRedZone(GameController::Instance->CurrentYardLine); }

// The index means different things in the two cases: a down and distance condition in the open
// field, a yard line band in the red zone. Callers must check isEndZone as well, to use it on the
// matching table.
int PlayManger::PlayConditionIndex() {
  const GameController& match = *GameController::Instance;
  if (!isEndZone()) return DownAndDistanceCondition(match.CurrentDown, match.YardsToGoVal);
  if (match.CurrentYardLine > kGoalLine) LogError("Out of ground");
  return RedZoneBand(match.CurrentYardLine);
}

CalledPlay PlayManger::Call() const {
  return {SelectedBook, CurrentSelectedPlay, CurrentSelectedFormationPlay, PlayDisplayName,
          GameController::Instance->_ballHashPos};
}

// In the red zone the condition alone decides, and the called play is not looked at. Elsewhere the
// play must also match an entry, and the result can be null. The pointer leads into the match
// tables, so the caller does not own it.
const WeightedFamilies* PlayManger::FamiliesFor(int level) const {
  const GameVariableData::PlaySelectionAlgo& table = MatchTables().playSelectionData.at(level);
  const int condition = PlayConditionIndex();
  if (isEndZone()) return &table.ConditionPlayEndZoneAlgo.at(condition).coverDataForPlayAlgo;

  LogInfo("LevelIndex {}", level);
  LogInfo("SelectedCoveragePlayerData {}", MatchTables().playSelectionData.size());
  LogInfo("{}yard condition{}", DevModeOn ? "True" : "False", condition);
  const auto& entries = table.ConditionPlayAlgo.at(DevModeOn ? DevMentConDINdex : condition);
  const WeightedFamilies* families = FamiliesAgainst(entries, Call());
  // This loop only logs. FamiliesAgainst returns the families without their entry, so the entry is
  // found again by comparing addresses.
  for (const auto& entry : entries.PlayAlgoCoverageData) {
    if (&entry.coverDataForPlayAlgo != families) continue;
    LogInfo("{}PlayAlgoCoverageAlgo[CurrentPlayIndexInPlayAlgoCoverageData].   {}", DevMentConDINdex,
            entry.PlayNames);
  }
  return families;
}

// Draws a coverage family by weight, queues its question, then picks one of the level's coverages
// that fit the family and the called play. A result of -1 means there is no family, no question or
// no coverage, and the tap is refused.
int PlayManger::SelectCoverageForPlay(int level) {
  const WeightedFamilies* families = FamiliesFor(level);
  // The upper bound is exclusive, as the index draw below relies on too, so this gives 0 to 99.
  const std::string* family = families ? FamilyForDraw(*families, RandomInt(0, 100)) : nullptr;
  if (!family || !QuestionAnswerManager::Instance->AddDataToNextQuestion(*family, *families)) return -1;
  QuesCoverName = *family;
  // Must come before Call below, so that candidates are matched against the name without spaces,
  // for example "RAYLT" for "RAY LT".
  if (!isEndZone()) PlayDisplayName = Without(PlayDisplayName, " ");

  const std::vector<int> candidates =
      CandidateCoverages(Playbook().levels.at(level).coverages, *family, Call(), isEndZone());
  const int chosen = candidates.empty() ? -1 : candidates[RandomInt(0, static_cast<int>(candidates.size()))];
  if (!isEndZone()) LogInfo("FinalMainSelectedCoverageIndex {}", chosen);
  return chosen >= 0 ? chosen : RandomCoverage(level, *families);
}

// The fallback when no coverage fits: it takes any coverage of the level, then queues a new
// question so that the answer agrees with what is on the field. A coverage that belongs to no
// known family keeps the family drawn before.
int PlayManger::RandomCoverage(int level, const WeightedFamilies& families) {
  const std::vector<PlayBooksData::Coverage>& coverages = Playbook().levels.at(level).coverages;
  if (coverages.empty()) return -1;
  const int chosen = RandomInt(0, static_cast<int>(coverages.size()));
  const std::vector<std::string>& all_families = MatchTables().AllCoverageList;
  const int family = FamilyOfCoverage(all_families, coverages[chosen].Name);
  if (!isEndZone()) LogInfo("index_Temp{}", family);
  LogError("Hello Guys Random Cover is Selected , Please Report Screenshot of data below to Developers");
  if (!isEndZone()) LogError("According to algo selected Cover is:-{}", QuesCoverName);
  LogError("Play Name:-{}", CurrentSelectedFormationPlay);
  if (!isEndZone()) LogError("Random selected Cover from Dorran's Cover list:-{}", coverages[chosen].Name);

  // The question asks for what the user will see, and the defence lines up as that family does, in the red
  // zone too.
  const std::string answer = family < 0 ? QuesCoverName : all_families[family];
  // QuesCoverName changes only after the question has been accepted, so a refusal leaves the
  // earlier family in place.
  if (!QuestionAnswerManager::Instance->AddDataToNextQuestion(answer, families)) return -1;
  QuesCoverName = answer;
  return chosen;
}

void PlayManger::FlipCalCulation(const std::string& displayName) {
  // The leading space matters: "RAY LT" is flipped, while a name that merely contains the letters,
  // such as "BOLT", is not.
  if (Contains(displayName, " LT")) FlipPlayFormation();
}

// Mirrors the offence across the line through the centre's x. With the centre at 2, a player at 5
// moves to -1, and the centre stays where it is. Height and depth do not change.
void PlayManger::FlipPlayFormation() {
  const Object& centre = *Port<FieldPort>().Center();
  const Object& markers = *Port<FieldPort>().OffenceMarkerParent();
  const float axis = centre.Position().x;
  const auto move = [](Object& object, float x) {
    object.SetPosition({x, object.Position().y, object.Position().z});
  };
  for (Object* player : centre.Parent()->Children()) {
    const float mirrored = 2 * axis - player->Position().x;
    move(*player, mirrored);
    // The marker is found by the player's position among its siblings, so markers must be kept in
    // the same order as players. Both get the value worked out before the move; computing it again
    // afterwards would give the old x.
    move(markers.Child(player->SiblingIndex()), mirrored);
  }
}

}  // namespace tevra
