// The end of a quarter, the statistics at half time and at the end, and the bare result.
#include "scenes/match/screens.h"

namespace tevra {
namespace {

// The two parts of a team's plate that the controller keeps links to. The name and the colours
// look after themselves.
struct TeamScore {
  Ref<Image> logo;
  Ref<Text> score;
};

// Builds one team's plate, which slides in from its own side of the screen. The score reads 0
// until the controller's link is used to change it.
TeamScore AddTeamScore(Object& row, GameController& match, Side side) {
  const bool home = side == Side::Home;
  const auto plate = AddStrip(row, Theme::kRaised).Size(560, 210).SlideIn({home ? -120 : 120, 0});
  plate.Row(Theme::kGapSmall).Pad(44, Theme::kGap);
  plate->border = 2;
  plate->shadow = 20;
  const auto logo = AddPicture(plate).Size(176, 176);
  const auto words = AddColumn(plate, 0).Grow().Align(kCentre);
  // The logo was added first and so stands on the left, which suits the home team. The away logo
  // moves behind the words, so that both logos are on the outer edges. This has to wait until the
  // words have been added.
  if (!home) logo.object().SetSiblingIndex(1);
  logo->mirror = !home;
  const auto score = AddTitle(words, "0").FontSize(128).Height(132).Align(kCentre);
  const auto name = AddHeading(words, "").FontSize(34).Align(kCentre);
  // The callback may outlive this function, so it holds its own copies of the widgets. Until it
  // runs, the plate has no name and keeps its plain colour.
  WhenTeamIsKnown(match, side, [plate, name](const std::string& team) {
    SetStripColor(*plate, ColorsOfTeam(team).primary);
    plate->border_color = ColorsOfTeam(team).secondary;
    name->text = team;
  });
  return {logo, score};
}

/// A hidden screen, and the column in its middle.
Widget<Rect> AddBreak(const char* name, Ref<Object>& screen) {
  // The link is an output: it is filled in here, and has to be before the lines below can build on
  // it.
  screen = AddCanvas(name, kBreakLayer).Hidden();
  AddBackdrop(*screen, "Field");
  return AddColumn(*screen, Theme::kGapLarge).Align(kCentre).Hug().PopIn(0.96f);
}

// The braces evaluate from left to right, so the home plate is added first and stands on the left.
// The negative gap draws the two plates together.
std::array<TeamScore, 2> AddScores(Object& column, GameController& match) {
  const auto row = AddRow(column, -Theme::kGap);
  return {AddTeamScore(row, match, Side::Home), AddTeamScore(row, match, Side::Away)};
}

void AddContinue(Object& column, Action action) {
  AddPrimaryButton(column, "Continue", std::move(action), "play").Size(320, 76).FontSize(38)->silent = true;
}

void BuildQuarterEnd(GameController& match) {
  // The second call to Column replaces the gap that AddBreak chose.
  const auto column = AddBreak("EndGamePanel", match.EndGamePanel).Column(Theme::kGapHuge).Align(kCentre);
  match.TitleTextEndScreen = AddTitle(column, "").FontSize(84);
  // The names rely on the order in which AddScores returns the plates, home first.
  const auto [home, away] = AddScores(column, match);
  match.HomeTeamLogoEndScreen = home.logo;
  match.HomeTeamScoreEndScreen = home.score;
  match.AwayTeamLogoEndScreen = away.logo;
  match.AwayTeamScoreEndScreen = away.score;
  AddContinue(column, Calls(match, &GameController::EndScreenContinueButtonClick));
}

void BuildStatistics(GameController& match) {
  const auto column = AddBreak("HalftimeScreen", match.HalftimeScreen);
  match.HalfTimeTitle = AddTitle(column, "").FontSize(76);
  const auto [home, away] = AddScores(column, match);
  match.HalftimeHomeTeamLogo = home.logo;
  match.HalfTimePlayerTeamScoreText = home.score;
  match.HalftimeAwayTeamLogo = away.logo;
  match.HalfTimeAwayTeamScoreText = away.score;

  const auto panel =
      AddPanel(column, "Statistics").Size(1070, 156).Row(Theme::kGapLarge).Pad(Theme::kGapLarge, 0);
  AddPicture(panel, "UI/Tutorial/Pose1").Size(148, 148);
  const auto words = AddColumn(panel, Theme::kGapSmall).Grow().Align(kCentre);
  // Both texts start blank, as does the title above. The controller gets the links and the screen
  // serves for half time and for the end alike.
  match.HalfTimeMainTitle = AddOverline(words, "").FontSize(26);
  match.HalfTimeScreenText = AddHeading(words, "").FontSize(36);
  AddContinue(column, Calls(match, &GameController::HalfTimeScreenContinueClick));
}

}  // namespace

// The last screen shows only a trophy and the winner: it has no scores and no button to continue.
void BuildBreakScreens(GameController& match) {
  BuildQuarterEnd(match);
  BuildStatistics(match);
  const auto result = AddBreak("GameOverPanel", match.GameOverPanel);
  AddPicture(result, "UI/Trophy").Size(260, 260);
  match.WinnnerText = AddTitle(result, "");
}

}  // namespace tevra
