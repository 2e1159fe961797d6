// What the lower floors ask of the menu and its sound players. A scene that is opened on its own has neither.
#include "frame/ports.h"

#include "frontend/audio/audio_manager.h"
#include "frontend/audio/match_audio.h"
#include "frontend/loading_screen.h"
#include "frontend/referee_pictures.h"
#include "frontend/ui_manager.h"
#include "scenes/menu/menu.h"

namespace tevra {
namespace {

// The class keeps no state and reads the static instances at each call, so one object serves every
// menu scene that comes and goes.
class Menu : public MenuPort {
  bool IsMenuReady() const override { return static_cast<bool>(UIManager::instance); }
  // The instance is dereferenced directly, so a caller must make sure that IsMenuReady() is true.
  void SetScreen(std::string_view screen) override {
    UIManager::instance->scrnBhvrScript->SetScreen(std::string(screen));
  }
  void EnableLoadGameButton() override {
    // `Calls` makes an action, as it does for the buttons, and the second pair of brackets runs it
    // at once.
    Calls(LoadingScreen::instance, &LoadingScreen::RefreshLoadGameButton)();
  }

  // BuildMatchAudio creates the ImagesReferences, so this can be asked once a match scene has been
  // built.
  std::string RefereePicture(RefereeSignal signal) const override {
    const ImagesReferences& pictures = *ImagesReferences::instance;
    switch (signal) {
      case RefereeSignal::TouchDown: return pictures.refreeTouchDown;
      case RefereeSignal::Penalty: return pictures.refreePanelty;
      case RefereeSignal::PersonalFoul: return pictures.PersonalFoul;
      case RefereeSignal::Holding: return pictures.Holding;
      case RefereeSignal::IncompletePass: return pictures.IncompletePass;
    }
    // Reached for a value outside the cases above. The switch has no default, so a compiler can
    // warn when a new signal is left out.
    return {};
  }
};

// The instance is read when the sound is asked for, not when the port is plugged in. The arguments
// are taken by value, so the action holds copies of its own.
template <class Method, class... Args>
void InMenu(Method method, Args... args) {
  Calls(AudioManager::instance, method, args...)();
}

// Unlike the menu's player, the match's is not kept across scenes, so its instance belongs to the
// match scene that built it.
template <class Method, class... Args>
void InMatch(Method method, Args... args) {
  Calls(GamePlayAudioManager::_intance, method, args...)();
}

class Sounds : public SoundPort {
  // This speaks for the menu's player alone. It says nothing about whether the match's player
  // exists.
  bool HasAudioManager() const override { return static_cast<bool>(AudioManager::instance); }
  void SetSoundMute(bool on) override { InMenu(&AudioManager::SetSoundMute, on); }
  void SetMusicMute(bool on) override { InMenu(&AudioManager::SetMusicMute, on); }
  void SetToMenu() override { InMenu(&AudioManager::SetToMenu); }
  void PlayCrowdSound() override { InMenu(&AudioManager::PlayCrowdSound); }
  void playSelectionSound() override { InMenu(&AudioManager::playSelectionSound); }
  void playWrongSelectionSound() override { InMenu(&AudioManager::playWrongSelectionSound); }

  void PlaySoundAccordingToStadiumAndPlace(bool isHome, const std::string& TeamName) override {
    InMatch(&GamePlayAudioManager::PlaySoundAccordingToStadiumAndPlace, isHome, TeamName);
  }
  void PlayTouchDown(bool ishome) override { InMatch(&GamePlayAudioManager::PlayTouchDown, ishome); }
  void PlaypositiveSound() override { InMatch(&GamePlayAudioManager::PlaypositiveSound); }
  void PlayNegativeSound() override { InMatch(&GamePlayAudioManager::PlayNegativeSound); }
  void ToggleMatchSound() override { InMatch(&GamePlayAudioManager::SoundButtonClick); }
  void ToggleMatchMusic() override { InMatch(&GamePlayAudioManager::MusicButtonClick); }
};

}  // namespace

// Each port is handed over with its ownership. The click sound is a hook that captures nothing and
// finds the player at each click, so it can be set before there is one.
void PlugMenuPorts() {
  Plug<MenuPort>(std::make_unique<Menu>());
  Plug<SoundPort>(std::make_unique<Sounds>());
  Service<UiEvents>().click_sound = [] { InMenu(&AudioManager::PlayButtonSound); };
}

}  // namespace tevra
