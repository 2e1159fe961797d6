#pragma once

namespace tevra::StringConstants {

// The scenes that are loaded by name from several places.
inline constexpr char MAIN_MENU_UI_SCENE[] = "MainMenu(UI)";
inline constexpr char VIRTUAL_COACH_SCENE[] = "VCClassRoom";

}  // namespace tevra::StringConstants
