// What surrounds the bracket: its heading, the user's next game, and the way into it.
#include "scenes/season/screens.h"
#include "season/rules/bracket.h"
#include "season/screens/play_off_panel.h"
#include "season/screens/season_schedule_screen.h"
#include "season/screens/standings_page.h"

namespace tevra {
namespace {

using Panel = UIData::nameOfScreens;
using Schedule = SeasonScheduleScreen;

constexpr float kButtonWidth = 260;

void AddPanels(Object& parent, UIManager& ui) {
  std::vector<Ref<PlayOffUIManager>> stages;
  for (int stage = kFirstStage; stage <= kFinalStage; ++stage) {
    stages.emplace_back(AddStagePanel(parent, stage));
    // Relies on the enum listing the stage screens one after another in stage order: the third
    // stage lands two places after PlayOffSet1Screen.
    const int index = static_cast<int>(Panel::PlayOffSet1Screen) + stage - kFirstStage;
    ui.Panel(static_cast<Panel>(index)) = stages.back()->object();
  }
  // Both levels share the same panels. The lists are assigned before `stages` is changed below, so
  // those changes reach only All Pro.
  ui.plyOffUiManagerRookie = ui.plyOffUiManagerCollegiate = stages;

  // All Pro has a first stage of its own. Its list has a fifth place, which shows the final too.
  stages.front() = AddWildCardPanel(parent);
  // With four stages the list becomes wild card, second, third, final, final.
  stages.push_back(stages.back());
  ui.plyOffUiManagerAllPro = stages;
  ui.Panel(Panel::PlayOffAllProScreen) = stages.front()->object();
}

void AddNextGame(Object& parent, StandingsPage& page, UIManager& ui) {
  const auto words = AddColumn(parent, 0).At(kTop).Width(360);
  page.statusText = AddOverline(words, "").Align(kCentre);
  page.nextGameText = AddTitle(words, "").FontSize(Theme::kHeadingSize).Align(kCentre);

  Schedule& schedule = *ui.seasonScheduleScript;
  // The three buttons stand in the same place and start hidden, so showing two at once would lay
  // one over the other.
  const auto add = [&](const char* label, Action action, const char* icon) {
    return AddPrimaryButton(parent, label, std::move(action), icon).At(kBottom).Width(kButtonWidth).Hidden();
  };
  schedule.PlayBallButtons_Playoff = {
      add("Play Ball", Calls(schedule, &Schedule::OnPlayButonClicked), "football")};
  schedule.ContinueButton_Playoff = {
      add("Continue", Calls(schedule, &Schedule::OnContinueButtonClicked), "play")};
  page.endSeasonButton = add("End Season", Calls(ui, &UIManager::onSeasonModeEnded), "flag");
}

}  // namespace

// Dereferences ui.seasonScheduleScript, which BuildScheduleScreen sets, so that screen must be
// built first.
void BuildPlayOffPage(StandingsPage& page, Object& parent, UIManager& ui) {
  const Screen screen =
      AddScreen(parent, "PlayOffSetsScreen", "", Calls(page, &StandingsPage::OnBackClicked));
  // The shade goes into the root's first child and not into the root itself, so it depends on the
  // order in which AddScreen adds its children.
  AddShape(screen.root.object().Child(0), Theme::kNight.WithAlpha(0.6f));
  ui.playOffHeadingText = screen.header.title;
  AddFixedResultButtons(screen.header.bar, *ui.seasonScheduleScript);
  AddPanels(screen.body, ui);
  AddNextGame(screen.body, page, ui);
  ui.Panel(Panel::PlayOffSetsScreen) = screen.root.Hidden();
}

}  // namespace tevra
