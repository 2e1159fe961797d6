/*
 * Builds the start screen: backdrop, logo, loading prompt and a tap area. Everything hangs from
 * one root that also carries IniProject, and that component is handed the spinner, the prompt, the
 * hint, the notice and the tap area as they are made. Nothing here runs after the build; a tap
 * goes to IniProject::OnTouchToStart.
 */
#include "account/start_panel.h"

#include "frontend/effects/fades.h"
#include "scenes/menu/menu.h"

namespace tevra {
namespace {

const Vec2 kLogoSize{736, 230};
/// Of the screen's height: in the night sky above the stands, and on the grass.
constexpr float kLogoHeight = 0.81f;
constexpr float kPromptHeight = 0.14f;
constexpr float kNoticeHeight = 0.27f;
constexpr float kNoticeWidth = 900;

}  // namespace

void BuildStartPanel(Object& canvas) {
  const auto root = AddNode(canvas, "StartPanel");
  IniProject& start = root.Part<IniProject>();
  AddBackdrop(root, "Stadium")->focus = kTop;  // A wide screen loses grass, not the sky behind the logo.
  AddShape(root, Theme::kNight.WithAlpha(0)).Span({0, 0}, {1, 0.4f})->gradient =
      Theme::kNight.WithAlpha(0.94f);
  AddPicture(root, "UI/Logo")
      .At({0.5f, kLogoHeight}, kCentre, {})
      .Size(kLogoSize.x, kLogoSize.y)
      .PopIn(0.85f);

  const auto prompt = AddRow(root).At({0.5f, kPromptHeight}, kCentre, {});
  start.spinner = AddSpinner(prompt, 40);
  const auto text = AddTitle(prompt, "Loading...").FontSize(48);
  text->rich = false;
  text.Part<LoopingMotion>().blink = 0.3f;
  start.TaptoStartText = text;
  const auto hand = AddIcon(prompt, "hand", 56).Named("TouchHint").Tint(Theme::kLightGold.WithAlpha(0));
  // Floating takes the hand out of the row's layout, so the prompt stays centred whether or not
  // the hand shows. The hand's left edge hangs one gap beyond the row's right end.
  hand.Floating().At(kMiddleRight, kMiddleLeft, {Theme::kGap, 0}).Part<imageFadingScript>();
  start.hint = hand.Hidden();
  start.LoginNotice = AddParagraph(root, "")
                          .At({0.5f, kNoticeHeight}, kCentre, {})
                          .Width(kNoticeWidth)
                          .Align(kCentre)
                          .Tint(Theme::kLightGold)
                          .Hidden();
  start.LoginNotice->rich = false;

  start.TouhcToStart = AddTapArea(root, "Start", Calls(start, &IniProject::OnTouchToStart));
  // The area starts deaf, so a tap does nothing while it is switched off.
  start.TouhcToStart->interactable = false;
}

}  // namespace tevra
