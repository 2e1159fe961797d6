// Short ways to what lies around a match.
#pragma once

#include "frame/application_manager.h"
#include "frame/data_registry.h"
#include "frame/game_modes.h"
#include "frame/records/match_tables.h"
#include "match/field_port.h"

namespace tevra {

using GameModeEnum = ApplicationManager::GameModeEnum;

/// False for every mode in a match that was opened without the menu.
inline bool IsGameMode(GameModeEnum mode) {
  return ApplicationManager::instance && ApplicationManager::instance->GameMode == mode;
}

inline EnumData::typesOfDifficulty ChosenLevel() { return GameModes::Instance().SelectedDiffcultyLevel; }
inline bool IsHelmetView() {
  return GameModes::Instance().SelectedView() == EnumData::typesOfView::HELMETVIEW;
}
inline GameVariableData& MatchTables() { return ClassReferencesData::instance->gameVariableData(); }

inline Vec3 BallPosition() { return Port<FieldPort>().BallObject()->Position(); }

/// The position of the first row whose `key` is the name, or -1.
template <class Rows, class Key>
int IndexOfName(const Rows& rows, Key key, const std::string& name) {
  const auto found = std::ranges::find(rows, name, key);
  return found == rows.end() ? -1 : static_cast<int>(found - rows.begin());
}

}  // namespace tevra
