/*
 * Builds the screen that sets the away team on the left against the home team on the right, with a
 * loading ball kept apart from both. BuildVersusScreen makes the VersusScreen component first,
 * because the buttons call into it, and the later steps store their widgets there. Each side gets
 * an animator whose "play" clip runs Charge, so a helmet enters only when that clip is played. The
 * UIManager must already have its scrnBhvrScript.
 */
#include "frame/application_manager.h"
#include "frontend/effects/fades.h"
#include "frontend/ui_manager.h"
#include "frontend/versus_screen.h"
#include "scenes/menu/menu.h"

namespace tevra {
namespace {

constexpr float kSideWidth = 520;
constexpr float kEntrySeconds = 0.55f;
constexpr float kEntryDistance = 900;

// Carries one side's widgets from AddSide to AddTeams. AddSide fills it by position, so a field
// that is added or moved here must be matched in its return.
struct Side {
  Ref<UiAnimator> animator;
  Ref<Image> helmet, strip;
  Ref<Text> name;
  Ref<Object> is_user;
};

/// The helmet waits off the screen while the cross-over runs, and then charges in.
Routine Charge(Ref<Rect> helmet, float from) {
  // Set before the wait; otherwise the helmet would stand in its final place during the cross-over
  // and then jump away.
  helmet->offset.x = from;
  co_await Seconds(ScreenBehaviour::kCrossOverSeconds);
  // The offset goes from `from` at share 0 to 0 at share 1. EaseOutBack rises above 1 on the way:
  // with `from` at -900, an eased value of 1.05 puts the helmet at +45 before it settles. The
  // captured references point into the coroutine's frame, which lives through the tween.
  const auto move = [&](float share) { helmet->offset.x = from * (1 - EaseOutBack(share)); };
  co_await Tween(kEntrySeconds, move, TweenClock::Game);
}

/// `outward` is -1 for the left side and +1 for the right.
Side AddSide(Object& row, const std::string& place, float outward) {
  const auto column = AddColumn(row, Theme::kGapSmall).Named(place).Width(kSideWidth).Align(kCentre);
  const Widget<Image> helmet = AddPicture(column).Named("Helmet").Height(330);
  UiAnimator& animator = helmet.Part<UiAnimator>();
  // The clip holds its own copies and starts a new Charge at each play. The left helmet starts at
  // -900 and the right one at +900.
  animator.clips["play"] = [helmet, outward] { return Charge(helmet.rect(), outward * kEntryDistance); };

  const Widget<Image> strip = AddStrip(column, Theme::kRaised).Height(84).Row().Pad(Theme::kGapHuge, 0);
  strip->border = 2;
  strip->border_color = Theme::kLightGold;
  strip->shadow = 16;
  const Widget<Text> name = AddTitle(strip, "").Named("TeamName").Grow().Align(kCentre);
  name->rich = false;

  const auto foot = AddRow(column, Theme::kGapSmall).Align(kCentre).Height(36);
  const auto add_chip = [&foot](std::string words, Color ground, Color ink) {
    const Widget<Image> chip = AddStrip(foot, ground).Row().Pad(Theme::kGapLarge, 0);
    AddOverline(chip, std::move(words)).Tint(ink);
    return chip;
  };
  add_chip(place, Theme::kRaisedDeep, Theme::kWhite);
  // Braced values are evaluated from left to right, so this chip is added to the foot after the
  // one for the place.
  return {animator, helmet, strip, name, add_chip("Your team", Theme::kLightGold, Theme::kNight)};
}

void AddTeams(UIManager& ui, VersusScreen& versus, Object& body) {
  const auto row = AddRow(body, 0).Grow().Align(kCentre);
  const Side away = AddSide(row, "Away", -1);
  const Widget<Text> sign =
      AddTitle(row, "VS").FontSize(132).Tint(Theme::kLightGold).Width(150).Align(kCentre);
  sign.Offset(0, 56)->shadow.a = 0.8f;
  const Side home = AddSide(row, "Home", +1);
  // Fields are paired by position, so both lists must keep the same order. The helmet and the
  // strip have the same type in Side, so the compiler need not notice if they are swapped.
  std::tie(versus.leftAnim, versus.HelmetTeamAw, versus.awayStrip, versus.awayTeamName, versus.awayIsUser) =
      std::tie(away.animator, away.helmet, away.strip, away.name, away.is_user);
  std::tie(versus.rightAnim, versus.HelmetTeamHm, versus.homeStrip, versus.homeTeamName, versus.homeIsUser) =
      std::tie(home.animator, home.helmet, home.strip, home.name, home.is_user);
  ui.rightHelmet = home.helmet->object();
}

void AddLoadingBall(VersusScreen& versus, Object& screen) {
  const auto column = AddColumn(screen, Theme::kGapLarge).Named("Loading").At(kCentre).Hug().Hidden();
  LoopingMotion& spiral = AddPicture(column, "UI/Football").Size(168, 168).Part<LoopingMotion>();
  spiral.spin = 1;
  spiral.period = 1;
  const Widget<Text> words = AddTitle(column, "Loading...");
  words.Part<FoodGlow>().magicVariable = 1;
  versus.loadingText = words;
  // This is the whole column, so showing or hiding it takes the words along with the ball.
  versus.football = column;
}

/// A developer's switch: the match takes its teams' art from downloaded bundles.
void AddBundleSwitch(Object& bar) {
  const auto toggle =
      AddSwitch(bar, "Team bundles", [](bool on) { ApplicationManager::instance->ToggleDLC(on); });
  toggle.Named("UseDLCToggle")
      .Width(280)
      ->SetSelected(ApplicationManager::instance && ApplicationManager::instance->UseDLC);
}

}  // namespace

void BuildVersusScreen(const MenuParts& menu) {
  Object& root = AddNode(menu.canvas, ScreenNames::kVersus);
  VersusScreen& versus = root.Add<VersusScreen>();
  menu.ui.scrnBhvrScript->Register(root);
  menu.ui.vsScreenScript = versus;
  menu.ui.Panel(UIData::nameOfScreens::VSScreen) = root;

  AddBackdrop(root, "Versus");
  versus.StadiumPic = AddPicture(root).Named("Stadium").Tint({0.62f, 0.66f, 0.78f});
  versus.StadiumPic->fit = Image::Fit::Cover;
  versus.StadiumPic->opaque = true;
  AddShape(root, Theme::kNight.WithAlpha(0)).Span({0, 0}, {1, 0.6f})->gradient =
      Theme::kNight.WithAlpha(0.8f);

  const Screen screen =
      AddScreen(root, "Items", "Game Day", Calls(versus, &VersusScreen::OnBackButtonClick), "");
  versus.vsScreenItems = screen.root;
  if (IsDeveloper()) AddBundleSwitch(screen.header.bar);
  AddTeams(menu.ui, versus, screen.body.Column());
  AddPrimaryButton(screen.body, "Continue", Calls(versus, &VersusScreen::OnContinueButtonClick))
      .Size(340, 72)
      .FontSize(40);
  // The ball goes under the root and not under the items, so the two can be shown and hidden
  // independently.
  AddLoadingBall(versus, root);
}

}  // namespace tevra
