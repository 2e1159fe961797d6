#include "scenes/game.h"

namespace tevra {

void RegisterGame() {}

}  // namespace tevra
