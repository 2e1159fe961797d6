// How UIManager fills the versus screen. The home team stands on the right.
#include "frame/data_registry.h"
#include "frame/kit/surfaces.h"
#include "frame/team_colors.h"
#include "frontend/team_pictures.h"
#include "frontend/ui_manager.h"
#include "frontend/versus_screen.h"

namespace tevra {
namespace {

const GameVariableData::TevraTeams& Teams() {
  return ClassReferencesData::instance->gameVariableData().teamData;
}

}  // namespace

// Looks up the pictures of both teams by name and hands them to the overload below. If either name
// is empty it returns first, and the screen keeps what it showed before.
void UIManager::setUpVsScreen(const std::string& aName, const std::string& bName, int difficulty,
                              bool isAHome) {
  if (aName.empty() || bName.empty()) return;
  LogInfo("<b>{} : {} </b>", aName, bName);
  // The two lookups get opposite home flags, so one team is always looked up as home and the other
  // as away.
  const TeamPictures a = FindTeamPictures(Teams(), aName, difficulty, isAHome);
  const TeamPictures b = FindTeamPictures(Teams(), bName, difficulty, !isAHome);
  // A scale of -1 on x mirrors the right helmet. It is left unmirrored as soon as either team's
  // pictures are marked as flipped.
  rightHelmet->SetLocalScale({a.flipped || b.flipped ? 1 : -1, 1, 1});
  setUpVsScreen(a.helmet, b.helmet, a.stadium, b.stadium, isAHome, aName, bName);
}

// A is the user's team, whichever side it stands on. With isAHome false, B's name, helmet and
// stadium go to the home side, A's name and helmet to the away side, and awayIsUser lights up.
void UIManager::setUpVsScreen(const std::string& helmetA, const std::string& helmetB,
                              const std::string& stadiumPicA, const std::string& stadiumPicB, bool isAHome,
                              const std::string& aName, const std::string& bName) {
  VersusScreen& screen = *vsScreenScript;
  screen.homeTeamName->text = isAHome ? aName : bName;
  screen.awayTeamName->text = isAHome ? bName : aName;
  screen.HelmetTeamHm->SetPicture(isAHome ? helmetA : helmetB);
  screen.HelmetTeamAw->SetPicture(isAHome ? helmetB : helmetA);
  screen.StadiumPic->SetPicture(isAHome ? stadiumPicA : stadiumPicB);
  screen.homeIsUser->SetActive(isAHome);
  screen.awayIsUser->SetActive(!isAHome);
  // The strip colours are looked up from the labels, so both names must be set before this.
  SetStripColor(*screen.homeStrip, ColorsOfTeam(screen.homeTeamName->text).primary);
  SetStripColor(*screen.awayStrip, ColorsOfTeam(screen.awayTeamName->text).primary);
}

void UIManager::setUpVsScreen(const std::string& helmetA, const std::string& helmetB,
                              const std::string& stadiumPic, const std::string& aName,
                              const std::string& bName) {
  // With a single stadium picture there is nothing to choose between, so it is passed for both
  // teams, and A is always the home team.
  setUpVsScreen(helmetA, helmetB, stadiumPic, stadiumPic, true, aName, bName);
}

std::string UIManager::getStadiumFromTeamName(const std::string& teamName, int gameMode) {
  return FindTeamPictures(Teams(), teamName, gameMode, false).stadium;
}

}  // namespace tevra
