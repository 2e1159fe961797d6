/*
 * Picks the source of the home flag by game mode.
 */
#include "frame/venue.h"

#include "frame/application_manager.h"
#include "frame/ports.h"

namespace tevra {

bool UserPlaysAtHome() {
  using Mode = ApplicationManager::GameModeEnum;
  const SeasonMatchState* season = Port<SeasonPort>().State();
  // Without a season state the answer is home; without an application manager the season's flag
  // decides.
  if (!season || !ApplicationManager::instance) return !season || season->isAtMyHome;

  const ApplicationManager& application = *ApplicationManager::instance;
  switch (application.GameMode) {
    // A saved game whose record is absent counts as away.
    case Mode::SavedGame: return application.SavedData && application.SavedData->isPlayerHome;
    case Mode::SeasonMode: return season->isAtMyHome;
    default: return application.IsAtHomeQMode;
  }
}

}  // namespace tevra
