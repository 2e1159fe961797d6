// Short ways to the menu's switcher and panels.
#pragma once

#include "frontend/ui_manager.h"

namespace tevra {

inline void ShowScreen(const char* name) { UIManager::instance->scrnBhvrScript->SetScreen(name); }

inline void ShowPanel(UIData::nameOfScreens panel, bool show) {
  UIManager::instance->SetScreenStatus(UIManager::instance->Panel(panel), show);
}

}  // namespace tevra
