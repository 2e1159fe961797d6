// The report between plays.
#include "match/controller/common.h"
#include "match/menus/pause_menu.h"
#include "match/rules/play_report.h"

namespace tevra {
namespace {

// Reports the play that has just ended and lists the drive so far. StartGameCast runs a routine
// that waits, lets ReportPlay settle the ball's spot, the text lines and the score bar in that
// order, and then opens the panel, or starts the break if the quarter is over. report_due_ marks a
// play that is not yet reported, so calling ReportPlay again can at most redraw. Each side has its
// own drive list and figures, and IsAiPlaying chooses between them.
constexpr char kSummaryHeading[] = "LAST PLAY \n";

// The gain is the difference of two yard lines on one side's scale: from -20 to -13 is 7, and a
// loss is negative. The spot is copied from the text now on the score bar, so this has to run
// before the bar is rewritten.
ReportedPlay LastPlayOf(const GameController& match) {
  const bool opponent = match.IsAiPlaying;
  const std::string& team = opponent ? match.AI_TeamName : match.PlayerTeamName;
  return {.outcome = opponent ? match.AI_currentEvent : match.CurrentEvent,
          .down = opponent ? match.AI_CurrentDown : match.CurrentDown,
          .yards_to_go = opponent ? match.AI_YardsValueToBeCovered : match.YardsToGoVal,
          .gain = opponent ? match.AI_CurrentYardLine - match.AI_previousYardLine
                           : match.CurrentYardLine - match.previousYardLine,
          .team = team,
          .abbreviation = GameController::EditTeamNames(team),
          .other_team = match.AI_TeamName,
          .score = opponent ? match.AI_TeamScore : match.PlayerTeamScore,
          .by_opponent = opponent,
          .touchdown = opponent ? match.isAiTouchDown : match.isTouchDown,
          .personal_foul = match.PersonalFoul,
          .kick_good = match.GoalChances,
          .punt_length = match.RandomPuntYardVal,
          .ball_on = match.BallOn->text};
}

bool BelongsInDrive(const GameController& match, const std::string& line) {
  using enum EventState;
  const EventState outcome = match.CurrentEvent;
  if (!GameController::HasBallThrown && outcome != Sack && outcome != Punt && outcome != TimeOut)
    return false;
  // A line is refused if it equals the last one; the same text may come again after a different
  // line.
  return !line.empty() && (match.CurrentDriveString.empty() || match.CurrentDriveString.back() != line);
}

}  // namespace

bool RestartsPlayClock(EventState outcome) {
  using enum EventState;
  constexpr std::array kWaiting{Fumble,  Incomplete,    Intercept,    Personalfoul, TouchdownIntercept,
                                Holding, KickFieldGoal, KickoffReturn};
  // An outcome that is not listed restarts the clock, and so will one added to the enum later.
  return std::ranges::count(kWaiting, outcome) == 0;
}

void GameController::StartGameCast(float wait_seconds) {
  // A report still waiting is dropped, so that two routines do not open the panel one after the
  // other.
  game_cast_.Stop();
  game_cast_ = Start(ShowGameCastScreen(wait_seconds));
}

Routine GameController::ShowGameCastScreen(float WaitSeconds) {
  hideShowHelmet(false);
  co_await Seconds(WaitSeconds);
  ReportPlay();
  PauseClockIfPlayWasDead();
  GameTimer->text = std::to_string(Clocks().totalPlayClockTime);
  // A touchdown holds the break back until the extra point has been kicked. CalculateQuarterData
  // is called directly, since MayStartBreak refuses while game_cast_ is running, and this routine
  // is game_cast_.
  if (IsQuartarOver && !isTouchDown) {
    CalculateQuarterData();
    co_return;
  }
  if (RestartsPlayClock(CurrentEvent)) StartPlayClockTimer();
  OpenGameCast();
}

void GameController::ReportPlay() {
  ClearField();
  if (!report_due_) {
    if (!GameCastScreen->IsActive()) RedrawGameCast();
    return;
  }
  if (!isTouchDown) SetBallPos();
  // The lines tell the down and distance that the play was run on, so they come before the score bar.
  DataAssigningInGameCast();
  if (IsGoalKickAfterTouchDown || CurrentEvent == EventState::KickoffReturn) CurrentDown = 0;
  SetScoreBarValues();
}

void GameController::DataAssigningInGameCast() {
  DrawSeriesLines();
  DrawLastPlayMark();
  // Taken before isAiTouchDown is cleared and before a kick-off moves the yard line to the
  // touchback, because the report tells the play as it ended.
  const ReportedPlay play = LastPlayOf(*this);
  const PlayReport report = Describe(play);
  isAiTouchDown = false;
  if (play.outcome == EventState::KickoffReturn) {
    HideSeriesLines();
    CurrentYardLine = kKickOffTouchbackYardLine;
  }

  if (IsAiPlaying) {
    CurrentDriveString_AI.push_back(report.line);
  } else if (BelongsInDrive(*this, report.line)) {
    CurrentDriveString.push_back(report.line);
  }
  if (isInterCeptTouchDown) {
    // The return ends the user's drive, so these three lines replace the list. The last call also
    // moves CurrentYardLine, which is why the ball is spotted again.
    CurrentDriveString = {InterceptionLine(play.down), TouchdownLine(AI_TeamName, AI_TeamScore),
                          AiTouchDownCalulationAfterIntercept()};
    SetBallPos();
  }
  ListDrive(IsAiPlaying ? CurrentDriveString_AI : CurrentDriveString);
  GamecastBottomText->text = kSummaryHeading + report.summary;

  if (!isTouchDown) return;
  LogInfo("down reseting to 1 in gamecast data asssign function");
  CurrentDown = 0;
  // This call spends report_due_, so the one that follows in ReportPlay takes no down.
  SetScoreBarValues();
}

void GameController::AssignAiDatainGameCast() {
  RedrawGameCast();
  OpenGameCast();
}

void GameController::RedrawGameCast() {
  ListDrive(IsAiPlaying ? CurrentDriveString_AI : CurrentDriveString);
  // For an empty drive of the user's the series lines can come back below; what stays cleared is
  // the mark of the last play.
  if (IsAiPlaying || CurrentDriveString.empty()) HideSeriesLines();
  if (!IsAiPlaying && CurrentDriveString.empty()) GamecastBottomText->text = kSummaryHeading;
  if (!IsAiPlaying && CurrentEvent != EventState::KickoffReturn) DrawSeriesLines();
}

void GameController::ListDrive(const std::vector<std::string>& lines) {
  drive_heading->text = "Current drive: " + (IsAiPlaying ? AI_TeamName : PlayerTeamName);
  CurrentDriveContainer->DestroyChildren();
  // Newest first: lines A, B and C are created as C, B, A.
  for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
    Instantiate(DrivePrefab, CurrentDriveContainer).GetBelow<Text>()->text = *line;
  }
  CurrentDriveContainer->GetAbove<ScrollView>()->position = 0;
}

void GameController::OpenGameCast() {
  GameCastScreen->SetActive(true);
  IsGameCastShown = true;
}

void GameController::CloseGameCast() {
  pause_menu->ResetPause();
  pause_menu->ClosePasueMenu();
  GameCastScreen->SetActive(false);
  IsGameCastShown = false;
}

}  // namespace tevra
