// The referee's pop-up, the notice, and penalties.
#include "match/controller/common.h"
#include "match/play_caller.h"

namespace tevra {
namespace {

constexpr float kRefereeDelay = 1.5f;
constexpr float kRefereeOnScreen = 3;
constexpr float kGameCastAfterReferee = 0.5f;
constexpr float kNoticeOnScreen = 3;
// Both distances are also written out in the messages of AdditionalNegativeEvent, so change them
// together.
constexpr int kHoldingYards = 10;
constexpr int kPersonalFoulYards = 15;

}  // namespace

void GameController::AdditionalNegativeEvent() {
  // The flag is set only while a play is on, because the first test cuts the exchange short. A
  // call between plays therefore does not use up the penalty.
  if (!IsGamePlaying || std::exchange(penalty_applied_, true)) return;
  // Chosen before the notice, because ShowNotificaition goes on to pick the referee's picture from
  // PersonalFoul.
  PersonalFoul = RandomInt(0, 10) % 2 == 0;
  ShowNotificaition(PersonalFoul ? "Personal Foul \n15 Yards Penalty" : "Holding \n10 Yards Penalty");
  CurrentYardLine -= PersonalFoul ? kPersonalFoulYards : kHoldingYards;
}

void GameController::ShowNotificaition(const std::string& _message) {
  if (CurrentEvent == EventState::Fumble) {
    // Only leaves a request, which OnPlayStop picks up to start the pop-up.
    IsThereRefEvent = true;
    RefreePopupText->text = _message;
    ChangeRefreePopUpImage();
  }
  // Otherwise the end of the earlier notice would take the new one off too soon.
  notice_.Stop();
  notice_ = Start(ShowNotificationPanel(_message));
}

// The message is taken by value because the routine outlives the call, and a reference could
// dangle after the wait.
Routine GameController::ShowNotificationPanel(std::string Message) {
  NotificationText->text = Message;
  GameplayUIAnim->SetTrigger("TouchDown");
  co_await Seconds(kNoticeOnScreen);
  GameplayUIAnim->SetTrigger("TouchDownUP");
}

// Only Incomplete starts the pop-up from here. For a Fumble this just sets the picture, and
// OnPlayStop starts the referee.
void GameController::ChangeRefreePopUpImage() {
  LogInfo("GameController.Instance.CurrentEvent {}", NameOf(CurrentEvent));
  if (CurrentEvent == EventState::TouchdownIntercept) {
    Signal(RefereeSignal::TouchDown);
  } else if (CurrentEvent == EventState::Fumble) {
    Signal(PersonalFoul ? RefereeSignal::PersonalFoul : RefereeSignal::Holding);
  } else if (CurrentEvent == EventState::Incomplete) {
    Signal(RefereeSignal::IncompletePass);
    RefreePopupText->text = "Incomplete";
    StartReferee();
  }
}

void GameController::Signal(RefereeSignal signal) {
  refreeImage->SetPicture(Port<MenuPort>().RefereePicture(signal));
}

void GameController::StartReferee() {
  referee_.Stop();
  referee_ = Start(ShowRefEvent(true));
}

Routine GameController::ShowRefEvent(bool ShowSC) {
  IsThereRefEvent = false;
  co_await Seconds(kRefereeDelay);
  RefreePopUp->SetActive(true);
  co_await Seconds(kRefereeOnScreen);
  RefreePopUp->SetActive(false);
  // The user may have been given another screen during the 4.5 seconds of waiting, and the game
  // cast must not come up over it.
  if (ShowSC && !IsWaitingForUser()) StartGameCast(kGameCastAfterReferee);
}

bool GameController::IsWaitingForUser() const {
  return IsGameCastShown || PuntPanel->IsActive() || PlayManger::Instance->PlaySelectionPanel->IsActive();
}

}  // namespace tevra
