#pragma once

#include "match/rules/question.h"
#include "platform/scene.h"
#include "platform/ui.h"

namespace tevra {

/// Prepares the question when a play is picked, and shows it when the play freezes.
class QuestionAnswerManager : public Component {
 public:
  static inline Ref<QuestionAnswerManager> Instance;

  /// False, with the last question kept, when too few families are left for the wrong options.
  bool AddDataToNextQuestion(const std::string& Answer, const WeightedFamilies& obj);
  void DispalyQuestion();
  void SelectedPlayType(EnumData::typeOfPlays selectedPlayType, int SelectPlayID);
  void TempResetValues() { DispalyQuestion(); }

  QuestionData CurrentQuesData;
  bool IsUserAnswerCorrectly = false;
  bool isUserSelectedanyAns = false;

  Ref<Text> QuestionText, DevAnsText;
  Ref<Object> OptionsContainer;
  Ref<Object> OptionsPrefab;  ///< The button made last.

 private:
  void OnCreate() override { Instance = this; }
};

/// One of the four answers.
class AnswersPrefabScript : public Component {
 public:
  /// With the id of the button that was clicked.
  static inline Event<int> OnButtonClickEvent;

  void SetOptionTextToUI(const std::string& optionText) { _myOptionText->text = optionText; }
  void onClick();
  void OnClickResultHandler(int ClickedObjectID);

  std::string Answer;  ///< The right one, on every button.
  Color initialColor;
  Ref<Text> _myOptionText;
  Ref<Image> outline;

 private:
  void OnEnable() override;
  int Id() const { return object().SiblingIndex(); }
  void Mark(Color color);
};

}  // namespace tevra
