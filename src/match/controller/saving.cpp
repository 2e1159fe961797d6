/*
 * Turns the running match into a GameData record and back again. Both directions go through one
 * list of field pairs, while values that need converting are handled beside it. Saving first
 * settles a play that has ended but has not been reported, then lets ResumePoint adjust the
 * snapshot before it is committed. Loading copies the fields back, turns the scene if the teams
 * have changed sides, and then clears the field and opens the game cast. Success in either
 * direction marks the saved match as belonging to this one.
 */
#include "frame/save_manager.h"
#include "frame/venue.h"
#include "match/controller/common.h"
#include "match/rules/resume_point.h"

namespace tevra {
namespace {

/// Calls `pair` with each field that is saved and restored as it is, and with its key in the record.
void ForEachSavedField(auto& match, auto& record, auto pair) {
  // A line added here is both saved and restored, since the two callers differ only in the
  // direction in which `pair` assigns. The field and its key must therefore be assignable both
  // ways.
  pair(match.CurrentQuarter, record.CurrentQuarter);
  pair(match.CurrentDown, record.CurrentDown);
  pair(match.YardsToGoVal, record.YardsToGoVal);
  pair(match.YardvalOnFirstDown, record._YardvalOnFirstDown);
  pair(match.CurrentYardLine, record._currentYardLine);
  pair(match.YardsValueToBeCovered, record.YardsValueToBeCovered);
  pair(match.PlayerTeamScore, record.PlayerScore);
  pair(match.AI_TeamScore, record.AIScore);
  pair(match.CurrentGameState, record.CurentGameState);
  pair(match.isTouchDown, record.is_TouchDown);
  pair(match.CalculateKickoffReturn, record._CalculateKickoffReturn);
  pair(match.IsGoalKickAfterTouchDown, record._IsGoalKickAfterTouchDown);
  pair(match.IsGoingLeft, record._IsGoingLeft);
  pair(match.RemainingQuarterTime, record.RemainingQuarterTime);
  pair(match.PlayerTeamName, record.PlayerTeamName);
  pair(match.AI_TeamName, record.AITeamName);
  pair(match.NameOfStadium, record.NameOfStadium);
  pair(match._xLastValueOfball, record._xLastValueOfball);
  pair(match._ballHashPos, record._ballHashPos);
  // The clocks live outside the match, so loading writes straight into the shared clock object.
  pair(Clocks().totalTimeInSeconds, record.totalTimeInSeconds);
  pair(Clocks().matchCountdownTimer, record.matchCountdownTimer);
  pair(match.CurrentDriveString, record.CurrentDrives);
  pair(match.CurrentEvent, record.CurrentEvent);
  pair(match.TotalPassesThrowed, record.sTotalPassesThrowed);
  pair(match.TotalCorrect, record.sTotalCorrect);
  pair(match.TotalTouchDown, record.sTotalTouchDown);
  pair(match.TotalInterception, record.sTotalInterception);
}

}  // namespace

GameData GameController::Snapshot() const {
  GameData record;
  // A plain copy of the present state, even in the middle of a play. SaveData passes it through
  // ResumePoint to get a state from which the match can go on.
  ForEachSavedField(*this, record, [](const auto& field, auto& key) { key = field; });
  record.isPlayerHome = UserPlaysAtHome();
  record.CurrentGameDifficulty = static_cast<int>(ChosenLevel());
  // Each pair is split over two lists, and an entry belongs to the one at the same index in the
  // other list.
  for (const auto& [coverage, misses] : WrongAnsCoverage) {
    record.WrongAnsCoverageKey.push_back(coverage);
    record.WrongAnsCoverageValue.push_back(misses);
  }
  return record;
}

bool GameController::SaveData() {
  LogInfo("SaveData");
  // In a break the quarter has moved on, but what opens it has not happened yet.
  if (!SaveDataManager::_Inst || break_open_) return false;
  // ReportPlay moves the down, so it has to come before the snapshot; otherwise the record would
  // hold the new yard line with the old down.
  if (report_due_) {
    ReportPlay();
    OpenGameCast();
  }
  LogInfo("SaveData 2");
  // These conditions are passed beside the record because the list of saved fields does not carry
  // them.
  GameData record =
      ResumePoint(Snapshot(), {.live_play = IsPlayLive(),
                               .field_goal_in_the_air = Iskicking,
                               .field_goal_good = GoalChances,
                               .opponent_has_scored_or_driven = IsAiPlaying || IsAiTeamTouch,
                               .quarter_has_run_out = IsQuartarOver || isTimerOverWhileAIPlaying});
  // With the key that ties it to its season, if any, in one commit.
  if (!SaveDataManager::_Inst->SaveGame(record, Port<SeasonPort>().OnMatchSaved())) return false;
  // Set only after the commit has succeeded; a failed save leaves the ownership as it was.
  owns_saved_match_ = true;

  if (Season()) Season()->currWeek = 1;
  LogInfo("{}save data{}", YardsValueToBeCovered, CurrentYardLine);
  return true;
}

void GameController::LoadGameData() {
  // Without a record the match keeps the values it has, and only the log line at the end runs.
  if (ApplicationManager::instance && ApplicationManager::instance->SavedData) {
    const GameData& record = *ApplicationManager::instance->SavedData;
    owns_saved_match_ = true;
    ForEachSavedField(*this, record, [](auto& field, const auto& key) { field = key; });
    // A spot beyond either end is pulled back to the nearest permitted line, so the ball is never
    // placed outside that range.
    CurrentYardLine = std::clamp(CurrentYardLine, -kLastYardLine, kLastYardLine);
    GameModes::Instance().SelectedDiffcultyLevel =
        static_cast<EnumData::typesOfDifficulty>(record.CurrentGameDifficulty);
    // Stops at the shorter list: three keys with two values restore two pairs, and the third key
    // is dropped.
    for (size_t i = 0; i < std::min(record.WrongAnsCoverageKey.size(), record.WrongAnsCoverageValue.size());
         ++i) {
      WrongAnsCoverage.emplace_back(record.WrongAnsCoverageKey[i], record.WrongAnsCoverageValue[i]);
    }
    LogInfo("Loading data from database changing current down:-{}", CurrentDown);
    LogInfo("YardsValueToBeCovered:-{}", YardsValueToBeCovered);
    LogInfo("CurrentEvent{} {}load data{}", NameOf(CurrentEvent), YardsValueToBeCovered, CurrentYardLine);

    if (CurrentQuarter > kFinalQuarter) ShowOvertime();
    // The scene is laid out for IsGoingLeft, so only the other direction needs turning.
    if (!IsGoingLeft) SwitchSideAfterLoad();
    // Comes after the fields and the side are restored, because it draws the score bar, the ball
    // and the game cast from them.
    SetupData();
    // The break itself starts with the first update, once the teams' logos are known.
    if (IsBreakDue(record)) StopGameClock();
  }
  LogInfo("Current Yaard Line {}", CurrentYardLine);
}

void GameController::SwitchSideAfterLoad() {
  // The stadium turns about its upright axis and the flat pictures turn in their own plane. The
  // angles are absolute, so a second call does not turn anything back.
  if (CurrentSelectedStadium) CurrentSelectedStadium->SetLocalAngles({0, 180, 0});
  GameCastGround->SetLocalAngles({0, 0, 180});
  for (const Ref<Object>& picture : upright_on_ground) picture->SetLocalAngles({0, 0, 180});
  // The marks change direction with the ground, but a punt still has to rise.
  ArrowParent->SetLocalScale({1, -1, 1});
}

void GameController::SetupData() {
  WriteScoreBar();
  UpdateTimerVal();
  // Comes before the ball is placed, as it takes the ball out of any holder. It leaves isTouchDown
  // alone, so the test below still sees the restored value.
  ClearField();
  LogInfo("Is Touch Down in ShowGameCastScreen {}", isTouchDown);
  PauseClockIfPlayWasDead();
  if (!isTouchDown) PutBallOnItsSpot();
  // No snap of the user's is coming, so the play clock has nothing to count down to.
  if (IsPossessionOver()) Clocks().PausePlayClockTime();
  ListDrive(CurrentDriveString);
  AssignDatatoGamecastAterload();
  OpenGameCast();
}

void GameController::AssignDatatoGamecastAterload() {
  if (CurrentEvent == EventState::Punt) LogInfo("Punt Show");
  DrawSeriesLines();
  // Where the last play began is not kept, so its gain is not drawn again.
  ArrowParent->DestroyChildren();
}

}  // namespace tevra
