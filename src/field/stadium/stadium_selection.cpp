/*
 * Puts one stadium into the match scene in a single pass at start. OnStart fixes the level and
 * then takes one of two routes, by downloaded bundle or by resource name. Both end in Build, which
 * replaces what was not found, paints the field and raises the model. PlayMode is set before
 * either route, because it indexes the mode names, the parents and the fields alike.
 */
#include "field/stadium/stadium_selection.h"

#include "frame/application_manager.h"
#include "frame/final_game_flag.h"
#include "frame/game_modes.h"
#include "frame/ports.h"
#include "frame/venue.h"
#include "match/game_controller.h"

namespace tevra {
namespace {

using Mode = ApplicationManager::GameModeEnum;

// When the user plays away, the opponent is the home team. Modes other than the season read the
// quick-match names.
const std::string& HomeTeam(const ApplicationManager& application, const SeasonMatchState& season) {
  const bool at_home = UserPlaysAtHome();
  if (application.GameMode == Mode::SeasonMode) return at_home ? season.plTeam : season.oppTeam;
  return at_home ? application.plTeamQmode : application.oppTeamQmode;
}

// What was downloaded may be anything, and must not cost the match its field.
template <class T>
std::shared_ptr<T> FindIn(const std::shared_ptr<Bundle>& bundle, const std::string& name) {
  try {
    // A null bundle and a failed lookup come out alike as null, and Build then falls back.
    return bundle ? bundle->Find<T>(name) : nullptr;
  } catch (const std::runtime_error& error) {
    LogError("The home team's bundle: {}", error.what());
    return nullptr;
  }
}

}  // namespace

void RookieStadiumSelection::OnStart() {
  const SeasonMatchState* season = Port<SeasonPort>().State();
  if (!season) return;
  const ApplicationManager& application = *ApplicationManager::instance;
  OldStadiumParent->SetActive(false);
  NewStadiumParent->SetActive(true);
  // A level below zero counts as 0, which is Rookie in the default names.
  PlayMode = std::max(0, static_cast<int>(GameModes::Instance().SelectedDiffcultyLevel));

  if (application.UseDLC) return BuildFromBundle(UserPlaysAtHome());
  GameController& match = *GameController::Instance;
  // A saved match keeps the stadium name that the controller already holds.
  if (application.GameMode != Mode::SavedGame) {
    match.NameOfStadium = GameController::AssetTeamName(HomeTeam(application, *season));
  }
  BuildByName(match.NameOfStadium);
}

void RookieStadiumSelection::BuildByName(const std::string& stadium_name) {
  const std::string folder = GameController::modifyTeamNameString(stadium_name);
  const std::string& mode = ModeNames.at(PlayMode);
  const bool is_final = FinalGameFlag::IsFinalGame;
  LogInfo("StadiumName :--{} ModeNames[PlayMode] :--{}(GameController.IsFinalGame){}", folder, mode,
          is_final);
  if (HasRunningTrack(folder, mode)) TracksObject.at(0)->SetActive(true);

  Build(FindResource<Model>(TeamStadium(folder, mode)), FindTexture(TeamFieldTexture(folder, mode)));
}

void RookieStadiumSelection::BuildFromBundle(bool user_is_home) {
  const ApplicationManager& application = *ApplicationManager::instance;
  const std::shared_ptr<Bundle>& bundle =
      user_is_home ? application.PlayerTeamAssets : application.AITeamAssets;
  const std::string& mode = ModeNames.at(PlayMode);
  Build(FindIn<Model>(bundle, "ST" + mode), FindIn<Texture>(bundle, "FT" + mode));
}

void RookieStadiumSelection::Build(std::shared_ptr<Model> stadium, TexturePtr paint) {
  // Plain indexing is in range here, because both callers have read ModeNames through at(), which
  // throws on a level past 2.
  const std::string& mode = ModeNames[PlayMode];
  if (!stadium) stadium = RequireResource<Model>(NeutralStadium(mode));
  // This replaces even a team's own paint. If the texture is not found, the field keeps the one
  // its material has.
  if (FinalGameFlag::IsFinalGame) paint = FindTexture(ChampionshipField(mode));
  if (paint) AllStadiumFields[PlayMode]->Get<MeshRenderer>()->materials.at(0).texture = paint;
  Object& parent = *AllStadiumParents[PlayMode];
  // Comes before RaiseStadium, which needs an active parent.
  parent.SetActive(true);
  Object& raised = RaiseStadium(*stadium, parent, screen_picture, AudienceAnimatorController);
  // The match turns it when the teams change ends, whichever way it came.
  if (const Ref<GameController> match = GameController::Instance) {
    match->CurrentSelectedStadium = raised;
    // A match that resumes in its second half changed ends before there was a stadium to turn.
    if (!match->IsGoingLeft) raised.SetLocalAngles({0, 180, 0});
  }
}

}  // namespace tevra
