/*
 * Turns the named signals of a cut-scene's timeline into actions on the match's ball, the
 * highlight wipe and the TimeLinehandler. A signal arrives in OnMessage, and a name that is not
 * listed there does nothing.
 */
#include "field/cutscenes/signals.h"

#include "field/ball/ball.h"
#include "field/cutscenes/highlight.h"
#include "field/cutscenes/spawner.h"
#include "field/kicks/ball_kicker.h"
#include "match/game_controller.h"

namespace tevra {
namespace {

// Readies the match's ball, which the handler hid when the scene began, and returns its kicker. It
// is shown and taken from its parent before it is placed, and the kick must come after, so that it
// starts from the spot.
BallKickControler& TeeUp(const Object& spot) {
  Ball& ball = *Ball::_instance;
  ball.SetVisible(true);
  ball.UnparentMe();
  ball.SetBallPos(spot.Position());
  ball._Ball->SetRotation(spot.Rotation());
  return *ball._Ball->Get<BallKickControler>();
}

}  // namespace

void TimelineEventsScript::GoalKickEvent() {
  TeeUp(*GoalKickPos).KickBall(GameController::Instance->GoalChances);
}

void TimelineEventsScript::PuntKickEvent() { TeeUp(*PuntKickPos).KickBallPunt(); }

void TimelineEventsScript::CompleteTimelineCall() { TimeLinehandler::Instance->CallComplete(); }

void TimelineEventsScript::ShowHighLight() { HightLightScript::_Instance->ShowHighlight(); }

void TimelineEventsScript::OnMessage(std::string_view name, float /*value*/) {
  if (name == "GoalKickEvent") GoalKickEvent();
  if (name == "PuntKickEvent") PuntKickEvent();
  if (name == "CompleteTimelineCall") CompleteTimelineCall();
  if (name == "ShowHighLight") ShowHighLight();
  if (name == "ShowStartToHalf") HightLightScript::_Instance->ShowStartToHalf();
  if (name == "ShowHalftoEnd") HightLightScript::_Instance->ShowHalftoEnd();
  if (name == "HideMatchBall") Ball::_instance->SetVisible(false);
}

}  // namespace tevra
