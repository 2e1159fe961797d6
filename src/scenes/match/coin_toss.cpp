/*
 * Builds the coin toss as one hidden screen with three dialogs: the call, the choice of a side
 * after a win, and the announcement after a loss. The buttons report to Toss, which gets links to
 * every dialog and to the animators of the two coins. The clips are stored under names and make a
 * new routine each time they are played.
 */
#include "match/menus/coin_toss.h"
#include "scenes/match/screens.h"

namespace tevra {
namespace {

// Fakes a spin by squeezing the picture's width along a cosine. Two turns bring it edge-on four
// times, first when the eased share is 1/8, and it ends at full width as it began. Taking the
// absolute value keeps the picture from being mirrored, and the floor of 0.02 keeps the scale from
// reaching zero.
Routine Flip(Ref<Object> coin) {
  constexpr float kTurns = 2;
  const std::function<void(float)> turn = [coin](float share) {
    const float width = std::cos(glm::two_pi<float>() * kTurns * EaseOut(share));
    coin->SetLocalScale({std::max(std::abs(width), 0.02f), 1, 1});
  };
  co_await Tween(1.2f, turn);
}

UiAnimator& AddCoin(Object& row, const std::string& side, const char* clip, Action on_click) {
  const auto tile = AddTile(row, side, std::move(on_click)).Column(Theme::kGapSmall).Pad(Theme::kGapLarge);
  // The caption is also the picture's file name, as in "UI/Coin/Heads", so changing one changes
  // the other.
  const Ref<Object> coin = AddPicture(tile, "UI/Coin/" + side).Size(190, 190);
  AddHeading(tile, side).Align(kCentre);
  // The animator sits on the coin and not on the tile, so the caption keeps still during the flip.
  UiAnimator& animator = coin->Add<UiAnimator>();
  animator.clips[clip] = [coin] { return Flip(coin); };
  return animator;
}

void AddCall(Object& screen, Toss& toss) {
  const Dialog call = AddDialog(screen, "TossDecision", "Call the toss");
  toss.tossDecisionPanel = call.root;
  toss.headAnim = AddCoin(call.buttons, "Heads", "headCoin", Calls(toss, &Toss::OnHeadTailsClick, true));
  toss.tailAnim = AddCoin(call.buttons, "Tails", "tailCoin", Calls(toss, &Toss::OnHeadTailsClick, false));
  // The coins stand in the row for buttons, which leaves the body with nothing to show.
  call.body.Hidden();
  toss.tossDecisionPanelAnim = call.root.Part<UiAnimator>();
  // Cleared as soon as the clip is asked for, so that the panel does not flash at full strength
  // before the fade begins.
  toss.tossDecisionPanelAnim->clips["tossdecision_anim"] = [root = call.root] {
    root.Part<CanvasGroup>().alpha = 0;
    return FadeTo(root, 1, 0.3f);
  };
}

}  // namespace

void BuildCoinToss(GameController& match) {
  const auto screen = AddCanvas("TossPanel", kBreakLayer).Hidden();
  screen.Part<TossScript>();
  Toss& toss = screen.Part<Toss>();
  match.TossPanel = toss.tossPanel = screen;
  AddCall(screen, toss);

  const Dialog won = AddDialog(screen, "TossWon", "You won the toss");
  toss.chooseGameplayPanel = won.root;
  AddParagraph(won.body, "Which side do you want to play first?").Align(kCentre);
  AddPrimaryButton(won.buttons, "Offence", Calls(toss, &Toss::OnOffenceDefenceClick, true)).Width(220);
  AddButton(won.buttons, "Defence", Calls(toss, &Toss::OnOffenceDefenceClick, false)).Width(220);

  const Dialog lost = AddDialog(screen, "TossLost", "Coin toss");
  toss.RandomGamePlayChoosePanle = lost.root;
  toss.announcement = AddLabel(lost.body, "").FontSize(26).Align(kCentre);
  AddPrimaryButton(lost.buttons, "OK", Calls(toss, &Toss::OnOkButtonClick)).Width(220);
}

}  // namespace tevra
