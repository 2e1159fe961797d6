/*
 * Answers questions about the current play from shared game objects and keeps no state of its own.
 */
#include "field/play_context.h"

#include "frame/data_registry.h"
#include "frame/game_modes.h"
#include "match/play_caller.h"
#include "platform/text/strings.h"

namespace tevra {

bool IsManCoverage() {
  // The leading space makes "man" start a word: "Cover 1 Man" counts, "Roman" does not.
  return PlayManger::Instance && Contains(LowerCase(PlayManger::Instance->SelectedCoverName), " man");
}

bool IsBoxView() { return GameModes::Instance().SelectedView() == EnumData::typesOfView::BOXVIEW; }

const AnimationData& AnimationTables() { return ClassReferencesData::instance->AnimationData(); }

}  // namespace tevra
