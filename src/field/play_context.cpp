#include "field/play_context.h"

#include <algorithm>

#include "frame/data_registry.h"
#include "frame/game_modes.h"
#include "match/play_caller.h"

namespace tevra {

bool IsManCoverage() {
  if (!PlayManger::Instance) return false;
  const auto same_letter = [](unsigned char a, unsigned char lower) { return std::tolower(a) == lower; };
  return !std::ranges::search(PlayManger::Instance->SelectedCoverName, std::string_view(" man"), same_letter)
              .empty();
}

bool IsBoxView() { return GameModes::Instance().SelectedView() == EnumData::typesOfView::BOXVIEW; }

const AnimationData& AnimationTables() { return ClassReferencesData::instance->AnimationData(); }

}  // namespace tevra
