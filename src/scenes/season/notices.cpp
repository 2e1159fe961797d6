// The panels over the bracket: qualified, out, and champions.
#include "frontend/effects/model_viewers.h"
#include "scenes/season/screens.h"
#include "season/screens/standings_page.h"

namespace tevra {
namespace {

constexpr float kWidth = 720;
constexpr float kPictureSize = 190;
constexpr float kDimming = 0.86f;
constexpr int kConfettiPieces = 70;

/// A dialog with the team's logo, its name and a sentence. The picture, if any, turns beside the logo.
Dialog AddNotice(Object& parent, const char* name, const char* title, const std::string& picture,
                 StandingsPage::Notice& notice) {
  const Dialog dialog = AddDialog(parent, name, title, kWidth);
  dialog.title.FontSize(64);
  // Only the alpha changes, so the root keeps its colour.
  dialog.root->color.a = kDimming;
  const auto band = AddShape(dialog.body, Theme::kRaised, Theme::kRadius)
                        .Column(0)
                        .Pad(Theme::kGap, Theme::kGap, Theme::kGap, Theme::kGapSmall);
  // The notice belongs to the page, which thereby gets hold of the badge and the sentence. Both
  // the name and the sentence start empty.
  notice.team = band.Part<TeamBadge>();
  notice.team->ground = band;
  notice.team->trim = AddTrim(band);
  const auto pictures = AddRow(band).Align(kCentre);
  notice.team->logo = AddPicture(pictures).Size(kPictureSize, kPictureSize);
  if (!picture.empty()) AddPicture(pictures, picture).Size(kPictureSize, kPictureSize).Part<Rotate>();
  notice.team->name = AddTitle(band, "").FontSize(48).Align(kCentre);
  notice.words = AddParagraph(dialog.body, "").Align(kCentre);
  return dialog;
}

// Shared by the two notices that close a season. The first button stays with the page, while the
// second hands over to the UIManager.
void AddEndingButtons(const Dialog& dialog, StandingsPage& page, UIManager& ui) {
  AddButton(dialog.buttons, "View Bracket", Calls(page, &StandingsPage::CloseNotices)).Width(260);
  AddPrimaryButton(dialog.buttons, "End Season", Calls(ui, &UIManager::onSeasonModeEnded)).Width(260);
}

void AddConfetti(Object& dimmer) {
  const auto sky = AddNode(dimmer, "Confetti").Floating();
  // Floating keeps the sheet out of the dimmer's layout, and index 0 puts it ahead of the children
  // that are already there.
  sky.object().SetSiblingIndex(0);
  const std::array colors{Theme::kLightGold, Theme::kWhite, Theme::kGold};
  Random scatter;
  for (int i = 0; i < kConfettiPieces; ++i) {
    // Shares of the sheet and not units, so the pieces spread over it at whatever size it has.
    const Vec2 place{scatter.Float(0, 1), scatter.Float(0, 1)};
    const auto piece = AddShape(sky, colors[i % colors.size()], 1).At(place).Size(8, 16);
    piece.object().SetLocalAngles({0, 0, scatter.Float(0, 180)});
    LoopingMotion& motion = piece.Part<LoopingMotion>();
    // The random period keeps the pieces from moving in step, and the spin alternates by index:
    // piece 4 turns at +1 and piece 5 at -1.
    motion.period = scatter.Float(2, 5);
    motion.spin = i % 2 == 0 ? 1 : -1;
    motion.sway = {scatter.Float(-20, 20), 30};
  }
}

}  // namespace

// Each notice is held in two places: the page has its badge and words, and `ui` has its root. A
// notice added here needs both.
void BuildSeasonNotices(StandingsPage& page, Object& parent, UIManager& ui) {
  const Dialog qualified = AddNotice(parent, "Qualified", "You Made the Play-offs!", "", page.qualified);
  AddPrimaryButton(qualified.buttons, "View Bracket", Calls(page, &StandingsPage::CloseNotices)).Width(300);
  ui.eligiblePlayoffScreen = qualified.root;

  const Dialog out = AddNotice(parent, "GameOver", "Game Over", "", page.gameOver);
  AddEndingButtons(out, page, ui);
  ui.gameOverScreen = out.root;

  const Dialog title = AddNotice(parent, "Champions", "Champions!", "UI/TrophyBlankPlate", page.champion);
  // The first `title` is the dialog and the second its heading.
  title.title.Tint(Theme::kLightGold);
  AddConfetti(title.root);
  AddEndingButtons(title, page, ui);
  ui.gameWinScreen = title.root;
}

}  // namespace tevra
