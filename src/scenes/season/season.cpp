/*
 * Passes the game's season calls on to the current SeasonModeManager, and sets up the season's
 * part of the menu. RegisterSeason enters the row templates and plugs in the port, and
 * BuildSeasonScreens then runs the four screen builders in a fixed order.
 */
#include "scenes/season/season.h"

#include "scenes/season/screens.h"
#include "season/season_mode_manager.h"

namespace tevra {
namespace {

class ControllerPort : public SeasonPort {
 public:
  SeasonMatchState* State() override { return season_.Get(); }
  // The result tells the caller whether a manager was there to take the score. Without one nothing
  // is passed on and it is false.
  bool OnMatchDecided(int scorePlayer, int scoreAI, bool ownsSavedMatch) override {
    if (season_) season_->OnMatchDecided(scorePlayer, scoreAI, ownsSavedMatch);
    return static_cast<bool>(season_);
  }
  void GameEnd(int scorePlayer, int scoreAI, bool realMatch) override {
    if (season_) season_->GameEnd(scorePlayer, scoreAI, realMatch);
  }
  void startGameUpdate(const std::string& noOfPasses, int touchdowns, int interceptions,
                       const std::string& coveragesFailed, int scorePlayer, int scoreAI,
                       bool hasPlayed) override {
    if (!season_) return;
    season_->startGameUpdate(noOfPasses, touchdowns, interceptions, coveragesFailed, scorePlayer, scoreAI,
                             hasPlayed);
  }
  std::vector<SettingsStore::Change> OnMatchSaved() override {
    // Without a manager the caller still gets one change to store, Disowning(), rather than an
    // empty list.
    return season_ ? season_->OnMatchSaved() : std::vector{SeasonModeManager::Disowning()};
  }
  bool resetSeasonMode() override {
    if (season_) season_->resetSeasonMode();
    return static_cast<bool>(season_);
  }
  void FillTeamNames() override { season_->FillTeamNames(); }
  void SGfillTeamModeMap() override { season_->SGfillTeamModeMap(); }

 private:
  // A reference to the static Ref itself, not a copy, so the port follows the manager as it comes
  // and goes and is plugged in only once.
  const Ref<SeasonModeManager>& season_ = SeasonModeManager::instance;
};

}  // namespace

void RegisterSeason() {
  RegisterTeamRow();
  RegisterScheduleRow();
  RegisterStandingsRows();
  Plug<SeasonPort>(std::make_unique<ControllerPort>());
}

void BuildSeasonScreens(const MenuParts& menu) {
  BuildSetUpScreen(menu);
  BuildTeamScreen(menu);
  BuildScheduleScreen(menu);
  BuildStandingsScreen(menu);
}

}  // namespace tevra
