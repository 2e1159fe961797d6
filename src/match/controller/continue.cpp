// The game cast's Continue button.
#include "match/controller/common.h"
#include "match/menus/pause_menu.h"
#include "match/question/outcome_calculator.h"
#include "match/rules/continue_decision.h"

namespace tevra {

// Copies the match state into a plain value, so the decision can be made without changing the
// match. The end zone begins past kLastYardLine; a ball exactly on it is still in the field.
AfterThePlay GameController::Situation() const {
  return {.outcome = CurrentEvent,
          .down = CurrentDown,
          .yard_line = CurrentYardLine,
          .quarter = CurrentQuarter,
          .seconds_left = Clocks().SecondsLeft(),
          .ball_in_end_zone = CurrentYardLine > kLastYardLine,
          .touchdown_pending = isTouchDown,
          .opponent_scored = isInterCeptTouchDown,
          .extra_point_kicked = IsGoalKickAfterTouchDown,
          .field_goal_tried = CalculateKickoffReturn,
          .kick_good = GoalChances,
          .punt_offered = IsPuntShown,
          .field_goal_offered = IsFieldKickShow};
}

// Asks the same decision as the Continue button, so the play clock and the button agree on whether
// the drive is over. The opponent's drive always counts as over.
bool GameController::IsPossessionOver() const {
  return IsAiPlaying || EndsPossession(DecideNextStep(Situation()));
}

void GameController::OnGameCastScreenContinuePress() {
  // The screen is also up, with nothing to report, while the pause menu slides away.
  if (!IsGameCastShown) return;
  pause_menu->ResetPause();
  pause_menu->ClosePasueMenu();
  BallSnapped = false;
  TheField().UnparentBall();
  PositiveNegativeEventCalculator::Instance->IsTouchDown = false;
  if (IsAiPlaying) return EndOpponentDrive();

  // Decided before the game cast closes and ResetValues is raised, so it rests on the state the
  // play left behind.
  const NextStep step = DecideNextStep(Situation());
  if (CurrentEvent != EventState::Punt && CurrentEvent != EventState::KickoffReturn) {
    // For a hand-over the game cast is not closed here. After a punt or a kickoff return, neither
    // the closing nor the reset happens at this point.
    if (step != NextStep::HandOver) CloseGameCast();
    ResetValues.Raise();
  }
  if (CalculateKickoffReturn)
    LogInfo("{}", step == NextStep::KickOff ? "ShowKickOffReturn " : "ChangePossession ");
  switch (step) {
    case NextStep::Snap: return ReadyNextSnap();
    // The flag records that the choice was offered. Situation passes it on, so the next decision
    // can take it into account.
    case NextStep::OfferPunt: IsPuntShown = true; return ShowPuntChoice();
    case NextStep::OfferFieldGoal: IsFieldKickShow = true; return ShowFGKChoice();
    case NextStep::ExtraPoint: return ShowGoalKick();
    case NextStep::KickOff: return ShowKickOffReturn();
    case NextStep::HandOver: return ChangePossession();
    case NextStep::ReceiveKickOff:
      isInterCeptTouchDown = isTouchDown = IsAiTeamTouch = false;
      // Or the next Continue before a snap, as after a timeout, would hand the ball over for the
      // interception.
      CurrentEvent = EventState::Complete;
      return ReadyNextSnap();
  }
}

// A new snap withdraws earlier kick offers, so a later down can offer them again.
void GameController::ReadyNextSnap() {
  IsPuntShown = IsFieldKickShow = false;
  OnPlayerReadyToPlay();
}

// Only records the wish to skip and swaps the buttons; the drive itself is ended by the Continue
// press.
void GameController::OnGameCastScreenSkipButtonPress() {
  isAiNeedToSkip = true;
  GamecastSkipButton->SetActive(false);
  GameCastContinueButton->SetActive(true);
}

}  // namespace tevra
