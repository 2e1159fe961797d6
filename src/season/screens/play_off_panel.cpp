/*
 * Shows the other half of the bracket at one stage and draws its winners when they are first
 * needed. The names live in two lists on the season manager, one of the teams still in and one of
 * the first stage's captions, so all panels share them. The first stage fills the list of teams
 * anew; a later one halves it by a draw, unless its length shows that this has been done, and then
 * writes it to the slots.
 */
#include "season/screens/play_off_panel.h"

#include "season/rules/other_half.h"
#include "season/screens/team_badge.h"
#include "season/season_mode_manager.h"

namespace tevra {
namespace {

std::vector<std::string>& OtherHalf() { return SeasonModeManager::instance->playOffLeftTeams; }
std::vector<std::string>& OtherHalfLineUp() { return SeasonModeManager::instance->playOffLeftLineUp; }

// Rookie's sizes serve Collegiate too, so both levels need equal bracket sizes at each stage.
int HalfSize(int stage) { return BracketSize(SeasonLevel::Rookie, stage); }

}  // namespace

void PlayOffUIManager::OnEnable() {
  const bool collegiate = SeasonModeManager::Level() == SeasonLevel::Collegiate;
  for (const Ref<Text>& bowl : BowlNamesText) bowl->object().SetActive(collegiate);
}

void PlayOffUIManager::setPlayOffCompetitorName(int count, const std::string& oppName) {
  TeamBadge::ShowAt(*playOffNamesText.at(count), oppName);
}

void PlayOffUIManager::SetRightNamesOnRookieOrCollegiate(int /*playoffCount*/, int difficulty) {
  LogInfo(
      "<b><color=blue>Running SetRightNamesOnRookieOrCollegiate in PlayoffManager{} for cnt= {}</color></b>",
      object().name, playOffCount);
  const auto level = static_cast<SeasonLevel>(difficulty);
  if (playOffCount == kFirstStage && level == SeasonLevel::Rookie) setRookieOnLeftBracket();
  if (playOffCount == kFirstStage && level == SeasonLevel::Collegiate) setCollegiateOnLeftBracket();
  if (playOffCount == 2) setNamesOnSecondLeftBracket();
  if (playOffCount == 3) setNamesOnThirdLeftBracket();
  if (playOffCount == kFinalStage) setNamesOnFourthLeftBracket();
}

void PlayOffUIManager::OpenOtherHalf(SeasonLevel level) {
  // Winners are later drawn from these list names, not from the captions on show.
  OtherHalf() = OtherHalfTeams(level);
  // Shown again, at a restart or over an ending, the first stage keeps the order it was drawn in.
  if (!IsOtherHalfLineUp(level, OtherHalfLineUp())) {
    OtherHalfLineUp() = DrawOtherHalfLineUp(level, Engine::Current().random());
  }
  ShowOtherHalf(OtherHalfLineUp());
}

void PlayOffUIManager::setNamesOnSecondLeftBracket() {
  LogInfo("setNamesOnSecondLeftBracket PLoFFtmCnt={}", OtherHalf().size());
  if (!IsDrawn()) DrawWinners();
  SGsetNamesOnSecondLeftBracket();
}

void PlayOffUIManager::setNamesOnThirdLeftBracket() {
  if (!IsDrawn()) {
    LogInfo("<b><color=blue> setNamesOnThirdLeftBracket {} for cnt= {} playOffLeftTeamCnt=> {}</color></b>",
            object().name, playOffCount, OtherHalf().size());
    DrawWinners();
  }
  SGsetNamesOnThirdLeftBracket();
}

void PlayOffUIManager::setNamesOnFourthLeftBracket() {
  LogInfo("<b><color=blue>PlayOffLeft Teams Count={} setNamesOnFourthLeftBracket </color></b>",
          OtherHalf().size());
  if (!IsDrawn()) DrawWinners();
  SGsetNamesOnFourthLeftBracket();
}

// The list's length is the only sign of a draw, so a second visit to a stage draws nothing new.
bool PlayOffUIManager::IsDrawn() const { return std::ssize(OtherHalf()) == HalfSize(playOffCount); }

// Leaves one team of each pair, so 8 names become 4. A stage makes one draw at most, so the stages
// must be opened in turn.
void PlayOffUIManager::DrawWinners() {
  OtherHalf() = DrawOtherHalfWinners(OtherHalf(), Engine::Current().random());
}

void PlayOffUIManager::ShowSurvivors() { ShowOtherHalf(OtherHalf()); }

void PlayOffUIManager::ShowOtherHalf(const std::vector<std::string>& teams) {
  // The slots below this belong to the league's teams: with a half of 4, these names go to slots 4
  // to 7.
  int slot = HalfSize(playOffCount);
  for (const std::string& team : teams) setPlayOffCompetitorName(slot++, team);
}

}  // namespace tevra
