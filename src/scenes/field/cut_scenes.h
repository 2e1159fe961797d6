#pragma once

namespace tevra {

class GameController;

/// The spawner with its templates, and the wipe.
void BuildCutScenes(GameController& match);
void BuildHighlightWipe();

}  // namespace tevra
