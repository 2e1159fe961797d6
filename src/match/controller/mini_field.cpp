// The lines and marks on the game cast's little field. x is 0 at the user's goal line for the lines, and at
// midfield for the marks; it falls toward the opponent's goal.
#include "match/controller/common.h"

namespace tevra {
namespace {

constexpr float kArrowHeight = -35;
constexpr float kArrowThickness = 5;
constexpr float kArcHeight = 11;
constexpr float kArcRise = 118.0f / 400;
/// A mark stops this short of its end, which leaves room for its head.
constexpr float kMarkGap = 5;

float OnTheField(float yard_line) { return std::clamp<float>(yard_line, -kGoalLine, kGoalLine); }

}  // namespace

void GameController::DrawSeriesLines() {
  const auto draw = [this](Rect& line, int yard_line) {
    line.offset = {-BallLine_Multiplier * (OnTheField(yard_line) + kGoalLine) / kYardsToGain, 0};
    line.object().SetActive(true);
  };
  const int start = IsAiPlaying ? -AI_YardvalOnFirstDown : YardvalOnFirstDown;
  draw(*GameCastLine, IsAiPlaying ? -AI_CurrentYardLine : CurrentYardLine);
  draw(*GameCastInitialLine, start);
  draw(*GameCastFinalLine, IsAiPlaying ? start - kYardsToGain : start + kYardsToGain);
}

void GameController::HideSeriesLines() {
  ArrowParent->DestroyChildren();
  for (const Ref<Rect>& line : {GameCastLine, GameCastInitialLine, GameCastFinalLine}) {
    line->object().SetActive(false);
  }
}

void GameController::DrawLastPlayMark() {
  ArrowParent->DestroyChildren();
  const EventState outcome = IsAiPlaying ? AI_currentEvent : CurrentEvent;
  const int from = IsAiPlaying ? AI_previousYardLine : previousYardLine;
  const int to = IsAiPlaying ? AI_CurrentYardLine : CurrentYardLine;
  if (outcome == EventState::KickFieldGoal) return;
  if (outcome == EventState::Punt) {
    // A touchback brings the ball out again, so the spot is not where the punt came down.
    DrawPuntArc(from, std::max(CurrentYardLine, from + RandomPuntYardVal));
  } else if (to > from) {
    AssignArrowToPlayPositive(from, to, false);
  } else if (to < from) {
    AssignArrowToPlayNegative(from, to, CurrentDown);
  }
}

void GameController::AssignArrowToPlayPositive(float startPos, float endPos, bool flipArrow) {
  const float length = (OnTheField(endPos) - startPos) * OffSetValueForArrowSize / kYardsToGain;
  AddMark(GameCastArrowPrefab, startPos, kArrowHeight, {length - kMarkGap, kArrowThickness},
          IsAiPlaying != flipArrow);
}

void GameController::AssignArrowToPlayNegative(float startPos, float endPos, int /*myCurrentDown*/) {
  const float length = std::abs(OnTheField(endPos) - startPos) * OffSetValueForArrowSize / kYardsToGain;
  AddMark(GameCastArrowPrefabNega, startPos, kArrowHeight, {length - kMarkGap, kArrowThickness}, IsAiPlaying);
}

void GameController::DrawPuntArc(float startPos, float endPos) {
  constexpr float kBackOfEndZone = kGoalLine + 8;
  const float length =
      std::abs(std::min(endPos, kBackOfEndZone) - startPos) * OffSetValueForArrowSize / kYardsToGain;
  AddMark(puntArcGameCast, startPos, kArcHeight, {length - kMarkGap, length * kArcRise}, IsAiPlaying);
}

void GameController::AddMark(const Template& mark, float start, float height_above, Vec2 size, bool turned) {
  Object& object = Instantiate(mark, ArrowParent);
  Rect& rect = Rect::Of(object);
  rect.offset = {OffsetValueForArrow * (IsAiPlaying ? start : -start) / kGoalLine, height_above};
  rect.size = size;
  if (turned) object.SetLocalScale({-1, 1, 1});
}

}  // namespace tevra
