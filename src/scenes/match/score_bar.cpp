/*
 * Builds the bar at the top of the match as a row of leaning cells for the teams, the game clock,
 * the situation and the play clock, with timeout and pause buttons in the corners. The builders
 * hand their texts and images to GameController, and the texts given here are what shows until
 * they are overwritten. Team colours come later through a subscription, while the play clock
 * appears and leaves through two clips.
 */
#include "match/play_clock_triggers.h"
#include "scenes/match/screens.h"

namespace tevra {
namespace {

constexpr float kBarHeight = 52;
constexpr float kBarTop = 10;
/// The leaning cells overlap by this much, so that their edges meet.
constexpr float kCellGap = -1 - kBarHeight * Theme::kSlant;

struct TeamCell {
  Ref<Image> logo;
  Ref<Text> name, score;
};

Widget<Image> AddCell(Object& bar, Color color, float width) {
  return AddStrip(bar, color).Width(width).Row(Theme::kGapSmall).Align(kCentre).Pad(Theme::kGap + 2, 0);
}

TeamCell AddTeamCell(Object& bar, GameController& match, Side side) {
  const auto cell = AddCell(bar, Theme::kRaised, 212);
  const auto underline = AddShape(cell, Theme::kGold).Floating().DockBottom(3).Inset(1, 0, 10, 0).Height(3);
  // The widgets are captured by value because the callback can run after this function has
  // returned.
  WhenTeamIsKnown(match, side, [cell, underline](const std::string& team) {
    SetStripColor(*cell, ColorsOfTeam(team).primary);
    underline->color = ColorsOfTeam(team).secondary;
  });
  // Braces are evaluated left to right, so the logo, the name and the score are created in that
  // order, which is their order in the row. Ordinary function arguments would not promise that.
  return {AddPicture(cell).Size(44, 44), AddHeading(cell, "").FontSize(34).Grow(),
          AddTitle(cell, "0").FontSize(46).Width(48).Align(kMiddleRight)};
}

void AddTeams(Object& bar, GameController& match) {
  const TeamCell home = AddTeamCell(bar, match, Side::Home);
  const TeamCell away = AddTeamCell(bar, match, Side::Away);
  match.HomeTeamDPBackGroundImage = home.logo;
  match.HomeTeamName = home.name;
  match.HomeTeamScore = home.score;
  match.AwayTeamDPBackGroundImage = away.logo;
  match.AwayTeamName = away.name;
  match.AwayTeamScore = away.score;
  // TeamCell does not keep the cell, so it is reached as the parent of the logo. The ball
  // therefore starts on the home side, and it floats so that it does not push the name or the
  // score.
  match.BallIndicator = AddIcon(*home.logo->object().Parent(), "football", 20)
                            .Tint(Theme::kLightGold)
                            .Floating()
                            .At(kMiddleRight, {-64, 0});
}

void AddGameClock(Object& bar, GameController& match) {
  const auto cell = AddCell(bar, Theme::kPanel.WithAlpha(1), 196);
  match.Quarter = AddHeading(cell, "1st").FontSize(28).Tint(Theme::kLightGold);
  match.QuaterText = AddHeading(cell, "Qtr").FontSize(22).Tint(Theme::kMuted);
  // Overtime shares the cell with the quarter and its label, so it starts hidden while those two
  // are in view.
  match.OverTimeText = AddHeading(cell, "Overtime").FontSize(24).Tint(Theme::kLightGold).Hidden();
  // A fixed width keeps the rest of the cell still while the digits change.
  match.QuarterTimer = AddHeading(cell, "").Width(80).Align(kMiddleRight);
}

void AddSituation(Object& bar, GameController& match) {
  // The tighter gap replaces the one from AddCell, so that the three pieces read as one phrase,
  // such as "1st & 10". The match gets just the two that change.
  const auto down = AddCell(bar, Theme::kLightGold, 150).Row(6).Align(kCentre);
  down->gradient = Theme::kGold;
  match.CurrentDownText = AddHeading(down, "1st").FontSize(34).Tint(Theme::kNight);
  AddHeading(down, "&").FontSize(26).Tint(Theme::kNight);
  match.YardsToGo = AddHeading(down, "10").FontSize(34).Tint(Theme::kNight);

  const auto spot = AddCell(bar, Theme::kPanel.WithAlpha(1), 146);
  AddHeading(spot, "Ball on").FontSize(22).Tint(Theme::kMuted);
  match.BallOn = AddHeading(spot, "30").FontSize(34);
}

void AddPlayClock(Object& bar, GameController& match) {
  const auto cell =
      AddCell(bar, Color::Bytes(176, 38, 44), 96).Row(Theme::kGapTiny).Align(kCentre).Pad(12, 0);
  AddIcon(cell, "clock", 22);
  match.GameTimer = AddHeading(cell, "35").FontSize(34).Width(34).Align(kCentre);
  // The cell starts transparent but stays active. The clip names come from StringConstants, so the
  // code that plays them can use the same constants.
  match.GameTimerAnimator = AddReveal(cell.Named("PlayClock"), StringConstants::PlayClockEnter,
                                      StringConstants::PlayClockExit, {0, 24});
}

}  // namespace

void BuildScoreBar(GameController& match) {
  Object& canvas = AddCanvas("ScoreBar", kScoreBarLayer);
  match.ScoreBar = canvas;

  const auto bar = AddRow(canvas, kCellGap).At(kTop, {20, -kBarTop}).Height(kBarHeight).SlideIn({0, 40});
  AddTeams(bar, match);
  AddGameClock(bar, match);
  AddSituation(bar, match);
  AddPlayClock(bar, match);

  const auto timeout =
      AddButton(canvas, "", Calls(match, &GameController::TimeoutButtonClick)).Named("Timeout");
  // Takes its height on the screen from the pause button's offset, so the two corner buttons line
  // up.
  timeout.At(kTopLeft, {Theme::kGap, kPauseButtonOffset.y}).Width(112).Pad(Theme::kGapSmall, 0).FontSize(23);
  match.TimeoutButton = timeout;
  match.TimeoutText = timeout.object().GetBelow<Text>();
  // The pause canvas puts its own button on this same spot, one layer higher, and that one calls
  // PauseMenuScript instead of the match.
  AddIconButton(canvas, "pause", Calls(match, &GameController::OnPauseButtonClick))
      .Named("Pause")
      .At(kTopRight, kPauseButtonOffset);
}

}  // namespace tevra
