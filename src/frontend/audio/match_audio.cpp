/*
 * Chooses and starts a match's crowd clip by the selected level and the side that is at home, and
 * blends the mixer between snapshots while a roar or an answer sounds. The choosing methods call
 * one of the header's named players, which ends in PlayCrowd for a plain start or in Roar for a
 * start with a mixer change. Roar leaves a routine running that later brings back the Normal mix
 * and the old caption. The switches live in ApplicationManager: they are read at the start, and a
 * button toggles them there before the result reaches the mute flags.
 */
#include "frontend/audio/match_audio.h"

#include "frame/application_manager.h"
#include "frame/game_modes.h"
#include "frontend/audio/audio_manager.h"

namespace tevra {
namespace {

using Level = EnumData::typesOfDifficulty;

// Seconds that the mix takes to change.
constexpr float kIntoTouchDown = 1;
constexpr float kIntoAnswer = 0.1f;
constexpr float kBackToNormal = 3;

Level SelectedLevel() { return GameModes::Instance().SelectedDiffcultyLevel; }

// Whole names must match exactly, case included.
bool IsAmong(const std::string& team, const std::vector<std::string>& teams) {
  return std::ranges::count(teams, team) > 0;
}

}  // namespace

void GamePlayAudioManager::OnCreate() {
  // The first object created stays the shared one; a later one does not replace it while the
  // reference is set.
  if (!_intance) _intance = this;
}

void GamePlayAudioManager::OnStart() {
  CheckSoundStatus();
  CheckMusicStatus();
}

void GamePlayAudioManager::PlaySoundAccordingToStadiumAndPlace(bool isHome, const std::string& TeamName) {
  if (SelectedLevel() == Level::Rookie) {
    if (!isHome) return Crowd_User_Away_Game_Crowd_Final_Rookie();
    if (IsAmong(TeamName, SameSoundTeamSet1_Rookie))
      return Crowd_Home_Game_with_background_band_1_Final_Rookie();
    return Small_Crowd_with_Band_Final_Rookie();
  }
  if (SelectedLevel() == Level::Collegiate) {
    LogInfo("isHome{}TeamName{}", isHome ? "True" : "False", TeamName);
    if (!isHome) return Crowd_User_Away_Game_Crowd_Final_Colligiate();
    if (IsAmong(TeamName, SameSoundTeamSet1_Colligiate))
      return Crowd_Home_Game_with_background_band_3_Colligiate();
    return Crowd_Home_Game_with_background_band_4_Colligiate();
  }
  // Every level other than the two above lands here, and the team's name plays no part.
  isHome ? Play_Home_Crowd_WithOut_ChantSound_AllPro() : Play_Away_Crowd_Sound_AllPro();
}

void GamePlayAudioManager::PlayTouchDown(bool ishome) {
  LogInfo("PlayTouchDown{}", NameOf(SelectedLevel()));
  if (SelectedLevel() == Level::Rookie) {
    ishome ? Home_Crowd_with_Touchdown_Field_Goal_Cheer_Final_Rookie()
           : Away_Gam_Touchdown_for_User_Final_Rookie();
  } else if (SelectedLevel() == Level::Collegiate) {
    // A college crowd does not honour the visitors with a roar.
    ishome ? Home_Crowd_with_Touchdown_Field_Goal_Cheer_Final_Colligiate()
           : Crowd_User_Away_Game_Crowd_Final_Colligiate();
  } else {
    ishome ? Play_Home_TouchDown_And_FiledGoal_Sound_AllPro() : Play_Away_TouchDown_Sound_AllPro();
  }
}

void GamePlayAudioManager::PlayCrowd(Ref<AudioSource> source) {
  source->Play();
  SetTextToClip(*source);
}

// The caption is saved before PlayCrowd overwrites it, so that the routine can put it back. The
// wait leaves room for the three seconds of the return blend: a clip of 10 seconds waits 7, and
// the mix is back to Normal as the clip ends.
void GamePlayAudioManager::Roar(Ref<AudioSource> source) {
  LastPlayingSound = AudioClipPlaying->text;
  PlayCrowd(source);
  Start(ChangeTransition(TouchDown, Normal, source->clip->length - kBackToNormal));
}

void GamePlayAudioManager::SetTextToClip(const AudioSource& source) {
  AudioClipPlaying->text = "Playing :- " + source.clip->name;
}

// These wait in real time, as the clips play on through a pause.
Routine GamePlayAudioManager::ChangeTransition(MixerSnapshot during, MixerSnapshot after, float wait) {
  during.TransitionTo(kIntoTouchDown);
  co_await RealSeconds(wait);
  after.TransitionTo(kBackToNormal);
  AudioClipPlaying->text = LastPlayingSound;
}

// Unlike a roar, an answer waits out its whole clip before the return blend starts, and it leaves
// the caption alone.
Routine GamePlayAudioManager::ChangeTransitionPos(Ref<AudioSource> answer) {
  answer->Play();
  QuesEvent.TransitionTo(kIntoAnswer);
  co_await RealSeconds(answer->clip->length);
  Normal.TransitionTo(kBackToNormal);
}

void GamePlayAudioManager::SoundButtonClick() {
  const bool on = ApplicationManager::ToggleSound();
  MuteUnmuteSound(on);
  // The clicks and chimes of a match come from the menu's player, so the switch must reach that too.
  if (AudioManager::instance) AudioManager::instance->SetSoundMute(on);
}

void GamePlayAudioManager::MusicButtonClick() {
  MuteUnMuteMusic(ApplicationManager::ToggleMusic());
  LogInfo("MuteUnMuteMusic {}", MusicButtonText->text);
}

void GamePlayAudioManager::MuteUnmuteSound(bool isMute) {
  SoundButtonText->text = isMute ? "On" : "Off";
  positiveSound->mute = NegativeSound->mute = !isMute;
}

void GamePlayAudioManager::MuteUnMuteMusic(bool isMute) {
  MusicButtonText->text = isMute ? "On" : "Off";
  // All three levels are switched, not just the selected one, so the setting holds whichever level
  // is played.
  for (const Sources* level : {&AllPro_Sounds, &Colligiate_Sounds, &Rookie_Sounds}) {
    for (const Ref<AudioSource>& source : *level) source->mute = !isMute;
  }
}

void GamePlayAudioManager::CheckSoundStatus() { MuteUnmuteSound(ApplicationManager::SoundBool()); }

void GamePlayAudioManager::CheckMusicStatus() { MuteUnMuteMusic(ApplicationManager::MusicBool()); }

}  // namespace tevra
