/*
 * Builds the coverage question, shows its options as buttons, and marks them once one is clicked.
 * The question is prepared ahead in CurrentQuesData and drawn later by DispalyQuestion. A click is
 * raised to the buttons as an event, so that each can judge itself, and then the answer clock is
 * stopped, which settles the outcome.
 */
#include "match/question/coverage_question.h"

#include "frame/template_paths.h"
#include "match/match_context.h"
#include "match/question/answer_clock.h"

namespace tevra {
namespace {

constexpr Color kRightOption{0, 1, 0, 1};
constexpr Color kWrongOption{1, 0, 0, 1};

}  // namespace

bool QuestionAnswerManager::AddDataToNextQuestion(const std::string& Answer, const WeightedFamilies& obj) {
  DevAnsText->text = "Correct Ans:- " + Answer;
  auto question = MakeQuestion(MatchTables().AllCoverageList, obj, Answer, RandomInt(0, kOptionCount));
  if (question) CurrentQuesData = std::move(*question);
  return question.has_value();
}

void QuestionAnswerManager::DispalyQuestion() {
  for (Object* old : OptionsContainer->Children()) old->SetActive(false);
  OptionsContainer->DestroyChildren();
  QuestionText->text = CurrentQuesData.QuestionStatement;
  for (const std::string& option : CurrentQuesData.AllOptions) {
    OptionsPrefab = Instantiate(StringConstants::OPTION_PREFAB_PATH, OptionsContainer);
    AnswersPrefabScript& button = *OptionsPrefab->Get<AnswersPrefabScript>();
    button.Answer = CurrentQuesData.CorrentAnswer;
    button.SetOptionTextToUI(option);
  }
}

// A play-action call shows no question here.
void QuestionAnswerManager::SelectedPlayType(EnumData::typeOfPlays selectedPlayType, int /*SelectPlayID*/) {
  if (selectedPlayType != EnumData::typeOfPlays::PlayAction) DispalyQuestion();
}

void AnswersPrefabScript::OnEnable() {
  Listen(OnButtonClickEvent, &AnswersPrefabScript::OnClickResultHandler);
  _myOptionText->color = initialColor;
}

void AnswersPrefabScript::onClick() {
  if (LogicTimerManagement::Instance->isTimerOver) return;
  // The event has to come first. The handlers ignore clicks once isTimerOver is set, and
  // OnOptionSelected both sets it and settles the outcome from IsUserAnswerCorrectly, which they
  // write.
  OnButtonClickEvent.Raise(Id());
  LogicTimerManagement::Instance->OnOptionSelected();
}

void AnswersPrefabScript::OnClickResultHandler(int ClickedObjectID) {
  if (LogicTimerManagement::Instance->isTimerOver) return;
  const bool clicked = ClickedObjectID == Id();
  // The right button reveals itself whichever one was clicked. With the answer on button 2 and a
  // click on button 1, button 2 records a wrong answer and turns green, and button 1 turns red.
  if (_myOptionText->text == Answer) {
    QuestionAnswerManager::Instance->IsUserAnswerCorrectly = clicked;
    clicked ? Port<SoundPort>().PlaypositiveSound() : Port<SoundPort>().PlayNegativeSound();
    Mark(kRightOption);
  } else if (clicked) {
    Mark(kWrongOption);
  }
}

void AnswersPrefabScript::Mark(Color color) {
  _myOptionText->color = outline->border_color = color;
  outline->object().SetActive(true);
}

}  // namespace tevra
