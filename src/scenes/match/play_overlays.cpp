// What comes and goes over the field without asking for a decision.
#include "scenes/match/screens.h"

namespace tevra {
namespace {

void AddHelmet(GameController& match) {
  // The helmet has a canvas of its own at the lowest layer, so the other match canvases are drawn
  // over it.
  Object& canvas = AddCanvas("HelmetCanvas", kHelmetLayer);
  const auto helmet = AddPicture(canvas, "UI/HelmetOverlay").Named("Helmet").PopIn(1.08f).Hidden();
  helmet->fit = Image::Fit::Stretch;
  match.helmet = helmet;
  // No action is given here; the match holds the reference and both the helmet and the button
  // start hidden.
  match.hikeButton =
      AddPrimaryButton(canvas, "Hike").At(kBottomRight, {-Theme::kMargin, Theme::kMargin}).Hidden();
}

void AddSwipeHint(Object& canvas, GameController& match) {
  const auto hint =
      AddStrip(canvas, Theme::kPanel).Named("SwipeUpMessage").At(kBottom, {0, Theme::kGapLarge});
  match.SwipeUpMessage = hint.Height(64).Row(12).Pad(Theme::kGapHuge, 0).SlideIn({0, -24}).Hidden();
  hint->border = 1;
  hint->border_color = Theme::kGold;
  // The motion is put on the icon and not on the hint, so the text beside it holds still.
  LoopingMotion& motion = AddIcon(hint, "swipe", 40).Tint(Theme::kLightGold).Part<LoopingMotion>();
  motion.period = 1.1f;
  motion.sway = {0, 6};
  AddHeading(hint, "Swipe up to snap");
}

void AddNotice(Object& canvas, GameController& match) {
  // The offset is -76 - 8 = -84 from the top, which leaves 8 units below the room kept for the
  // score bar.
  const auto banner =
      AddStrip(canvas, Color::Bytes(176, 38, 44)).Named("Notice").At(kTop, {0, -kScoreBarRoom - 8});
  banner.MinSize(360, 0).Row().Align(kCentre).Pad(56, Theme::kGapSmall);
  banner->border = 2;
  banner->border_color = Theme::kLightGold;
  banner->shadow = 14;
  match.NotificationText = AddTitle(banner, "").FontSize(48).Align(kCentre);
  // Called after the banner is placed, because AddReveal takes the current offset as the resting
  // place. The banner is not deactivated but merely transparent at first. The two names are the
  // keys of the clips, so whatever plays them must spell them the same way.
  match.GameplayUIAnim = AddReveal(banner, "TouchDown", "TouchDownUP", {0, 32});
}

void AddReferee(Object& canvas, GameController& match) {
  const auto card =
      AddPanel(canvas, "RefereePopUp").At(kBottomRight, {-Theme::kMargin, Theme::kMargin}).Width(330);
  match.RefreePopUp = card.Column().Pad(0, Theme::kGap, 0, 0).SlideIn({90, 0}).Hidden();
  card->color = Theme::kRaised;
  match.refreeImage = AddPicture(card).Height(260);
  const auto call = AddShape(card, Theme::kLightGold, Theme::kControlRadius).Row().Pad(Theme::kGap, 12);
  call->gradient = Theme::kGold;
  // The card's width is fixed at 330, so a longer call wraps and does not widen it.
  match.RefreePopupText = AddHeading(call, "").Tint(Theme::kNight).Align(kCentre).Wrap().Grow();
}

void AddLoader(GameController& match) {
  // The loader uses the topmost layer. The match gets the canvas itself, so switching one object
  // brings up the dimmer, the spinner and the text together.
  const auto loader = AddCanvas("Loader", kLoaderLayer).Hidden();
  const auto middle = AddDimmer(loader).Column(Theme::kGap).Align(kCentre).Hug();
  AddSpinner(middle, 72);
  AddHeading(middle, "Loading...");
  match.Loader = loader;
}

}  // namespace

// The helmet and the loader make canvases of their own, because they belong behind and in front of
// everything else; the rest goes on the given canvas.
void BuildPlayOverlays(Object& canvas, GameController& match) {
  AddHelmet(match);
  AddSwipeHint(canvas, match);
  AddNotice(canvas, match);
  AddReferee(canvas, match);
  AddLoader(match);
  // Unlike the swipe hint and the referee card, this button is not hidden when it is built.
  match.SkipIntroButton =
      AddButton(canvas, "Skip Intro", Calls(match, &GameController::SkipIntroMethod), "forward")
          .At(kBottomRight, {-Theme::kMargin, Theme::kGapLarge});

  const Dialog defence = AddDialog(canvas, "DefencePlayingPanel", "Defence on the field");
  AddPrimaryButton(defence.buttons, "Continue", Calls(match, &GameController::ContinueButtonCLick));
  match.DefencePlayingPanel = defence.root;
}

}  // namespace tevra
