/*
 * Makes the widgets that several season screens use, so that they look alike wherever they stand.
 * Each function adds its objects under the given parent and returns a handle for further layout,
 * except for the developer's buttons. The team banner builds on the trim, and leaves the badge's
 * helmet for its caller to fill.
 */
#include "scenes/season/screens.h"
#include "season/screens/season_schedule_screen.h"

namespace tevra {

Widget<Rect> AddStage(Object& parent, const Showpiece& quarterback) {
  constexpr float kTallest = 680;
  const auto stage = AddNode(parent, "Stage");
  // The view spans the stage's full height but stops growing at 680, and stays at the bottom when
  // the stage is taller.
  const auto view = quarterback.AddView(stage).At(kBottom).Span(kBottom, kTop).MaxSize(0, kTallest);
  view.Height(Theme::kGapLarge).Offset(0, -Theme::kGap);
  return stage;
}

Widget<Button> GiveBackButton(const Header& header, Action on_back) {
  header.back->on_click = std::move(on_back);
  header.back.object().SetActive(true);
  return header.back;
}

Widget<TeamBadge> AddTeamBanner(Object& parent) {
  const auto ground = AddPanel(parent, "Team").Height(104).Row(Theme::kGap * 0.75f).Pad(Theme::kGap, 0);
  const Widget<TeamBadge> banner(ground.Part<TeamBadge>());
  banner->ground = ground;
  banner->trim = AddTrim(ground);
  banner->logo = AddPicture(ground).Size(80, 80);
  const auto words = AddColumn(ground, 0).Grow().Align(kCentre);
  banner->division = AddOverline(words, "");
  banner->name = AddTitle(words, "").FontSize(42);
  return banner;
}

Widget<Image> AddTrim(Object& parent) {
  constexpr float kHeight = 4;
  return AddShape(parent, Theme::kGold, kHeight)
      .Named("Trim")
      .Floating()
      .DockBottom(kHeight)
      .Width(-2 * Theme::kRadius);
}

Widget<Image> AddUserMark(Object& parent, float radius) {
  // The fill is clear, so only the border shows, and the mark stays hidden until a badge turns it
  // on.
  const auto mark = AddShape(parent, Theme::kClear, radius).Named("UserMark").Floating().Hidden();
  mark->border = 2.5f;
  mark->border_color = Theme::kLightGold;
  return mark;
}

void AddFixedResultButtons(Object& row, SeasonScheduleScreen& schedule) {
  if (!IsDeveloper()) return;
  AddButton(row, "Win", Calls(schedule, &SeasonScheduleScreen::testTemporaryMethod));
  AddButton(row, "Lose", Calls(schedule, &SeasonScheduleScreen::testTemporaryMethodLost));
}

}  // namespace tevra
