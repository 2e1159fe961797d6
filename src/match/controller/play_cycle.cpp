// One play, from the picker to the whistle.
#include "match/controller/common.h"
#include "match/menus/pause_menu.h"
#include "match/play_caller.h"
#include "match/question/answer_clock.h"
#include "match/question/coverage_question.h"
#include "match/question/outcome_calculator.h"

namespace tevra {
namespace {

constexpr float kLineUpSeconds = 1;
// Used only when no referee is due. After a penalty, ShowRefEvent opens the game cast itself once
// the pop-up has gone.
constexpr float kGameCastAfterPlay = 3;

bool IsInterception(EventState outcome) {
  return outcome == EventState::Intercept || outcome == EventState::TouchdownIntercept;
}

}  // namespace

// Counts a parent as empty when it has no children or when all of them are already doomed, so a
// team that DestroyPlayer has just given up does not block the next play.
bool GameController::HasPlayers() const {
  return !std::ranges::all_of(OffencePlayerParent->Children(), &Object::IsDoomed);
}

bool GameController::IsPlayLive() const { return IsGamePlaying && BallSnapped && !report_due_; }

void GameController::OnPlayerReadyToPlay() {
  // While a team still stands on the field a repeated call changes nothing, so previousYardLine
  // and the state of the running play survive it.
  if (HasPlayers()) return;
  TheField().SetScreenCamera();
  CurrentGameState = kUserOffence;
  IncreaseTouchDownScore = true;
  PlayManger::Instance->ShowPlaySelectionScreen();
  // Kept before the play moves CurrentYardLine, as the line from which this play began.
  previousYardLine = CurrentYardLine;
  IsBallCaught = false;
}

void GameController::OnPlayStart() {
  IsGamePlaying = true;
  TheField().ClearBallSnaped();
  HasBallThrown = false;
  // Arms the penalty again. AdditionalNegativeEvent sets the flag, and it then holds for the rest
  // of the play.
  penalty_applied_ = false;
  OffencePlayerParent->SetActive(true);
  DefencePlayerParent->SetActive(true);
  // A timeout lasts until the next play, which starts both clocks again itself.
  timeout_.Stop();
  StartPlayClockTimer();
  // A countdown left over from an earlier line-up would raise PlayStartEvent a second time.
  play_start_.Stop();
  play_start_ = Start(WaitForSeconds(kLineUpSeconds));
}

// The game clock and the timeout buttons come back only when the line-up is over. DestroyPlayer
// stops this routine, so a play that is cleared within the wait never raises the event.
Routine GameController::WaitForSeconds(float WaitSeconds) {
  co_await Seconds(WaitSeconds);
  PlayStartEvent.Raise();
  Clocks().ResumeTime();
  EnableTimeoutButtons(true);
}

void GameController::SetSwipeUpMessage(bool SetTo) {
  // Taking the prompt away pauses the play clock too, whether or not the prompt was on the screen.
  if (!SetTo) Clocks().PausePlayClockTime();
  // A request to show the prompt is honoured only between the line-up and the snap; at other times
  // it hides the prompt.
  SwipeUpMessage->SetActive(SetTo && IsGamePlaying && !BallSnapped);
}

void GameController::SnapBall() {
  // The swipe is read whatever is on the screen.
  if (!IsGamePlaying || pause_menu->IsPauseOpen) return;
  if (CStateMachine) {
    // The exchange empties the field as it hands the driver over, so a second swipe finds null and
    // cannot drop the ball twice.
    TheField().PlayBallDropAnimation(*std::exchange(CStateMachine, nullptr));
    BallSnapped = true;
    SetSwipeUpMessage(false);
  } else {
    LogWarning("Is Empty C");
  }
  if (!QBStateMachine) {
    LogWarning("Is Empty QB");
  } else if (BallSnapped) {
    // Reached only once the ball is snapped. If the centre's driver was missing, the quarterback's
    // driver stays in place for a later swipe.
    TheField().PlayCatchPoseAnimation(*std::exchange(QBStateMachine, nullptr));
  }
}

void GameController::PauseGame() {
  if (!IsGamePlaying) return;
  QuestionAnswerManager::Instance->DispalyQuestion();
  PlayPause(true);
  LogicTimerManagement::Instance->ResetValues();
  GamePaused.Raise();
}

// With OffQuestionAnsModule set, the panel, the players and both flags are left alone, yet
// PauseGame and ResumeGame still raise their events.
void GameController::PlayPause(bool SetTo) {
  if (OffQuestionAnsModule) return;
  QuesAnsPanel->SetActive(SetTo);
  for (const Ref<Object>& team : {OffencePlayerParent, DefencePlayerParent}) {
    for (Object* player : team->Children()) {
      if (player->IsActiveInScene()) TheField().SetPause(*player, SetTo);
    }
  }
  IsPaused = IsGamePaused = SetTo;
}

void GameController::ResumeGame() {
  // The players must move again before AfterReadyToThrow sets off the throw or the sack.
  PlayPause(false);
  GameResumed.Raise();
  AfterReadyToThrow();
}

void GameController::AfterReadyToThrow() {
  // The outcome is fixed by now, and this only acts it out. A Fumble is thrown like any pass,
  // because its penalty is not applied until OnPlayStop.
  switch (CurrentEvent) {
    case EventState::Complete:
    case EventState::Fumble:
    case EventState::Incomplete:
    case EventState::Intercept:
    case EventState::TouchdownIntercept: TheField().QBThrowBall(); break;
    case EventState::Sack: SendSacker(); break;
    default: break;
  }
}

void GameController::SendSacker() {
  TheField().PlayQBWaitForSackAnimation(WhichSack());
  const std::vector<Ref<Object>> blocked = TheField().BlockedDefenders();
  const int count = static_cast<int>(blocked.size());
  // The pick relies on RandomInt leaving out its upper bound: with three blocked defenders the
  // valid indices are 0, 1 and 2. With none blocked the nearest rusher goes, so there has to be
  // one.
  TheField().SackQB(count > 0 ? *blocked[RandomInt(0, count)] : *TheField().NearestRusher());
  SackingQB.Raise();
}

const char* GameController::WhichSack() const {
  switch (CurrentPlay) {
    case EnumData::typeOfPlays::FiveStep: return "BeforeSackIdle5Step";
    case EnumData::typeOfPlays::SevenStep: return "BeforeSackIdle7Step";
    case EnumData::typeOfPlays::PlayAction: return "BeforeSackIdlePlayAction";
    default: return "BeforeSackIdle3Step";
  }
}

void GameController::PassIncomplete() {
  if (!IsGamePlaying) return;
  // Raised while IsGamePlaying is still true; OnPlayStop clears it.
  IncompletePass.Raise();
  OnPlayStop();
  if (!break_open_) ChangeRefreePopUpImage();
}

void GameController::OnPlayStop() {
  // Several events can end the same play, and only the first one gets past this line.
  if (!IsGamePlaying) return;
  // Has to run before IsGamePlaying is cleared, since AdditionalNegativeEvent does nothing once
  // the play is over.
  if (CurrentEvent == EventState::Fumble) AdditionalNegativeEvent();
  IsGamePlaying = false;
  // A touchdown has settled the play already, and has called the referee.
  if (isTouchDown) return;

  report_due_ = true;
  // A Fumble has already had its yards taken off CurrentYardLine and an Incomplete gains none, so
  // for these two the ball's position must not overwrite the line. The cast below drops the
  // fraction towards zero: 23.9 becomes 23, and -23.9 becomes -23.
  if (CurrentEvent != EventState::Fumble && CurrentEvent != EventState::Incomplete) {
    CurrentYardLine = OutOfOwnEndZone(static_cast<int>(BallPosition().z));
  }
  if (IsInterception(CurrentEvent)) {
    ++TotalInterception;
    if (CurrentYardLine > kLastYardLine) CurrentYardLine = kTouchbackYardLine;
  }
  // The carrier may have crossed the line in this very frame.
  if (std::abs(BallPosition().z) > kLastYardLine) OnTouchDown();
  if (isTouchDown) return;
  IncreaseTouchDownScore = false;

  // A due referee goes first, even when the quarter has run out, and ShowRefEvent leads on to the
  // game cast. Without a referee the end of the quarter comes next, and an ordinary play is last.
  if (IsThereRefEvent) {
    StartReferee();
  } else if (IsQuartarOver) {
    CalculateQuarterData();
  } else if (!IsWaitingForUser()) {
    StartGameCast(kGameCastAfterPlay);
  }
}

void GameController::DestroyPlayer() {
  play_start_.Stop();
  // The ball and the camera's target are freed before the players go; a ball still parented to a
  // player would be destroyed with him.
  TheField().UnparentBall();
  TheField().DetachCameraTarget();
  OffencePlayerParent->DestroyChildren();
  DefencePlayerParent->DestroyChildren();
  TheField().ClearPlayerRegistry();
}

void GameController::ClearField() {
  for (RoutineHandle* routine : {&referee_, &notice_, &game_cast_}) routine->Stop();
  LogicTimerManagement::Instance->Cancel();
  PositiveNegativeEventCalculator::Instance->Cancel();
  // From here on a late OnPlayStop or PassIncomplete returns at once.
  IsGamePlaying = false;
  IsPaused = IsGamePaused = false;
  IncreaseTouchDownScore = IsThereRefEvent = false;
  // The drivers belong to players who are destroyed below, so SnapBall must not find them.
  CStateMachine = QBStateMachine = nullptr;
  // An offer that is taken off the screen unanswered, by a timeout or a break, is made again at the next
  // Continue.
  if (PuntPanel->IsActive()) IsPuntShown = false;
  if (FieldGoalPanel->IsActive()) IsFieldKickShow = false;

  // Must follow the two checks above, which read whether the panels are still active.
  for (const Ref<Object>& panel : {PlayManger::Instance->PlaySelectionPanel, SwipeUpMessage, QuesAnsPanel,
                                   RefreePopUp, PuntPanel, FieldGoalPanel}) {
    panel->SetActive(false);
  }
  hideShowHelmet(false);
  // notice_ was stopped above and can no longer send this trigger itself, so a notice on the
  // screen is taken back here.
  GameplayUIAnim->SetTrigger("TouchDownUP");
  StopCutScene();
  DestroyPlayer();
}

}  // namespace tevra
