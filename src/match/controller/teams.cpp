// The names of both teams, and the pictures that go with them.
#include "match/controller/common.h"
#include "match/rules/team_names.h"

namespace tevra {
namespace {

using EnumData::typesOfDifficulty;

/// A match that was opened without the menu has the scene's teams, which are Rookie teams.
typesOfDifficulty LevelOfTeams() {
  return ApplicationManager::instance ? ChosenLevel() : typesOfDifficulty::Rookie;
}

/// One team's pictures, from its downloaded bundle or else from the packaged folder.
struct TeamArt {
  // A bundle is searched by name alone, so the subfolder counts only for the packaged files. For
  // folder "X", the quarterback's jersey is "TeamData/X/Jersey/QB".
  TexturePtr Find(const std::string& subfolder, const std::string& name) const {
    return bundle ? bundle->Find<Texture>(name)
                  : FindTexture("TeamData/" + folder + "/" + subfolder + "/" + name);
  }

  std::string folder;
  // Null sends Find to the packaged folder, both when bundles are off and when the team's bundle
  // is not there.
  std::shared_ptr<Bundle> bundle;
};

bool UsesBundles() { return ApplicationManager::instance && ApplicationManager::instance->UseDLC; }

TeamArt UserArt(const std::string& team) {
  return {GameController::AssetTeamName(team),
          UsesBundles() ? ApplicationManager::instance->PlayerTeamAssets : nullptr};
}

TeamArt OpponentArt(const std::string& team) {
  // Only the opponent's folder name is reduced; the user's is taken as AssetTeamName gives it.
  return {ReducedTeamFolder(GameController::AssetTeamName(team)),
          UsesBundles() ? ApplicationManager::instance->AITeamAssets : nullptr};
}

int RowOf(const std::string& team, typesOfDifficulty level) {
  return IndexOfName(MatchTables().teamData.OfLevel(level), &GameVariableData::TeamRow::nameOfTeam, team);
}

}  // namespace

void GameController::SetTeamsData() {
  // The names come from the saved record, the quick game's choice or the season, in that order. If
  // none applies, the names already set stay.
  const bool resumed = IsGameMode(GameModeEnum::SavedGame);
  LogInfo("{}", resumed ? "SavedGame" : " not SavedGame");
  if (resumed) {
    // Restores both names along with the rest of the match, so it must run before they are used
    // below.
    LoadGameData();
  } else if (IsGameMode(GameModeEnum::QuickGame)) {
    PlayerTeamName = ApplicationManager::instance->plTeamQmode;
    AI_TeamName = ApplicationManager::instance->oppTeamQmode;
  } else if (const SeasonMatchState* season = Season()) {
    // An empty name in the season does not wipe out the one already set.
    if (!season->plTeam.empty()) PlayerTeamName = season->plTeam;
    if (!season->oppTeam.empty()) AI_TeamName = season->oppTeam;
  }
  // The user's team is entered as the offence here, after a resume as well.
  OffenceTeam = PlayerTeamName;
  DefenceTeam = AI_TeamName;
  HomeTeamName->text = EditTeamNames(PlayerTeamName);
  AwayTeamName->text = EditTeamNames(AI_TeamName);
  SetLogoforTeams();
  SetTeamsNametexture();
  // Raised last, so that listeners find the names, logos and textures of both teams in place.
  teams_known.Raise();
}

void GameController::SetLogoforTeams() {
  const TeamArt user = UserArt(PlayerTeamName), opponent = OpponentArt(AI_TeamName);
  LogInfo("{}|---AI_TeamName---|{}", opponent.folder, AI_TeamName);
  LogInfo("{}|---PlayerTeamName---|{}", user.folder, PlayerTeamName);
  HomeTeamDPBackGroundImage->texture = user.Find("ScoreLogo", "SLImg");
  AwayTeamDPBackGroundImage->texture = opponent.Find("ScoreLogo", "SLImg");
  // The screen logos are looked up in the match tables and do not depend on the bundles, unlike
  // the score bar's backgrounds above.
  HomeTeamLogo = ScreenLogo(MatchTables().teamData, PlayerTeamName, LevelOfTeams());
  AwayTeamLogo = ScreenLogo(MatchTables().teamData, AI_TeamName, LevelOfTeams());
}

void GameController::SetTeamsNametexture() {
  // Indexed by the number of the level, so the order has to follow typesOfDifficulty. A number
  // above 2 makes at() throw.
  constexpr std::array kNamePlates{"TNRookie", "TNColl", "TNAllPro"};
  const char* name_plate = kNamePlates.at(static_cast<size_t>(LevelOfTeams()));
  // Both teams get the name plate of the same level, the one that LevelOfTeams gives.
  const TeamArt user = UserArt(PlayerTeamName), opponent = OpponentArt(AI_TeamName);
  if (!UsesBundles()) LogInfo("{} <<>> {}", user.folder, opponent.folder);
  PlayerNameTexture = user.Find("TeamName", name_plate);
  PlayerTeamTexture = user.Find("Jersey", "Team");
  PlayerTeamQBTexture = user.Find("Jersey", "QB");
  AINameTexture = opponent.Find("TeamName", name_plate);
  AITeamTexture = opponent.Find("Jersey", "Team");
  AITeamQBTexture = opponent.Find("Jersey", "QB");
}

std::string GameController::EditTeamNames(const std::string& TeamName) {
  return TeamAbbreviation(TeamName, LevelOfTeams());
}

std::string GameController::AssetTeamName(const std::string& TeamName) {
  return TeamFolder(TeamName, LevelOfTeams());
}

std::string GameController::modifyTeamNameString(std::string AITeamAssetName) {
  return ReducedTeamFolder(std::move(AITeamAssetName));
}

int GameController::CheckForLevel(const std::string& teamName) {
  for (const auto level :
       {typesOfDifficulty::Rookie, typesOfDifficulty::Collegiate, typesOfDifficulty::AllPro}) {
    // Lists are tried from Rookie upwards, and a name that stands in two of them gets the lower
    // level. A result of 0 can mean Rookie or not found; GetIndexOfTeamRookie tells these apart,
    // as it gives -1 for a missing team.
    if (RowOf(teamName, level) >= 0) return static_cast<int>(level);
  }
  return 0;
}

// This and the two lookups below search a fixed list whatever level the user has chosen, while
// EditTeamNames and AssetTeamName follow the chosen level.
int GameController::GetIndexOfTeamRookie(const std::string& thisAssetName) {
  return RowOf(thisAssetName, typesOfDifficulty::Rookie);
}

int GameController::GetIndexOfTeamColligiate(const std::string& thisAssetName) {
  return RowOf(thisAssetName, typesOfDifficulty::Collegiate);
}

int GameController::GetIndexOfTeamAllPro(const std::string& thisAssetName) {
  return RowOf(thisAssetName, typesOfDifficulty::AllPro);
}

}  // namespace tevra
