#pragma once

#include "platform/audio/audio_source.h"
#include "platform/scene.h"

namespace tevra {

struct AudioConstant {
  static constexpr char buttonClick[] = "MainMenuSound";
  /// Keys of the settings store: 0 while muted, 1 otherwise.
  static constexpr char keyMusic[] = "TevraMusic";
  static constexpr char keySound[] = "TevraSound";
};

/// The menu's music and the interface's sounds, in every scene. Its object outlives scenes, and carries four
/// sources in this order: music, sound, crowd, and cheers and boos.
///
/// A source's volume follows the user's setting. Its mute flag is apart from that, so that the coach room can
/// silence the music without touching the setting.
class AudioManager : public Component {
 public:
  using Clip = std::shared_ptr<AudioClip>;

  static inline Ref<AudioManager> instance;

  /// At most once a frame, since a button and the screen change that it causes both ask for it.
  void PlayButtonSound();
  void playSelectionSound() { _soundSource->PlayOneShot(selectionClip); }
  void playWrongSelectionSound() { _soundSource->PlayOneShot(wrongSelectionClip); }
  void playNotificationSound() { _soundSource->PlayOneShot(notificationClip); }
  /// Knows only the click's name.
  void PlayOneShotSound(const std::string& audioClip);
  /// The home crowd cheers what is good for the user; away from home it is the reverse.
  void PlayCheerBooSound(bool IsCheer);
  void OnButtonClick() {}

  /// For both of these, true means on.
  void SetSoundMute(bool SetTo);
  void SetMusicMute(bool SetTo) { _musicSource->volume = SetTo ? 1 : 0; }
  /// Sets the volumes by the stored switches.
  void ApplySettings();
  /// Starts the music again, at full volume.
  void SetToMenu();
  /// Fades the music out, to make way for the match's crowd.
  void PlayCrowdSound();
  void PlayCrowdAndDrumSound() { _musicSource->Stop(); }

  void MuteMusic() { SetMuted(_musicSource, isMuteMusic, AudioConstant::keyMusic, true); }
  void UnMuteMusic() { SetMuted(_musicSource, isMuteMusic, AudioConstant::keyMusic, false); }
  void MuteSound() { SetMuted(_soundSource, isMuteAudio, AudioConstant::keySound, true); }
  void UnMuteSound() { SetMuted(_soundSource, isMuteAudio, AudioConstant::keySound, false); }
  void CheckSoundStatus();

  Ref<AudioSource> _soundSource, _musicSource;
  std::vector<Clip> colligateCrowd, rookieCrowd, allProCrowd;
  Clip DrumAndCroudClip, notificationClip, selectionClip, wrongSelectionClip;
  std::vector<Clip> BooSoundClips, CheerSoundClips;
  Ref<AudioSource> CrowdAudioSource, BooCheerAudioSource;
  Clip buttonClick;
  bool isMuteAudio = false;
  bool isMuteMusic = false;

 private:
  void OnCreate() override;
  static void SetMuted(Ref<AudioSource> source, bool& flag, const char* key, bool muted);
  AudioSource& AddAudio(Clip clip, bool loop, bool play_on_start, float volume);
  Routine SlowGameMusic();
  Routine WaitTillPlayinCrowd();

  RoutineHandle fade_;
  int64_t clicked_in_frame_ = -1;
};

class VolumeScript : public Component {};

}  // namespace tevra
