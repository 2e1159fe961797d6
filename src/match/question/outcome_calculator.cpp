/*
 * Settles a play once the question's clock has stopped. TimerStopedCalculateEvent passes the
 * answer to EventsCaluculator, which draws a reward for a right answer or a mishap for a wrong or
 * absent one, and then adds to the match's totals. The outcome reaches the rest of the match
 * through GameController's CurrentEvent, while the labels describe it. A routine then shows the
 * verdict, resumes the game and hides the verdict again, unless Cancel stops it first.
 */
#include "match/question/outcome_calculator.h"

#include "frame/kit/theme.h"
#include "match/game_controller.h"
#include "match/match_context.h"
#include "match/question/answer_clock.h"
#include "match/question/coverage_question.h"
#include "match/rules/reward_ids.h"

namespace tevra {
namespace {

using Calculator = PositiveNegativeEventCalculator;

constexpr float kResumeDelay = 1;
// Counted from the resume, so the verdict is up for 2.5 seconds in all.
constexpr float kVerdictAfterResume = 1.5f;
constexpr int kUnansweredSackYards = 7;

struct RewardTrace {
  std::string_view id, name;
};
// These names go to the log and have no part in the choice of a reward.
constexpr RewardTrace kRewardTraces[] = {{StringConstants::SECOND_REWARD_ID, "SECOND_REWARD_ID"},
                                         {StringConstants::THIRD_REWARD_ID, "THIRD_REWARD_ID"},
                                         {StringConstants::FOURTH_REWARD_ID, "FOURTH_REWARD_ID"},
                                         {StringConstants::FIFTH_REWARD_ID, "FIFTH_REWARD_ID"},
                                         {StringConstants::SIXTH_REWARD_ID, "SIXTH_REWARD_ID"},
                                         {StringConstants::SEVENTH_REWARD_ID, "SEVENTH_REWARD_ID"}};

GameController& Match() { return *GameController::Instance; }
GameVariableData::PositiveEventDataBase& Rewards() {
  return MatchTables().gameTimerDatabase.positiveEventDataBase;
}

}  // namespace

void Calculator::TimerStopedCalculateEvent() {
  // Later steps fill just the labels that suit the outcome, so without this the last play's yards
  // or result could stay on show.
  for (const auto& label :
       {AnswerResult, TimeVal, ResultVal, YardVal, CurrentDown, CurrentHalf, RemainingTime}) {
    label->text.clear();
  }
  const QuestionAnswerManager& question = *QuestionAnswerManager::Instance;
  EventsCaluculator(LogicTimerManagement::Instance->valueOfTimerWhenAnswered, ChosenLevel(),
                    question.isUserSelectedanyAns, question.IsUserAnswerCorrectly);
  // A question that ran out counts as a pass too, and its coverage is recorded among the wrong
  // ones.
  ++Match().TotalPassesThrowed;
  if (question.isUserSelectedanyAns && question.IsUserAnswerCorrectly) {
    ++Match().TotalCorrect;
  } else {
    Match().AddDataIntoWrongCoverageDic(question.CurrentQuesData.CorrentAnswer);
  }
}

void Calculator::EventsCaluculator(float valueOfTimerWhenAnswered, EnumData::typesOfDifficulty SelectedMode,
                                   bool isUserAnsweredAnyQuestion, bool isAnswerIsCorrect) {
  TimeVal->text = fmt::format("Your Response time is {} MiliSeconds", valueOfTimerWhenAnswered);
  CurrentDown->text = fmt::format("Current Down is {}", Match().CurrentDown);
  CurrentHalf->text = fmt::format("Current half is {}", Match().CurrentQuarter);
  RemainingTime->text = fmt::format("Remaining half's time is {}", Match().RemainingTimeinCurrentHalf);

  // Both flags are needed. IsUserAnswerCorrectly is written when an option is clicked, so after a
  // question that ran out it still holds the result of an earlier one.
  const bool right = isUserAnsweredAnyQuestion && isAnswerIsCorrect;
  AnswerResult->text = right ? "Correct Answer " : "Incorrect Answer ";
  AnswerResult->color = right ? Theme::kGood : Theme::kBad;
  if (right) {
    Reward(valueOfTimerWhenAnswered, SelectedMode);
  } else {
    LogInfo("<<<<<<<<<<< Wrong Answer>>>>>>>>");
    CalulateNegativeEvent(isUserAnsweredAnyQuestion, isAnswerIsCorrect);
  }
  // A routine left over from the last verdict would otherwise hide this one early, or resume the
  // game a second time.
  StopRoutines();
  Start(onEventSelectedResult());
}

Routine Calculator::onEventSelectedResult() {
  verdict->SetActive(true);
  co_await Seconds(kResumeDelay);
  Match().ResumeGame();
  co_await Seconds(kVerdictAfterResume);
  verdict->SetActive(false);
}

// Before the resume delay is up, this also keeps ResumeGame from being called. Afterwards it just
// takes the verdict down.
void Calculator::Cancel() {
  StopRoutines();
  verdict->SetActive(false);
}

// The outcome is Complete for every reward, a touchdown pass included. The touchdown returns
// before any yards are drawn, since its label takes the place of the gain.
void Calculator::Reward(float milliseconds, EnumData::typesOfDifficulty level) {
  Match().CurrentEvent = EventState::Complete;
  const ResponseBands bands = ResponseBandsOf(level);
  const std::string id = CalculatePositiveEvent(milliseconds, bands.quick, bands.fair, bands.slow);
  if (id == StringConstants::TD_PASS) return TouchDownEvent();

  const int row = GetIndexInList(id);
  if (level == EnumData::typesOfDifficulty::AllPro) LogInfo("indexOfPostiveEventInDatabase {}", row);
  AwardedYard = CalculateRandom(row);
  YardVal->text = fmt::format("Gain {} Yard ", AwardedYard);
}

// The three limits are the level's response bands in milliseconds, from quick to slow. RewardFor
// weighs them together with the down, the yard line and a random draw.
std::string Calculator::CalculatePositiveEvent(float valueOfTimerWhenAnswered, int FirstPosMaxval,
                                               int SecondPosMaxval, int ThirdPosMaxval) {
  const std::string id =
      RewardFor(valueOfTimerWhenAnswered, {FirstPosMaxval, SecondPosMaxval, ThirdPosMaxval},
                Match().CurrentDown, Match().CurrentYardLine, RandomInt(0, kOutcomeDraws));
  const auto traced = std::ranges::find(kRewardTraces, id, &RewardTrace::id);
  if (traced != std::end(kRewardTraces)) LogInfo("{}", traced->name);
  return id;
}

int Calculator::GetIndexInList(const std::string& thisAssetName) {
  // An id that is not in the table gives a negative position, which is raised to row 0.
  // CalculateRandom looks the row up with at(), which would throw on a negative one.
  return std::max(0, IndexOfName(Rewards()._positiveEventData,
                                 &GameVariableData::PositiveEventData::positiveEventID, thisAssetName));
}

int Calculator::CalculateRandom(int indexOfPositiveEventInDatabase) {
  const auto& row = Rewards()._positiveEventData.at(indexOfPositiveEventInDatabase);
  return RandomInt(row.MinYardsToGain, row.MaxYardsToGain);
}

// An absent answer is drawn from its own odds and ignores DefaultState. A wrong answer takes its
// odds from the table row for the down, quarter, time left and yard line.
void Calculator::CalulateNegativeEvent(bool isUserAnsweredAnyQuestion, bool /*isAnswerIsCorrect*/) {
  LogInfo("CalulateNegativeEvent ");
  if (!isUserAnsweredAnyQuestion) {
    const int draw = RandomInt(0, kOutcomeDraws);
    LogInfo("user not answered any question  {}", draw);
    Suffer(MishapForNoAnswer(draw));
    // Sack has already written yards drawn for the current play. This replaces them on the label
    // with the fixed loss for an unanswered question.
    if (Match().CurrentEvent == EventState::Sack) YardLoss(kUnansweredSackYards);
    return;
  }
  const GameController& match = Match();
  LogInfo("user  answered a question>>>>>>>>>>>>>>  ");
  LogInfo("GameController.Instance.CurrentDow  {}", match.CurrentDown);
  LogInfo("GameController.Instance.CurrentHalf  {}", match.CurrentQuarter);
  LogInfo("GameController.Instance.RemainingTimeinCurrentHalf  {}", match.RemainingTimeinCurrentHalf);
  RandomizationOfEvents(
      MatchTables().gameTimerDatabase.negitiveEventDataBase._NegitveEventData.at(NegativeRowFor(
          match.CurrentDown, match.CurrentQuarter, match.RemainingTimeinCurrentHalf, match.CurrentYardLine)));
}

void Calculator::RandomizationOfEvents(const GameVariableData::NegitiveEventData& row) {
  // DefaultState set to Complete means that the table decides. With any other value no draw is
  // made, and the chosen outcome is turned into its mishap.
  const std::optional<Mishap> mishap = DefaultState == EventState::Complete
                                           ? MishapForDraw(row, RandomInt(0, kOutcomeDraws))
                                           : MishapFor(DefaultState);
  // The last play's outcome may be one that starts nothing, such as a delay of game.
  Suffer(mishap.value_or(Mishap::Incomplete));
}

// Each case sets CurrentEvent through its own method. The two penalties then add their fixed
// yards, 15 or 10, which appear on the label and are not passed to the match.
void Calculator::Suffer(Mishap mishap) {
  switch (mishap) {
    case Mishap::Sack: return Sack();
    case Mishap::FumbleDrop: return FumbleDrop();
    case Mishap::InterCeption: return InterCeption();
    case Mishap::Incomplete: return Incomplete();
    case Mishap::InterceptionReturnForTD: return InterceptionReturnForTD();
    case Mishap::PersonalFoul: PersonalFoul(); return YardLoss(15);
    case Mishap::IllegalHands: OffensiveIllegalHandstoFace(); return YardLoss(10);
  }
}

void Calculator::SetOutcome(EventState outcome, const char* words, const char* notice) {
  // The notice looks at the outcome, and must not take the last play's penalty for this one's.
  Match().CurrentEvent = outcome;
  ResultVal->text = fmt::format("Negtive Event There will be {}", words);
  // Without a notice the user is told nothing here. Fumbles and penalties pass none.
  if (notice) Match().ShowNotificaition(notice);
}

void Calculator::TouchDownEvent() {
  YardVal->text = "Touch Down Event ";
  IsTouchDown = true;
}

void Calculator::Sack() {
  // The least loss depends on the play called, and the draw starts from it. If LeastSackLoss gives
  // 5, the range handed to RandomInt is 5 to 8.
  const int least = LeastSackLoss(Match().CurrentPlay);
  YardLoss(RandomInt(least, least + 3));
  SetOutcome(EventState::Sack, "Sack", "Sack");
}

void Calculator::PersonalFoul() {
  LogInfo("PersonalFoul");
  // Penalties share the Fumble state, which DecideNextStep treats on fourth down as a down to be
  // replayed. Giving them another state would change what follows the play.
  SetOutcome(EventState::Fumble, "Personal Foul");
}

void Calculator::OffensiveIllegalHandstoFace() {
  SetOutcome(EventState::Fumble, "Offensive Illegal Hands to the Face");
}

void Calculator::InterceptionReturnForTD() {
  SetOutcome(EventState::TouchdownIntercept, "Interception Return For Touch down", "INTERCEPTION");
}

void Calculator::InterCeption() { SetOutcome(EventState::Intercept, "InterCeption", "INTERCEPTION"); }
void Calculator::Incomplete() { SetOutcome(EventState::Incomplete, "Incomplete event", "INCOMPLETE"); }
void Calculator::YardLoss(int count) { YardVal->text = fmt::format("{} Yard loss ", count); }

void Calculator::OnDefaultChange() {
  using E = EventState;
  // The order has to match the entries of the dropdown, as the choice is taken by position: entry
  // 3 forces a sack, and entry 0 hands the decision back to the table.
  constexpr std::array kChoices{E::Complete,           E::Fumble,    E::FumbleReturn, E::Sack, E::Intercept,
                                E::TouchdownIntercept, E::Incomplete};
  const size_t choice = DefaultEventDropDown->value;
  // A position past the last entry leaves the former choice in force.
  if (choice < kChoices.size()) DefaultState = kChoices[choice];
}

void Calculator::ShowPuntChoiceToUser(std::function<void(bool)> _callbackEvent) {
  // The event is static and keeps its subscribers. Emptying it first means that one press answers
  // the latest callback and not the earlier ones as well.
  PuntChoiceEvent = {};
  PuntChoiceEvent.Subscribe(*this, std::move(_callbackEvent));
  PuntChoicePanel->SetActive(true);
}

void Calculator::_OnPuntAnswerButtonClick(int Puntchoice) {
  // Button 1 declines the punt, and any other number accepts it.
  PuntChoiceEvent.Raise(Puntchoice != 1);
  PuntChoicePanel->SetActive(false);
}

std::string Calculator::CalculatePuntID() {
  return PuntRewardFor(Match().CurrentYardLine, RandomInt(0, kOutcomeDraws));
}

int Calculator::GetIndexInPuntList(const std::string& thisAssetName) {
  LogInfo("This asset {}", thisAssetName);
  // As with the rewards, an unknown id falls back to row 0.
  return std::max(0, IndexOfName(Rewards()._positiveEventPuntData,
                                 &GameVariableData::PositiveEventPuntData::positiveEventID, thisAssetName));
}

}  // namespace tevra
