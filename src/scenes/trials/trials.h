#pragma once

namespace tevra {

/// The scene "Lobby", which lists every scene, and the small scenes that hold the test components.
void RegisterTrials();

}  // namespace tevra
