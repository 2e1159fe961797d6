// What every source file of the match controller needs.
#pragma once

#include "match/game_controller.h"
#include "match/match_clocks.h"
#include "match/match_context.h"
#include "match/rules/periods.h"
#include "match/rules/series.h"
#include "platform/ui.h"

namespace tevra {

inline constexpr float kSpottedBallHeight = 0.225f;
inline const Vec3 kMidfield{0, 0, 0};

inline TimerManager& Clocks() { return *TimerManager::instance; }
inline FieldPort& TheField() { return Port<FieldPort>(); }
inline CutScenePort& CutScenes() { return Port<CutScenePort>(); }
/// Null without a season controller.
inline SeasonMatchState* Season() { return Port<SeasonPort>().State(); }

/// Whether the game cast of a play with this outcome sets the play clock going. After the other outcomes it
/// waits for the teams to line up.
bool RestartsPlayClock(EventState outcome);

}  // namespace tevra
