// What every part of the field needs to know about the play that is being acted.
#pragma once

#include "frame/animation_triggers.h"
#include "frame/records/animation_data.h"
#include "match/game_controller.h"

namespace tevra {

using PlayEditorEnums::PathType;
using PlayEditorEnums::TeamPlayers;

inline GameController& Match() { return *GameController::Instance; }
/// Settled by the answer, before the ball is thrown.
inline EventState Outcome() { return Match().CurrentEvent; }
inline bool IsInterception(EventState outcome) {
  return outcome == EventState::Intercept || outcome == EventState::TouchdownIntercept;
}
/// Neither whistled dead nor scored on.
inline bool IsBallLive() { return GameController::IsGamePlaying && !Match().isTouchDown; }

/// The defence plays man to man, going by the name of its coverage.
bool IsManCoverage();
bool IsBoxView();
const AnimationData& AnimationTables();

/// Waits for the next frame in which the field is not frozen for the question. Whatever moves or turns a
/// player waits with this, so that the picture stands perfectly still.
struct NextLiveFrame : Wait {
  NextLiveFrame() : Wait(Kind::Condition, 0, [] { return !GameController::IsPaused; }) {}
  bool await_ready() const { return false; }
};

}  // namespace tevra
