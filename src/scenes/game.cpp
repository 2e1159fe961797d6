/*
 * Gathers the registration of every group of scenes behind one call, which runs them in a fixed
 * order, match and field first.
 */
#include "scenes/game.h"

#include "scenes/coachroom/coach_room.h"
#include "scenes/editor/editor.h"
#include "scenes/field/field.h"
#include "scenes/match/match.h"
#include "scenes/menu/menu.h"
#include "scenes/season/season.h"
#include "scenes/trials/trials.h"

namespace tevra {

void RegisterGame() {
  RegisterMatch();
  RegisterField();
  RegisterMenu();
  RegisterSeason();
  RegisterCoachRoom();
  RegisterEditor();
  RegisterTrials();
}

}  // namespace tevra
