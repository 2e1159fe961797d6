/*
 * Ties each named crowd and roar to a fixed place in its level's list of sources. Callers either
 * use the two choosing methods or name a clip's method directly, and both ways end in PlayCrowd or
 * Roar. The answers' sounds stay outside the lists and have a mixer routine of their own. Sources,
 * snapshots and texts must be set before the first call, since the methods use them unchecked.
 */
#pragma once

#include "platform/audio/audio_source.h"
#include "platform/audio/mixer.h"
#include "platform/ui.h"

namespace tevra {

/// The match's crowd, its roar at a touchdown, and the sounds of a right and a wrong answer. The crowd
/// follows the music switch, and the answers the sound switch.
class GamePlayAudioManager : public Component {
 public:
  using Sources = std::vector<Ref<AudioSource>>;

  // Empty until OnCreate has run.
  static inline Ref<GamePlayAudioManager> _intance;

  /// Each picks its sound by the selected level.
  void PlaySoundAccordingToStadiumAndPlace(bool isHome, const std::string& TeamName);
  void PlayTouchDown(bool ishome);
  void PlaypositiveSound() { Start(ChangeTransitionPos(positiveSound)); }
  void PlayNegativeSound() { Start(ChangeTransitionPos(NegativeSound)); }

  void SoundButtonClick();
  void MusicButtonClick();
  /// For both of these, true means on.
  void MuteUnmuteSound(bool isMute);
  void MuteUnMuteMusic(bool isMute);
  void CheckSoundStatus();
  void CheckMusicStatus();

  // The place in the list decides which clip is heard, so the order of the sources must not
  // change. at() throws if a list is too short; this level needs six entries.
  void Away_Gam_Touchdown_for_User_Final_Rookie() { Roar(Rookie_Sounds.at(0)); }
  void Crowd_Home_Game_with_background_band_1_Final_Rookie() { PlayCrowd(Rookie_Sounds.at(1)); }
  void Crowd_Home_Game_with_no_band_1_Final_Rookie() { PlayCrowd(Rookie_Sounds.at(2)); }
  void Crowd_User_Away_Game_Crowd_Final_Rookie() { PlayCrowd(Rookie_Sounds.at(3)); }
  void Home_Crowd_with_Touchdown_Field_Goal_Cheer_Final_Rookie() { Roar(Rookie_Sounds.at(4)); }
  void Small_Crowd_with_Band_Final_Rookie() { PlayCrowd(Rookie_Sounds.at(5)); }

  // This level needs nine entries. Places 1 and 2 have no method here, but must still hold a
  // source, because MuteUnMuteMusic goes through the whole list.
  void Play_Away_TouchDownSound_Colligiate() { Roar(Colligiate_Sounds.at(0)); }
  void Crowd_Home_Game_with_background_band_1_Final_Colligiate() { PlayCrowd(Colligiate_Sounds.at(3)); }
  void Crowd_Home_Game_with_background_band_2_Colligiate() { PlayCrowd(Colligiate_Sounds.at(4)); }
  void Crowd_Home_Game_with_background_band_3_Colligiate() { PlayCrowd(Colligiate_Sounds.at(5)); }
  void Crowd_Home_Game_with_background_band_4_Colligiate() { PlayCrowd(Colligiate_Sounds.at(6)); }
  void Crowd_User_Away_Game_Crowd_Final_Colligiate() { PlayCrowd(Colligiate_Sounds.at(7)); }
  void Play_Away_CrowdSound_Colligiate() { Crowd_User_Away_Game_Crowd_Final_Colligiate(); }
  void Home_Crowd_with_Touchdown_Field_Goal_Cheer_Final_Colligiate() { Roar(Colligiate_Sounds.at(8)); }

  // Five entries are needed, and place 2 must be filled for the same reason.
  void Play_Away_TouchDown_Sound_AllPro() { Roar(AllPro_Sounds.at(0)); }
  void Play_Away_Crowd_Sound_AllPro() { PlayCrowd(AllPro_Sounds.at(1)); }
  void Play_Home_Crowd_WithOut_ChantSound_AllPro() { PlayCrowd(AllPro_Sounds.at(3)); }
  void Play_Home_TouchDown_And_FiledGoal_Sound_AllPro() { Roar(AllPro_Sounds.at(4)); }

  Sources AllPro_Sounds, Colligiate_Sounds, Rookie_Sounds;
  Ref<AudioSource> positiveSound, NegativeSound;
  /// Groups of the mixer.
  std::string MusicMasterGroup, SoundMasterGroup;
  // TouchDown applies during a roar and QuesEvent during an answer; both routines end by blending
  // to Normal.
  MixerSnapshot TouchDown, Normal, QuesEvent;
  /// The teams of the first sets bring their own band.
  std::vector<std::string> SameSoundTeamSet1_Rookie, SameSoundTeamSet2_Rookie;
  std::vector<std::string> SameSoundTeamSet1_Colligiate, SameSoundTeamSet2_Colligiate;
  std::vector<std::string> SameSoundTeamSet1_AllPro;
  Ref<Text> AudioClipPlaying, SoundButtonText, MusicButtonText;
  std::string CurrentPlayingSound, LastPlayingSound;

 private:
  void OnCreate() override;
  void OnStart() override;
  void PlayCrowd(Ref<AudioSource> source);
  void Roar(Ref<AudioSource> source);
  void SetTextToClip(const AudioSource& source);
  // The wait is in seconds and counts from the start of the blend into the first snapshot.
  Routine ChangeTransition(MixerSnapshot during, MixerSnapshot after, float wait);
  Routine ChangeTransitionPos(Ref<AudioSource> answer);
};

}  // namespace tevra
