/*
 * Plays music, button clicks and crowd reactions through four audio sources that the first manager
 * created sets up and shares through its instance. The sound settings act through volume, while
 * SetMuted uses each source's mute flag and stores the choice. Entering the menu restarts the
 * music, and a match fades it out with a single routine, which the menu stops again.
 */
#include "frontend/audio/audio_manager.h"

#include "frame/application_manager.h"
#include "frame/object_generator.h"
#include "platform/storage/settings_store.h"
#include "season/season_mode_manager.h"

namespace tevra {
namespace {

constexpr size_t kSourceCount = 4;
// A fade from full volume takes 1.25 seconds.
constexpr float kFadePerSecond = 0.8f;
constexpr double kCrowdPollSeconds = 0.5;
constexpr int kMatchSceneIndex = 2;

}  // namespace

void AudioManager::OnCreate() {
  if (instance) return;
  instance = this;
  // The order found decides the roles: the first source plays music, the second plays clicks.
  // Crowd sources that are lacking are added.
  std::vector<Ref<AudioSource>> sources = object().GetAllBelow<AudioSource>();
  if (sources.size() < 2) return;
  while (sources.size() < kSourceCount) sources.emplace_back(AddAudio(nullptr, false, false, 1));
  _musicSource = sources[0];
  _soundSource = sources[1];
  CrowdAudioSource = sources[2];
  BooCheerAudioSource = sources[3];
  LogInfo("_soundSource {}", _soundSource->object().name);
  // At once, or music that is switched off would sound for the first moments of a run.
  ApplySettings();
}

AudioSource& AudioManager::AddAudio(Clip clip, bool loop, bool play_on_start, float volume) {
  AudioSource& source = object().Add<AudioSource>();
  source.clip = std::move(clip);
  source.loop = loop;
  source.play_on_start = play_on_start;
  source.volume = volume;
  return source;
}

// Several clicks in one frame sound once, because the exchange records the frame and lets only the
// first through.
void AudioManager::PlayButtonSound() {
  const int64_t frame = Engine::Current().clock().frame;
  if (_soundSource && std::exchange(clicked_in_frame_, frame) != frame)
    _soundSource->PlayOneShot(buttonClick);
}

// Any name but the button click's is ignored. The clip is loaded on first use and then kept.
void AudioManager::PlayOneShotSound(const std::string& audioClip) {
  if (audioClip != AudioConstant::buttonClick) return;
  if (!buttonClick) buttonClick = ObjectGenerator::LoadAudio(audioClip);
  _soundSource->PlayOneShot(buttonClick);
}

void AudioManager::PlayCheerBooSound(bool IsCheer) {
  const ApplicationManager& application = *ApplicationManager::instance;
  const bool in_season = application.GameMode == ApplicationManager::GameModeEnum::SeasonMode;
  const bool at_home = in_season ? SeasonModeManager::instance->isAtMyHome : application.IsAtHomeQMode;
  // The crowd sides with the home team. When the user plays away, IsCheer false picks a cheer and
  // true picks a boo.
  const std::vector<Clip>& clips = at_home == IsCheer ? CheerSoundClips : BooSoundClips;
  BooCheerAudioSource->clip = clips.at(RandomInt(0, static_cast<int>(clips.size())));
  BooCheerAudioSource->Play();
}

// True makes the sounds audible and false silences them, which is how ApplySettings passes the
// setting.
void AudioManager::SetSoundMute(bool SetTo) {
  _soundSource->volume = CrowdAudioSource->volume = BooCheerAudioSource->volume = SetTo ? 1 : 0;
}

void AudioManager::ApplySettings() {
  SetMusicMute(ApplicationManager::MusicBool());
  SetSoundMute(ApplicationManager::SoundBool());
}

void AudioManager::SetToMenu() {
  // A match that is left at once would otherwise go on fading the music out.
  fade_.Stop();
  _musicSource->Play();
  _musicSource->volume = 1;
  CrowdAudioSource->Stop();
  BooCheerAudioSource->Stop();
}

void AudioManager::PlayCrowdSound() {
  // Does nothing if the music is already silent or a fade is under way, so repeated calls cannot
  // speed it up.
  if (_musicSource->volume > 0 && !fade_.IsRunning()) fade_ = Start(SlowGameMusic());
}

Routine AudioManager::SlowGameMusic() {
  // In real time, since the coin toss stops the game's.
  while (_musicSource->volume > 0) {
    _musicSource->volume = std::max(_musicSource->volume - kFadePerSecond * RealDeltaTime(), 0.0f);
    co_await EndOfFrame();
  }
  _musicSource->Stop();
}

// The scene may have changed during the wait, so the music fades only if the match scene is still
// active.
Routine AudioManager::WaitTillPlayinCrowd() {
  while (CrowdAudioSource->IsPlaying()) co_await Seconds(kCrowdPollSeconds);
  if (Service<Scenes>().ActiveIndex() == kMatchSceneIndex) PlayCrowdSound();
}

// The store holds the opposite of the flag: 0 for muted, 1 for audible.
void AudioManager::SetMuted(Ref<AudioSource> source, bool& flag, const char* key, bool muted) {
  Prefs().SetInt(key, muted ? 0 : 1);
  flag = muted;
  if (source) source->mute = muted;
}

// A key never written reads as 1, so sound and music start out unmuted.
void AudioManager::CheckSoundStatus() {
  isMuteAudio = Prefs().GetInt(AudioConstant::keySound, 1) == 0;
  isMuteMusic = Prefs().GetInt(AudioConstant::keyMusic, 1) == 0;
}

}  // namespace tevra
