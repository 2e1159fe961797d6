// The question is a low strip, so that the whole defence stays in sight above it.
#include "match/question/answer_clock.h"
#include "match/question/coverage_question.h"
#include "match/question/outcome_calculator.h"
#include "scenes/match/screens.h"

namespace tevra {
namespace {

constexpr float kStripHeight = 148;

void AddVerdict(Object& canvas, PositiveNegativeEventCalculator& outcome) {
  // The toast sits at 148 + 12 = 160, just above the strip. It hangs from the canvas and not from
  // the strip, so hiding the strip does not take the verdict away with it.
  const auto toast = AddStrip(canvas, Theme::kPanel).Named("Verdict").At(kBottom, {0, kStripHeight + 12});
  outcome.verdict = toast.Height(52).Row(Theme::kGap).Pad(Theme::kGapHuge, 0).PopIn(0.8f).Hidden();
  toast->border = 1;
  toast->border_color = Theme::kGold;
  outcome.AnswerResult = AddHeading(toast, "");
  outcome.TimeVal = AddLabel(toast, "").FontSize(20);
}

}  // namespace

void BuildQuestion(Object& canvas, GameController& match, const QuestionParts& parts) {
  const auto strip = AddPanel(canvas, "QuesAnsPanel").DockBottom(kStripHeight).SlideIn({0, -40}).Hidden();
  strip->radius = strip->border = strip->shadow = 0;
  match.QuesAnsPanel = strip.Column(Theme::kGapSmall).Pad(Theme::kMargin, 12, Theme::kMargin, 14);

  AddShape(strip, Theme::kRaised).Floating().DockTop(6);
  // Lies exactly over the dull track added before it, which shows wherever this bar no longer
  // reaches. Both float, so the strip's column leaves no room for them.
  const auto time_left = AddShape(strip, Theme::kGold).Floating().DockTop(6);
  time_left->gradient = Theme::kLightGold;
  time_left->gradient_across = true;
  parts.clock.time_left_bar = time_left;

  const auto head = AddRow(strip, 12).Height(46);
  AddStrip(head, Theme::kLightGold).Size(12, 30);
  parts.question.QuestionText = AddHeading(head, "").Grow();
  AddIcon(head, "clock", 28).Tint(Theme::kLightGold);
  // The fixed width and right alignment keep the number in place when it loses a digit.
  parts.clock.TimerText =
      AddHeading(head, "").FontSize(42).Tint(Theme::kLightGold).Width(44).Align(kMiddleRight);
  // With as many columns as there are options, the answers share one row. The container is empty
  // here, and BuildAnswerButton is the template for what goes in it.
  parts.question.OptionsContainer = AddNode(strip, "Options").Grid(kOptionCount, 12);
  AddVerdict(canvas, parts.outcome);
}

void BuildAnswerButton(Object& option) {
  AnswersPrefabScript& script = option.Add<AnswersPrefabScript>();
  const auto button = AddButton(Edit(option).Column(), "", Calls(script, &AnswersPrefabScript::onClick));
  button.Named("Answer").Height(68).FontSize(38);
  button->silent = true;
  // The button is made with an empty label, and the script needs that Text to fill it in.
  script._myOptionText = button.object().GetBelow<Text>();
  script.initialColor = Theme::kWhite;
  script.outline = AddShape(button, Theme::kNight, Theme::kControlRadius).Floating().Hidden();
  // The outline is added after the label, so it is moved to the front of the child order to lie
  // behind the text.
  script.outline->object().SetSiblingIndex(0);
  script.outline->border = 3;
}

}  // namespace tevra
