#include "scenes/game.h"

#include "scenes/field/field.h"
#include "scenes/match/match.h"

namespace tevra {

void RegisterGame() {
  RegisterMatch();
  RegisterField();
}

}  // namespace tevra
