#pragma once

namespace tevra {

inline constexpr const char* kFirstScene = "MainMenu(UI)";

/// Registers every scene and template with the running engine, and plugs the ports in.
void RegisterGame();

}  // namespace tevra
