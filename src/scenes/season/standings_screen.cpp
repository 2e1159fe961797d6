// The standings by division. The play-offs take their place on the same screen.
#include "frame/template_paths.h"
#include "frontend/loading_screen.h"
#include "scenes/season/screens.h"
#include "season/screens/season_rows.h"
#include "season/screens/season_schedule_screen.h"
#include "season/screens/standings_page.h"

namespace tevra {
namespace {

constexpr float kRowHeight = 46;
constexpr float kHeadHeight = 44;
constexpr float kCellSize = 28;
constexpr float kNumberWidth = 44;
constexpr float kLogoSize = 38;
constexpr float kCellGap = 10;

Widget<Text> AddNumber(Object& row, std::string text = "") {
  return AddHeading(row, std::move(text)).FontSize(kCellSize).Width(kNumberWidth).Align(kCentre);
}

// The ground that team rows and game rows share. It pads only the right end, because a team row's
// logo tile sits flush with the left edge.
void MakeRow(Object& object) {
  auto& ground = object.Add<Image>();
  ground.color = Theme::kRaised.WithAlpha(0.45f);
  ground.radius = Theme::kControlRadius;
  Edit(object).Height(kRowHeight).Row(kCellGap).Pad(0, 0, Theme::kGapSmall, 0);
}

// Two components share this row: CurrentStandingElement holds the numbers and TeamBadge the team's
// look. Both are on the row's own object.
void BuildTeamRow(Object& object) {
  MakeRow(object);
  auto& row = object.Add<CurrentStandingElement>();
  auto& badge = object.Add<TeamBadge>();
  const auto tile = AddShape(object, Theme::kRaised, Theme::kControlRadius).Width(58);
  badge.ground = tile;
  badge.logo = AddPicture(tile).Inset(3);
  // One label serves both components, so whichever of them writes the name last is the one seen.
  badge.name = row.TeamName = AddHeading(object, "").FontSize(kCellSize).Grow();
  row.win = AddNumber(object).Tint(Theme::kLightGold);
  row.lose = AddNumber(object);
  // The table shows only wins and losses. The other three labels are made all the same, hidden, so
  // that each of the row's references points at a real label.
  for (Ref<Text>* spare : {&row.tie, &row.pfor, &row.pagainst}) *spare = AddNumber(object).Hidden();
  badge.userMark = AddUserMark(object, Theme::kControlRadius);
}

/// One team of a result, with its logo toward the score.
Ref<Text> AddSide(Object& row, bool left) {
  // The two sides grow alike, which keeps the score in the middle of the row.
  const auto side = AddRow(row, kCellGap).Grow();
  auto& badge = side.Part<TeamBadge>();
  badge.name = AddHeading(side, "").FontSize(24).Grow().Align(left ? kMiddleRight : kMiddleLeft);
  badge.logo = AddPicture(side).Size(kLogoSize, kLogoSize);
  // The picture is made after the name, which suits the left team. For the right team it moves in
  // front, so the row reads name, logo, score, logo, name.
  if (!left) badge.logo->object().SetSiblingIndex(0);
  // The mark goes round the whole row, not just this side. A game row therefore holds two marks,
  // one for each badge, and the row is framed whichever team is the user's.
  badge.userMark = AddUserMark(row, Theme::kControlRadius);
  return badge.name;
}

void BuildGameRow(Object& object) {
  MakeRow(object);
  // Takes the place of MakeRow's padding, since a game row has no tile at its left edge and needs
  // the same room at both ends.
  Edit(object).Pad(Theme::kGapSmall, 0);
  auto& row = object.Add<WeekMatchElement>();
  row.teamA = AddSide(object, true);
  // The box holds two numbers of 44 with a dash of 8 between them, 96 of its 104 in width.
  const auto score = AddShape(object, Theme::kNight.WithAlpha(0.7f), Theme::kControlRadius).Size(104, 36);
  score.Row().Align(kCentre);
  row.scoreTeamA = AddNumber(score);
  AddShape(score, Theme::kGold).Size(8, 2);
  row.scoreTeamB = AddNumber(score);
  row.teamB = AddSide(object, false);
}

// Lays out one division with its table at a fixed width on the left and the week's games in the
// remaining width. The containers for team and game rows start empty and are handed to the
// DivisionStandingElement.
void BuildDivision(Object& object) {
  auto& block = object.Add<DivisionStandingElement>();
  const auto panel = AddPanel(Edit(object).Column())
                         .Row(Theme::kGapLarge)
                         .Pad(Theme::kGap, Theme::kGapSmall, Theme::kGap, Theme::kGap);
  panel->shadow = 0;

  const auto table = AddColumn(panel, Theme::kGapTiny).Width(480);
  const auto heads = AddRow(table, kCellGap).Height(kHeadHeight).Pad(0, 0, Theme::kGapSmall, 0);
  block.heading = AddHeading(heads, "").Tint(Theme::kLightGold).Grow();
  // The column heads come from AddNumber too, and their row has the same gap and right padding as
  // a team row, so each letter stands above its numbers.
  for (const char* column : {"W", "L"}) AddNumber(heads, column).FontSize(22).Tint(Theme::kMuted);
  block.teamsStandingContainer = AddColumn(table, Theme::kGapTiny);

  const auto games = AddColumn(panel, Theme::kGapTiny).Grow();
  // As high as the table's heads, so the first game lines up with the first team.
  block.WeekNumGamesText = AddOverline(games, "").Height(kHeadHeight).Tint(Theme::kMuted).Align(kCentre);
  block.teamsMatchContainer = AddColumn(games, Theme::kGapTiny);
}

}  // namespace

void RegisterStandingsRows() {
  Templates& templates = Service<Templates>();
  templates.Register(StringConstants::DIVISION_STANDINGS_ELEMENT_PATH, BuildDivision);
  templates.Register(StringConstants::TEAM_STANDINGS_ELEMENT_PATH, BuildTeamRow);
  templates.Register(StringConstants::WEEK_MATCH_ELEMENT_PATH, BuildGameRow);
}

void BuildStandingsScreen(const MenuParts& menu) {
  UIManager& ui = menu.ui;
  const auto root = AddNode(menu.canvas, ScreenNames::kStandings);
  StandingsPage& page = root.Part<StandingsPage>();
  // StandingsPage sits on the root, outside this hidden node, so hiding the content does not
  // switch the page's own object off. The standings, play-offs and notices all go inside it.
  const auto content = AddNode(root, "StandingPageScreen").Hidden();

  const Screen standings =
      AddScreen(content, "TeamStandingScreen", "Standings", Calls(page, &StandingsPage::OnBackClicked));
  ui.districtContainer = AddScrollList(standings.body, "Divisions", Theme::kGap)->content;
  menu.modes.team_standing_parent = standings.root;
  // Needs ui.seasonScheduleScript and its button to exist already, so this builder fails if it
  // runs before the schedule's.
  ui.seasonScheduleScript->teamPageBtn->on_click = Calls(page, &StandingsPage::OpenStandings);
  // Added after the standings under the same parent, so the play-offs and then the notices lie
  // over them.
  BuildPlayOffPage(page, content, ui);
  BuildSeasonNotices(page, content, ui);

  ui.scrnBhvrScript->Register(root);
  ui.Panel(UIData::nameOfScreens::StandingPageScreen) = content;
  ui.Panel(UIData::nameOfScreens::TeamStandingScreen) = standings.root;
}

}  // namespace tevra
