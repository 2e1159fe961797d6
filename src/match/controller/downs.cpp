// Down and distance, the spot of the ball, and touchdowns.
#include "frame/venue.h"
#include "match/controller/common.h"
#include "match/rules/kicks.h"
#include "match/rules/opponent_drive.h"

namespace tevra {

// Turns the end of a play into a new down, distance and ball spot, and scores touchdowns made in
// live play. OnTouchDown adds the points and raises report_due_; the next SetScoreBarValues spends
// that flag, so a play can cost a down once and further calls merely rewrite the bar.
// CurrentYardLine is on the user's scale: it is the ball's z, negative in the user's own half.
void GameController::SetScoreBarValues() {
  const bool costs_a_down = std::exchange(report_due_, false) && CostsADown(CurrentEvent, HasBallThrown);
  if (CurrentYardLine >= YardsValueToBeCovered) LogInfo("Cond 1");
  const Series series =
      AfterPlay({CurrentDown, YardvalOnFirstDown, YardsValueToBeCovered}, CurrentYardLine, costs_a_down);
  CurrentDown = series.down;
  YardvalOnFirstDown = series.start;
  YardsValueToBeCovered = series.marker;
  YardsToGoVal = series.marker - CurrentYardLine;
  LogInfo("{} {} {}", NameOf(CurrentEvent), *HasBallThrown, CurrentDown);
  WriteScoreBar();
}

void GameController::WriteScoreBar() {
  SetAiValToScoreBar(PlayerTeamScore, AI_TeamScore, CurrentYardLine, CurrentDown, CurrentQuarter,
                     YardsToGoVal);
}

// Val is a copy, so a 0 still reaches Ordinal as 0. The side effect is on the match: a CurrentDown
// still at 0 when the bar is written becomes 1.
std::string GameController::ModifyNumaricValuesToDisplay(int Val) {
  if (Val == 0) CurrentDown = 1;
  return Ordinal(Val);
}

int GameController::CurrentYardLineTemp(float yard_line) {
  return PaintedYardLine(static_cast<int>(yard_line));
}

void GameController::SetHashMarkValues(float leftMarkPos, float RightMarkPos) {
  LeftHashMarkLinePos = leftMarkPos;
  RightHashMarkLinePos = RightMarkPos;
}

void GameController::SetBallPos() {
  CurrentYardLine = OutOfOwnEndZone(CurrentYardLine);
  // After an incompletion the hash mark and x of the spot before are kept; otherwise the next play
  // would start from wherever the loose ball came down.
  if (CurrentEvent != EventState::Incomplete) {
    _ballHashPos = HashMarkFor(BallPosition().x);
    _xLastValueOfball = _ballHashPos == BallHashPos::LEFTHASHMARK    ? LeftHashMarkLinePos
                        : _ballHashPos == BallHashPos::RIGHTHASHMARK ? RightHashMarkLinePos
                                                                     : 0;
  }
  PutBallOnItsSpot();
}

void GameController::PutBallOnItsSpot() {
  TheField().SetBallPos({_xLastValueOfball, kSpottedBallHeight, CurrentYardLine});
}

void GameController::SetYardLines() {
  FieldYardLineParent->SetActive(true);
  FieldYardLineParent->Child(0).SetLocalPosition({0, 0, CurrentYardLine});
  // With the ball on 12 and 7 to go this line lies at 19, which is the series marker again.
  FieldYardLineParent->Child(1).SetLocalPosition({0, 0, CurrentYardLine + YardsToGoVal});
}

void GameController::OnTouchDown() {
  // Before the snap CurrentEvent is still the last play's, and the centre may nudge the ball over the line.
  if (!IncreaseTouchDownScore || !BallSnapped) return;
  // The clocks stop as soon as a snapped ball is over the line, before the catch is tested.
  Clocks().PausePlayClockTime();
  Clocks().PauseTime();
  // A pass over the goal line scores when it is caught.
  if (isTouchDown || !IsBallCaught) return;

  const float z = BallPosition().z;
  const bool intercepted =
      CurrentEvent == EventState::Intercept || CurrentEvent == EventState::TouchdownIntercept;
  if (z > kLastYardLine && CurrentEvent == EventState::Complete) {
    ScoreUserTouchdown();
  } else if (z < -kLastYardLine && intercepted) {
    ScoreInterceptionReturn();
  } else {
    return;
  }
  // Raised after the scoring methods, because ScoreInterceptionReturn reads report_due_ to see
  // whether the whistle came first.
  isTouchDown = report_due_ = true;
  // This outlasts isTouchDown, which the extra point clears, so a ball still lying over the line
  // is not scored twice.
  IncreaseTouchDownScore = false;
  TouchDownDone.Raise();
  Signal(RefereeSignal::TouchDown);
  RefreePopupText->text = "Touchdown";
  StartReferee();
  TheField().SetCameraAfterPlayerTacked();
}

void GameController::ScoreUserTouchdown() {
  PlayerTeamScore += kTouchdownPoints;
  HomeTeamScore->text = std::to_string(PlayerTeamScore);
  ++TotalTouchDown;
  CurrentGameState = kUserTouchdown;
  CurrentYardLine = kGoalLine;
  Port<SoundPort>().PlayTouchDown(UserPlaysAtHome());
}

void GameController::ScoreInterceptionReturn() {
  AI_TeamScore += kOpponentTouchdownPoints;
  AwayTeamScore->text = std::to_string(AI_TeamScore);
  // A play that was whistled dead in the same frame has counted it.
  if (!report_due_) ++TotalInterception;
  IsAiTeamTouch = isInterCeptTouchDown = true;
  CurrentYardLine = kBackedUpYardLine;
}

std::string GameController::AiTouchDownCalulationAfterIntercept() {
  constexpr int kTouchdownRows = 4;
  std::vector<DriveRow>& rows = DriveRowsFor(ClassReferencesData::instance->ComputerSimulationEvents(),
                                             CurrentQuarter, PlayerTeamScore > AI_TeamScore);
  // The reference changes the row in place, so the touchdown stays in the rows that DriveRowsFor
  // gave out.
  rows.at(RandomInt(0, kTouchdownRows)).Event = EnumData::typeOfAiEvents::TouchDown;
  // Negative because the user receives the kick-off that follows, in the user's own half.
  CurrentYardLine = -kKickOffTouchbackYardLine;
  return KickOffToUserLine(PlayerTeamName);
}

}  // namespace tevra
