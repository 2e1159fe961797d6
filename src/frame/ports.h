// Ports: how a lower floor asks a higher one for something. The lower floor declares a small interface whose
// own methods say "nobody is there"; a higher floor overrides them, and src/scenes plugs that in at start-up.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/engine.h"
#include "platform/storage/settings_store.h"

namespace tevra {

template <class T>
struct PortSocket : EngineService {
  std::unique_ptr<T> plugged = std::make_unique<T>();
};

template <class T>
T& Port() {
  return *Service<PortSocket<T>>().plugged;
}

template <class T>
void Plug(std::unique_ptr<T> implementation) {
  Service<PortSocket<T>>().plugged = std::move(implementation);
}

enum class RefereeSignal { TouchDown, Penalty, PersonalFoul, Holding, IncompletePass };

/// The menu's screens and pictures.
class MenuPort {
 public:
  virtual ~MenuPort() = default;
  /// The menu scene's screen registry exists.
  virtual bool IsMenuReady() const { return false; }
  virtual void SetScreen(std::string_view /*screen*/) {}
  virtual void EnableLoadGameButton() {}
  /// The picture's resource name.
  virtual std::string RefereePicture(RefereeSignal /*signal*/) const { return {}; }
};

/// The menu's sound player, which outlives scenes, and the match's.
class SoundPort {
 public:
  virtual ~SoundPort() = default;
  virtual bool HasAudioManager() const { return false; }
  /// For both of these, true means on.
  virtual void SetSoundMute(bool /*on*/) {}
  virtual void SetMusicMute(bool /*on*/) {}
  virtual void SetToMenu() {}
  /// Fades the menu music out.
  virtual void PlayCrowdSound() {}
  virtual void playSelectionSound() {}
  virtual void playWrongSelectionSound() {}

  virtual void PlaySoundAccordingToStadiumAndPlace(bool /*isHome*/, const std::string& /*TeamName*/) {}
  virtual void PlayTouchDown(bool /*ishome*/) {}
  virtual void PlaypositiveSound() {}
  virtual void PlayNegativeSound() {}
  /// The switches of the match's pause menu: each flips the stored setting and applies it to the match's
  /// sounds.
  virtual void ToggleMatchSound() {}
  virtual void ToggleMatchMusic() {}
};

/// The season controller's fields that the match reads and writes.
struct SeasonMatchState {
  std::string plTeam;
  std::string oppTeam;
  bool isAtMyHome = false;
  int currWeek = 1;
  bool MainMenuLoaded = false;
};

class SeasonPort {
 public:
  virtual ~SeasonPort() = default;
  /// Null in a match that was started without the menu scene.
  virtual SeasonMatchState* State() { return nullptr; }
  /// The final score is on the screen. True when the season controller takes it, and with it the deletion of
  /// the match's own saved match, which it commits together with the result.
  virtual bool OnMatchDecided(int /*scorePlayer*/, int /*scoreAI*/, bool /*ownsSavedMatch*/) { return false; }
  /// The match has ended, and the menu is being loaded.
  virtual void GameEnd(int /*scorePlayer*/, int /*scoreAI*/, bool /*realMatch*/) {}
  virtual void startGameUpdate(const std::string& /*noOfPasses*/, int /*touchdowns*/, int /*interceptions*/,
                               const std::string& /*coveragesFailed*/, int /*scorePlayer*/, int /*scoreAI*/,
                               bool /*hasPlayed*/) {}
  /// The running match is being saved: the changes that go to the disk with it, in one commit. Called while
  /// `currWeek` still names its week.
  virtual std::vector<SettingsStore::Change> OnMatchSaved() { return {}; }
  /// Forgets the running season and loads the menu scene. False when there is no season controller to do it.
  virtual bool resetSeasonMode() { return false; }
  virtual void FillTeamNames() {}
  virtual void SGfillTeamModeMap() {}
};

}  // namespace tevra
