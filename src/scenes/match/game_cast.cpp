/*
 * Builds the hidden screen between plays: a small field on top, the list of the drive's lines, and
 * a foot with the last play and the buttons. The controller gets the list's container and
 * BuildDriveLine as the template for its lines, so the lines are made later, one by one.
 */
#include "scenes/match/screens.h"

namespace tevra {
namespace {

constexpr float kWidth = 1200;

/// The newest line, which stands on top, is picked out in gold.
void BuildDriveLine(Object& line) {
  // A line is the newest if it has no living sibling. Doomed ones still count as children until
  // they are gone, so they are passed over. When an old list is replaced, the first new line turns
  // gold, and the second, which sees the first, stays plain.
  const bool newest = std::ranges::all_of(
      line.Parent()->Children(), [&line](Object* other) { return other == &line || other->IsDoomed(); });
  const auto row = AddListRow(Edit(line).Column(), newest).Height(42);
  AddIcon(row, "football", 20).Tint(newest ? Theme::kLightGold : Theme::kMuted);
  (newest ? AddBoldLabel(row, "") : AddLabel(row, "")).Grow();
}

void AddFoot(Object& column, GameController& match) {
  const auto foot = AddRow(column).Height(76);
  const auto summary = AddPanel(foot, "LastPlay").Grow().Row(Theme::kGap).Pad(Theme::kGapLarge, 0);
  AddStrip(summary, Theme::kLightGold).Size(12, 44);
  match.GamecastBottomText = AddBoldLabel(summary, "LAST PLAY \n").Grow();
  // Skip starts hidden and Continue shown. The controller holds both, to swap them.
  match.GamecastSkipButton =
      AddButton(foot, "Skip", Calls(match, &GameController::OnGameCastScreenSkipButtonPress))
          .Size(280, 0)
          .Hidden();
  match.GameCastContinueButton =
      AddPrimaryButton(foot, "Continue", Calls(match, &GameController::OnGameCastScreenContinuePress), "play")
          .Size(280, 0)
          .FontSize(38);
}

}  // namespace

void BuildGameCast(GameController& match) {
  const auto screen = AddCanvas("GameCastScreen", kGameCastLayer).Hidden();
  match.GameCastScreen = screen;
  AddBackdrop(screen, "Field");
  const auto column = AddColumn(screen, 12).Span({0.5f, 0}, {0.5f, 1}).Inset(0, kScoreBarRoom + 8, 0, 20);
  column.Width(kWidth).SlideIn({0, -20});
  BuildMiniField(column, match);

  const auto drive = AddPanel(column, "Drive").Grow().Column(Theme::kGapSmall).Pad(Theme::kGap, 12);
  match.drive_heading = AddOverline(drive, "");
  // The link goes to the scrolled content and not to the list around it, so that new lines become
  // its children.
  match.CurrentDriveContainer = AddScrollList(drive, "DriveLines", Theme::kGapTiny).Grow()->content;
  match.DrivePrefab = BuildDriveLine;
  AddFoot(column, match);
}

}  // namespace tevra
