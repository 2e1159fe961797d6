/*
 * Checks what is heard from the menus and during a match. Mix runs the whole game on a loopback
 * device and judges by the peak of the mixed samples. Each peak covers the time since the last one
 * was taken, so the order of the calls decides what a check hears. MatchSounds loads a small scene
 * with the match's audio and looks at the names of the playing clips and the gain of the crowd's
 * mixer group instead.
 */
#include "frame/game_modes.h"
#include "frontend/audio/audio_manager.h"
#include "frontend/audio/match_audio.h"
#include "platform/audio/sound_device.h"
#include "scenes/menu/menu.h"
#include "support/engine_test.h"
#include "support/game_test.h"

namespace tevra {
namespace {

using Level = EnumData::typesOfDifficulty;

// A peak between 0.001 and 0.02 passes neither kind of check.
constexpr float kSilence = 0.001f;
constexpr float kAudible = 0.02f;

class Mix : public GameTest {
 protected:
  Mix() { config.sound = SoundOutput::Loopback; }

  /// The peak of everything mixed since the last call.
  static float Peak() {
    float peak = 0;
    for (const float sample : Service<SoundDevice>().TakeMix()) peak = std::max(peak, std::abs(sample));
    return peak;
  }
  /// Lets what is sounding die away, and listens to what `act` brings about.
  float Listen(const std::function<void()>& act = [] {}) {
    // A second goes by and its mix is thrown away, so the result covers just `act` and the 0.6
    // seconds after it.
    Step(1);
    Peak();
    act();
    Step(0.6);
    return Peak();
  }
  void EnterMatch() {
    Tap("Quick Game");
    Tap("Continue");
    WaitForControl("Pause", 60);
  }
};

TEST_F(Mix, TheMenusSwitchesSilenceItAndAreRemembered) {
  OpenMenu();
  Tap("Settings");
  EXPECT_GT(Listen(), kAudible);
  Tap("Music");
  EXPECT_LT(Listen(), kSilence);
  EXPECT_GT(Listen([&] { Tap("Back"); }), kAudible) << "a click";
  Tap("Settings");
  Tap("Sound");

  OpenMenu();
  Tap("Settings");
  Step(1);
  EXPECT_FALSE(Sees("On"));
  Tap("Back");
  EnterMatch();
  Step(2);
  // No peak was taken since the menu opened, so one loud sample anywhere on the way into the match
  // would show here.
  EXPECT_LT(Peak(), kSilence) << "from the first frame of the run into the match";
}

TEST_F(Mix, TheMatchsSwitchesSilenceItAndHoldInTheMenu) {
  // One sound from the match's manager and one from the menu's, as the one switch has to silence
  // both.
  const auto answer = [] {
    GamePlayAudioManager::_intance->PlaypositiveSound();
    AudioManager::instance->playSelectionSound();
  };
  OpenMenu();
  EnterMatch();
  Tap("Pause");
  EXPECT_GT(Listen(), kAudible) << "the crowd";
  Tap("Music");
  EXPECT_LT(Listen(), kSilence) << "and the menu's music has faded";
  EXPECT_GT(Listen(answer), kAudible);
  Tap("Sound");
  EXPECT_LT(Listen(answer), kSilence);

  Tap("Exit to menu");
  Tap("Yes");
  Tap("Settings");
  // Peak without Listen also takes in the three taps and the change of scene.
  EXPECT_LT(Peak(), kSilence);
  Tap("Music");
  EXPECT_GT(Listen(), kAudible);
}

TEST_F(Mix, MusicThatIsMutedStaysSilentWhateverItsSwitchSays) {
  OpenMenu();
  AudioManager::instance->MuteMusic();
  Tap("Settings");
  // Off and on again, since switching on is the step that could start the muted music.
  Tap("Music");
  Tap("Music");
  EXPECT_LT(Listen(), kSilence);
  EXPECT_GT(Listen([] { AudioManager::instance->UnMuteMusic(); }), kAudible);
}

TEST_F(Mix, ComingBackDuringTheFadeBringsTheMusicBackForGood) {
  OpenMenu();
  AudioManager::instance->PlayCrowdSound();
  Step(0.5);
  EXPECT_NEAR(AudioManager::instance->_musicSource->volume, 0.6, 0.05);
  Service<Scenes>().Load("MainMenu(UI)");
  Step(1);
  EXPECT_GT(Listen(), kAudible);
  EXPECT_EQ(FindComponents<AudioManager>().size(), 1u);
}

class MatchSounds : public EngineTest {
 protected:
  static GamePlayAudioManager& Audio() { return *GamePlayAudioManager::_intance; }
  void Open(Level level) {
    Restart();
    GameModes::Instance().SelectedDiffcultyLevel = level;
    Service<Scenes>().Register("Sounds", 0, BuildMatchAudio);
    Service<Scenes>().Load("Sounds");
    Frames(1);
  }
  // The names come in the order in which the sources are found, so the expected strings depend on
  // it.
  static std::string Playing() {
    std::string names;
    for (const Ref<AudioSource>& source : FindComponents<AudioSource>()) {
      if (source->IsPlaying()) names += (names.empty() ? "" : " ") + source->clip->name;
    }
    return names;
  }
};

TEST_F(MatchSounds, CrowdAndRoarFitTheLevelThePlaceAndTheTeam) {
  // The home band follows the team's name, in which upper and lower case differ: KNIGHTS HIGH has
  // RookieHomeBand, knights high RookieSmallBand. CollegiateAway stands alone, as no roar is
  // expected there.
  const std::tuple<Level, bool, const char*, const char*> cases[] = {
      {Level::Rookie, true, "KNIGHTS HIGH", "RookieHomeBand RookieHomeTouchdown"},
      {Level::Rookie, true, "knights high", "RookieHomeTouchdown RookieSmallBand"},
      {Level::Rookie, false, "KNIGHTS HIGH", "RookieAwayTouchdown RookieAway"},
      {Level::Collegiate, true, "OWLS COLLEGE", "CollegiateHomeBand3 CollegiateHomeTouchdown"},
      {Level::Collegiate, true, "SHARKS STATE", "CollegiateHomeBand4 CollegiateHomeTouchdown"},
      {Level::Collegiate, false, "OWLS COLLEGE", "CollegiateAway"},
      {Level::AllPro, true, "THE OWLS", "AllProHome AllProHomeTouchdown"},
      {Level::AllPro, false, "THE OWLS", "AllProAwayTouchdown AllProAway"}};
  for (const auto& [level, at_home, team, sounds] : cases) {
    Open(level);
    Audio().PlaySoundAccordingToStadiumAndPlace(at_home, team);
    Audio().PlayTouchDown(at_home);
    EXPECT_EQ(Playing(), sounds);
  }
}

TEST_F(MatchSounds, TheCrowdGivesWayToARoarOrAnAnswerAndComesBack) {
  Open(Level::AllPro);
  const auto crowd = [] { return Service<Mixer>().Gain(Audio().MusicMasterGroup); };
  Audio().PlaySoundAccordingToStadiumAndPlace(true, "");
  Audio().PlayTouchDown(true);
  RunFor(1);
  EXPECT_LT(crowd(), 0.5);
  EXPECT_EQ(Audio().AudioClipPlaying->text, "Playing :- AllProHomeTouchdown");
  // One second of the roar has passed already, so this stops at its end, when the crowd must be
  // back.
  RunFor(Audio().AllPro_Sounds[4]->clip->length - 1);
  EXPECT_NEAR(crowd(), 1, 0.02);
  EXPECT_EQ(Audio().AudioClipPlaying->text, "Playing :- AllProHome");

  Audio().PlayNegativeSound();
  RunFor(Audio().NegativeSound->clip->length);
  // After an answer the crowd is still low as the clip ends, and it has three more seconds to come
  // back.
  EXPECT_LT(crowd(), 0.5);
  RunFor(3);
  EXPECT_NEAR(crowd(), 1, 0.02);
}

}  // namespace
}  // namespace tevra
