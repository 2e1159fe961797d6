// The user's weeks.
#include "frame/template_paths.h"
#include "frontend/effects/fades.h"
#include "scenes/season/screens.h"
#include "season/screens/season_rows.h"
#include "season/screens/season_schedule_screen.h"
#include "season/season_templates.h"

namespace tevra {
namespace {

using Schedule = SeasonScheduleScreen;

constexpr float kTeamWidth = 360;
constexpr float kRowHeight = 52;
constexpr float kCellSize = 28;
constexpr float kCellGap = 12;

// The widths of the table's columns. The opponent takes most of the rest.
constexpr float kSpareShare = 0.06f;
// The rows and the heads both use these widths, which keeps each head near its column.
constexpr float kWeekWidth = 62;
constexpr float kDateWidth = 92;
constexpr float kTimeWidth = 76;
constexpr float kLogoWidth = 44;
constexpr float kPlaceWidth = 60;
constexpr float kOutcomeWidth = 22;
constexpr float kScoreWidth = 80;

Widget<Text> AddCell(Object& row, std::string text = "") {
  return AddHeading(row, std::move(text)).FontSize(kCellSize);
}

// Turns an empty object into one week's row. The cells stand in the order in which they are added,
// so that order must agree with AddColumnHeads. Texts left empty here are kept as references in
// the row's MatchScheduleElement.
void BuildWeekRow(Object& object) {
  auto& row = object.Add<MatchScheduleElement>();
  row.bgImg = object.Add<Image>();
  row.bgImg->radius = Theme::kControlRadius;
  row.defaultBg = Theme::kRaised.WithAlpha(0.45f);
  row.selectedBg = Theme::kGold * Color{0.85f, 0.8f, 0.7f};

  Edit(object).Height(kRowHeight).Row(kCellGap).Pad(Theme::kGap, 0);
  row.week = AddCell(object).Width(kWeekWidth).Align(kCentre);
  row.date = AddCell(object).Width(kDateWidth).Grow(kSpareShare);
  row.time = AddCell(object, "7:00 PM").Width(kTimeWidth).Grow(kSpareShare);
  // The logo sits inside a node of fixed width, so the column does not depend on the picture's own
  // size.
  row.logo = AddPicture(AddNode(object).Width(kLogoWidth));
  row.opponent = AddCell(object).Grow();
  row.place = AddCell(object).Width(kPlaceWidth).Grow(kSpareShare);
  row.outcome = AddCell(object).Width(kOutcomeWidth).Align(kCentre);
  row.resultText = AddCell(object).Width(kScoreWidth);
  row.scoutReportBtn = AddIconButton(object, "playbook").Named("ScoutReport").Hidden();
  // Called last, when the fields above have been set.
  row.removeCurrentMatch();
}

// Repeats the widths, the shares and the gap from BuildWeekRow. Change a column in both places, or
// its head drifts away from its cells.
void AddColumnHeads(Object& table) {
  const auto heads =
      AddRow(table, kCellGap).Height(32).Pad(Theme::kGap, 0, Theme::kGap + Theme::kGapSmall, 0);
  const auto add = [&](const char* text) {
    return AddOverline(heads, text).FontSize(20).Tint(Theme::kMuted);
  };
  add("Week").Width(kWeekWidth).Align(kCentre);
  add("Date").Width(kDateWidth).Grow(kSpareShare);
  add("Time").Width(kTimeWidth).Grow(kSpareShare);
  // Stands over both the logo and the name, so it gets no fixed width and simply grows.
  add("Opponent").Grow();
  add("Place").Width(kPlaceWidth).Grow(kSpareShare);
  // Covers two cells and the gap between them: 22 + 12 + 80 = 114.
  add("Result").Width(kOutcomeWidth + kCellGap + kScoreWidth);
}

/// The coach, who stands in for the quarterback in the first week and says what a season asks.
Widget<Rect> AddFirstWeekCoach(Object& stage) {
  const auto coach = AddColumn(stage, Theme::kGapSmall).Named("FirstWeekCoach");
  const auto words = AddPanel(coach).Column(Theme::kGapTiny).Pad(Theme::kGap, Theme::kGapSmall);
  AddHeading(words, "Your first week").Tint(Theme::kLightGold);
  AddParagraph(words, "Each win lifts you in the standings, and the best records go on to the play-offs.");
  AddPicture(coach, "UI/Tutorial/Pose3").Grow()->fit = Image::Fit::Contain;
  // Starts hidden, so the quarterback is what the stage shows until the coach is switched on.
  return coach.Hidden();
}

// Builds the left column: the team's banner, and below it the stage that holds both the
// quarterback and the coach. QBImgHandler gets a reference to each of the two.
void AddUserTeam(Object& parent, Schedule& schedule, const Showpiece& quarterback, ScreenBehaviour& screens) {
  const auto column = AddColumn(parent, Theme::kGapSmall).Width(kTeamWidth);
  const auto banner = AddTeamBanner(column);
  schedule.userBadge = banner;
  schedule.plTeamText = banner->name;
  schedule.plTeamLogo = banner->logo;
  const auto stage = AddStage(column, quarterback).Grow();
  const auto choice = AddNode(stage, "FirstWeekChoice").Floating();
  QBImgHandler& pictures = choice.Part<QBImgHandler>();
  // Found by name, so AddStage must have put a child called Quarterback below the stage.
  pictures.QBimg = stage.object().FindBelow("Quarterback");
  pictures.DorranInsImg = AddFirstWeekCoach(stage).object();
  // The screen is never switched off, so the choice is made again each time that it is shown.
  screens.shown.Subscribe(pictures, [choice = Ref<Object>(choice.object())](const std::string& screen) {
    // The event carries the name of the screen that is shown, so other screens leave the choice
    // alone.
    if (screen != ScreenNames::kSchedule) return;
    // Switching off first matters: the node is normally active already, and setting it active
    // again would change nothing and so bring no new choice.
    choice->SetActive(false);
    choice->SetActive(true);
  });
}

// The bar below the table. Play Ball starts in view and Continue hidden, and the schedule holds
// both buttons, so it can exchange them.
void AddNextGame(Object& parent, Schedule& schedule) {
  const auto bar =
      AddPanel(parent, "NextGame").Height(96).Row(Theme::kGapLarge).Pad(Theme::kGapLarge, 0, Theme::kGap, 0);
  const auto record = AddColumn(bar, 0).Align(kCentre).Width(96);
  AddOverline(record, "Record").Align(kCentre);
  schedule.recordText = AddHeading(record, "").Align(kCentre);
  AddShape(bar, Theme::kLine).Size(1, 56);
  const auto words = AddColumn(bar, 0).Grow().Align(kCentre);
  schedule.weekText = AddOverline(words, "");
  schedule.nextGameText = AddHeading(words, "");
  schedule.PlayBallButton_ScheduleScreen =
      AddPrimaryButton(bar, "Play Ball", Calls(schedule, &Schedule::OnPlayButonClicked), "football")
          .Width(240);
  schedule.ContinueButton_ScheduleScreen =
      AddPrimaryButton(bar, "Continue", Calls(schedule, &Schedule::OnContinueButtonClicked), "play")
          .Width(240)
          .Hidden();
}

}  // namespace

// Registers the function that builds a row, and not a row itself. It has to run before rows are
// asked for under this path.
void RegisterScheduleRow() {
  Service<Templates>().Register(StringConstants::MATCH_SCHEDULE_ELEMENT_PATH, BuildWeekRow);
}

// Needs ui.scrnBhvrScript, which is dereferenced for the team column and again to register the
// screen. It sets ui.seasonScheduleScript, which the play-off page reads, so it must run before
// BuildPlayOffPage.
void BuildScheduleScreen(const MenuParts& menu) {
  UIManager& ui = menu.ui;
  const Screen screen = AddScreen(menu.canvas, ScreenNames::kSchedule, "Season Schedule");
  Schedule& schedule = screen.root.Part<Schedule>();
  const SeasonTemplates& templates = SeasonTemplates::Load();
  schedule.rookieScheduleObj = templates.rookieScheduleObj;
  schedule.collegiateScheduleObj = templates.collegiateScheduleObj;
  schedule.allProScheduleObj = templates.allProScheduleObj;

  // The back button's action needs the schedule, which lives on the screen's root, so the button
  // can only be added once the screen exists.
  GiveBackButton(screen.header, Calls(schedule, &Schedule::OnBackButton));
  AddFixedResultButtons(screen.header.bar, schedule);
  schedule.teamPageBtn = AddButton(screen.header.bar, "Standings", {}, "standings");

  screen.body.Row(Theme::kGapLarge);
  AddUserTeam(screen.body, schedule, menu.quarterback, *ui.scrnBhvrScript);
  const auto weeks = AddColumn(screen.body).Grow();
  const auto table =
      AddPanel(weeks).Grow().Column(Theme::kGapTiny).Pad(12, Theme::kGapSmall, Theme::kGapTiny, 12);
  AddColumnHeads(table);
  // The list starts without rows. The schedule keeps its content node and not the scroll view, so
  // that rows can be put straight inside it.
  schedule.container = AddScrollList(table, "Weeks", Theme::kGapTiny).Grow()->content;
  AddNextGame(weeks, schedule);

  ui.seasonScheduleScript = schedule;
  ui.scrnBhvrScript->Register(screen.root);
  ui.Panel(UIData::nameOfScreens::Season_Schedule_Screen) = screen.root;
}

}  // namespace tevra
