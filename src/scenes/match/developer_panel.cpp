// The read-outs and buttons that are shown only under --developer.
#include "editor/developer/dev_panel.h"
#include "editor/developer/frame_rate.h"
#include "match/menus/coin_toss.h"
#include "match/play_caller.h"
#include "match/question/answer_clock.h"
#include "match/question/coverage_question.h"
#include "match/question/outcome_calculator.h"
#include "scenes/match/screens.h"

namespace tevra {
namespace {

constexpr float kRowHeight = 34;

// Fills in the links of the clock and the outcome calculator to the labels that they write to.
void AddReadOuts(Object& panel, const QuestionParts& parts) {
  PositiveNegativeEventCalculator& outcome = parts.outcome;
  const auto result = AddColumn(panel, 0).Named("ResultPanel");
  parts.clock.ResultPanel = result;
  // Pointers to the links themselves, so that the loop can assign to each of them. The order here
  // is the order on the screen.
  for (Ref<Text>* label : {&outcome.ResultVal, &outcome.YardVal, &outcome.CurrentDown, &outcome.CurrentHalf,
                           &outcome.RemainingTime}) {
    *label = AddCaption(result, "").Wrap();
  }
  // The callback drops the chosen index, so the calculator has to read the choice through this
  // link.
  outcome.DefaultEventDropDown = AddDropdown(panel, "Wrong answer",
                                             {"From the table", "Fumble", "FumbleReturn", "Sack", "Intercept",
                                              "TouchdownIntercept", "Incomplete"},
                                             [&outcome](int) { outcome.OnDefaultChange(); })
                                     .Height(kRowHeight);
}

void AddButtons(Object& panel, GameController& match, PlayManger& caller, LogicTimerManagement& clock) {
  // The panel is looked up at the click and not while building, so the tools do not depend on the
  // coin toss being built first. It does have to exist by the time of the click. Once heads or
  // tails has been called, the button lifts the pause instead of showing the toss again.
  const auto toss = [&match] {
    Toss& coin = *match.TossPanel->Get<Toss>();
    coin.HeadTailSelected ? match.TossPause(false) : coin.ShowTossPanel();
  };
  const std::pair<const char*, Action> buttons[] = {
      {"Ask again", Calls(clock, &LogicTimerManagement::onTempRestartButtonClick)},
      {"Reload", Calls(clock, &LogicTimerManagement::onTempResetButtonClick)},
      {"Lobby", Calls(clock, &LogicTimerManagement::onTempBackButtonClick)},
      {"Restart", Calls(match, &GameController::RestartGame)},
      {"All plays", Calls(caller, &PlayManger::AutomatePlays)},
      {"All coverages", Calls(caller, &PlayManger::AutoMateCover)},
      {"Toss", toss}};
  // Seven buttons in two columns make four rows, with the toss alone in the last.
  const auto grid = AddNode(panel).Grid(2, Theme::kGapTiny);
  for (const auto& [label, action] : buttons) {
    AddButton(grid, label, action).Height(kRowHeight).Pad(0).FontSize(Theme::kBodySize);
  }
}

// Builds the form once and returns its root, which the caller switches on.
Object& AddSituationForm(Object& canvas) {
  const Dialog dialog = AddDialog(canvas, "DevPanel", "Match situation");
  // The form sits on the dialog's root, so hiding its object hides the whole dialog.
  DevPanel& form = dialog.root.Part<DevPanel>();
  const auto fields = AddNode(dialog.body).Grid(2, Theme::kGapSmall);
  form.currentDown = AddInputField(fields, "Down");
  form.currentHalf = AddInputField(fields, "Quarter");
  form.CurrentYardline = AddInputField(fields, "Yard line (own: -20)");
  form.RemainingTime = AddInputField(fields, "Time left");
  form.PlayModes =
      AddDropdown(dialog.body, "Play family", {"ThreeStep", "FiveStep", "SevenStep", "PlayAction"},
                  [&form](int) { form.onDropDonwValueChange(); });
  // Only hides the form. Whatever was typed stays in the fields.
  AddButton(dialog.buttons, "Cancel", [&form] { form.object().SetActive(false); });
  AddPrimaryButton(dialog.buttons, "Save", Calls(form, &DevPanel::OnSaveButtonCLick));
  return dialog.root;
}

/// On a pale plate, as its dark ink would be lost against the night sky. It stands in the row of the
/// developer's buttons, below the score bar and clear of the Timeout button in the corner.
void AddFrameRate(Object& row) {
  const auto plate = AddShape(row, {1, 1, 1, 0.8f}).Named("FrameRate").Row().Pad(4, 2);
  plate.Part<FPSscript>().label = AddLabel(plate, "").Align(kMiddleLeft);
}

}  // namespace

// Builds the tools for everybody and merely hides the canvas from ordinary players, because the
// clock, the question and the outcome calculator are given links to labels in it. The situation
// form and the frame rate are left out altogether without --developer.
void BuildMatchDeveloperPanel(GameController& match, PlayManger& caller, const QuestionParts& parts) {
  const auto canvas = AddCanvas("MatchDeveloperCanvas", kMatchDeveloperLayer);
  if (!IsDeveloper()) canvas.Hidden();
  const auto corner = AddColumn(canvas, Theme::kGapTiny).At(kTopLeft, {Theme::kGap, -kScoreBarRoom}).Hug();
  const auto head = AddRow(corner.Align(kTopLeft), Theme::kGapSmall);
  // Built before the button, whose action needs to hold it. It starts folded away.
  const auto panel = AddPanel(corner).Width(320).Column(Theme::kGapSmall).Pad(12).Hidden();
  AddButton(head, "Tools", [panel] { panel.object().SetActive(!panel.object().IsActive()); })
      .Height(kRowHeight)
      .FontSize(Theme::kBodySize);
  if (IsDeveloper()) {
    // The capture's initialiser runs when the button is made, not when it is clicked, so there is
    // one form, and each click shows that same one.
    AddButton(head, "Situation", [&form = AddSituationForm(canvas)] { form.SetActive(true); })
        .Height(kRowHeight)
        .FontSize(Theme::kBodySize);
    AddFrameRate(head);
  }
  // This stands in the head row and not in the panel, so the answer can be read while the tools
  // are folded away.
  parts.question.DevAnsText = AddBoldLabel(head, "").Tint(Theme::kLightGold);
  parts.question.DevAnsText->shadow = Theme::kNight;
  AddReadOuts(panel, parts);
  AddButtons(panel, match, caller, parts.clock);
}

}  // namespace tevra
