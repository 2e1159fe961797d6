/*
 * Builds the yes-or-no dialogs for punts and field goals from one description each. Two report to
 * the controller; the third asks about the punt again, but reports to the outcome calculator.
 */
#include "match/question/outcome_calculator.h"
#include "scenes/match/screens.h"

namespace tevra {
namespace {

// The name is the stem for the objects: "Punt" gives PuntPanel, PuntNo and PuntYes.
struct Offer {
  std::string name;
  const char* title;
  const char* icon;
  const char* explanation;
  Action on_yes;
  Action on_no;
};

Object& AddOffer(Object& canvas, const Offer& offer) {
  const Dialog dialog = AddDialog(canvas, offer.name + "Panel", offer.title);
  // Thins the dialog's backdrop, so that the field shows through behind the question.
  dialog.root->color.a = 0.45f;
  AddIcon(AddRow(dialog.body).Align(kCentre), offer.icon, 84).Tint(Theme::kLightGold);
  AddParagraph(dialog.body, offer.explanation).Align(kCentre).Tint(Theme::kMuted);
  AddButton(dialog.buttons, "No", offer.on_no).Named(offer.name + "No").Width(220);
  AddPrimaryButton(dialog.buttons, "Yes", offer.on_yes).Named(offer.name + "Yes").Width(220);
  return dialog.root;
}

}  // namespace

void BuildKickOffers(Object& canvas, GameController& match, PositiveNegativeEventCalculator& outcome) {
  Offer punt{
      "Punt",
      "Do you want to punt?",
      "football",
      "A punt gives the ball away far downfield. Come up short instead, and they take over right here.",
      Calls(match, &GameController::OnPuntYes),
      Calls(match, &GameController::OnPuntNO)};
  match.PuntPanel = AddOffer(canvas, punt);
  match.FieldGoalPanel = AddOffer(
      canvas, {"FieldGoal", "Kick a field goal?", "goal-post",
               "A good kick scores three points. A miss gives them the ball right here.",
               Calls(match, &GameController::OnFieldGoalYes), Calls(match, &GameController::OnFieldGoalNo)});

  // The same offer is used again with its words kept. The name has to change, or two sets of
  // objects would share theirs.
  punt.name = "PuntChoice";
  // The argument is the position of the answer and not a truth value: yes is 0 and no is 1.
  punt.on_yes = Calls(outcome, &PositiveNegativeEventCalculator::_OnPuntAnswerButtonClick, 0);
  punt.on_no = Calls(outcome, &PositiveNegativeEventCalculator::_OnPuntAnswerButtonClick, 1);
  outcome.PuntChoicePanel = AddOffer(canvas, punt);
}

}  // namespace tevra
