/*
 * Runs the coin toss in two visits to the same panel. The first asks for a side, and
 * OnHeadTailsClick stores it and hands over to the game controller. When the component is enabled
 * again, OnEnable finds the call made and draws the result at once.
 */
#include "match/menus/coin_toss.h"

#include "match/game_controller.h"

namespace tevra {
namespace {

using enum EnumData::Toss_Sides;

constexpr float kSpinDelay = 1;

bool DrawEven() { return RandomInt(0, 10) % 2 == 0; }

}  // namespace

void Toss::ShowTossPanel() {
  tossPanel->SetActive(true);
  tossDecisionPanel->SetActive(true);
  tossDecisionPanelAnim->SetTrigger("tossdecision_anim");
  Start(SpinCoins());
}

Routine Toss::SpinCoins() {
  co_await Seconds(kSpinDelay);
  headAnim->SetTrigger("headCoin");
  tailAnim->SetTrigger("tailCoin");
}

void Toss::OnEnable() {
  // Once a side is called, the question stays hidden on later visits.
  tossDecisionPanel->SetActive(!HeadTailSelected);
  chooseGameplayPanel->SetActive(false);
  RandomGamePlayChoosePanle->SetActive(false);
  if (HeadTailSelected) DrawResult();
}

void Toss::DrawResult() {
  tossOutcome = DrawEven() ? HEADS : TAIL;
  LogInfo("{} and Came {}", NameOf(UserCoinSideSelected), NameOf(tossOutcome));
  if (tossOutcome == UserCoinSideSelected) {
    chooseGameplayPanel->SetActive(true);
    LogInfo("Toss Won");
    return;
  }
  LogInfo("Toss Loss");
  RandomGamePlayChoosePanle->SetActive(true);
  // This second draw picks only the wording and is stored nowhere.
  announcement->text = DrawEven() ? "You lost the toss\nYou are playing Offence"
                                  : "You lost the toss\nYou are playing Defence";
}

void Toss::OnHeadTailsClick(bool IsHeads) {
  UserCoinSideSelected = IsHeads ? HEADS : TAIL;
  HeadTailSelected = true;
  GameController::Instance->TossPause(true);
}

// The choice is ignored: either button just passes on to the controller.
void Toss::OnOffenceDefenceClick(bool /*IsOffence*/) { GameController::Instance->TossPause(true); }
void Toss::OnOkButtonClick() { GameController::Instance->TossPause(true); }

}  // namespace tevra
