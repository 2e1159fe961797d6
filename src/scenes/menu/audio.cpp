// The sound players of the menu and of the match.
#include "frame/object_generator.h"
#include "frontend/audio/audio_manager.h"
#include "frontend/audio/match_audio.h"
#include "frontend/referee_pictures.h"
#include "platform/text/strings.h"
#include "scenes/menu/menu.h"

namespace tevra {
namespace {

using Names = std::initializer_list<const char*>;

// The mixer's groups.
constexpr char kCrowd[] = "Crowd";
constexpr char kRoar[] = "Roar";
constexpr char kAnswers[] = "Answers";

constexpr int kReadOutOrder = 50;

// The result keeps the order of `names`, so a clip's index is its place in the list at the call.
std::vector<AudioManager::Clip> Clips(Names names) {
  std::vector<AudioManager::Clip> clips;
  for (const char* name : names) clips.push_back(ObjectGenerator::LoadAudio(name));
  return clips;
}

// The source joins `object` beside those added before it. `clip` is the name that the loader gets,
// and `group` names the mixer group through which the source plays.
AudioSource& AddSource(Object& object, const std::string& clip, std::string group, bool loop) {
  AudioSource& source = object.Add<AudioSource>();
  source.clip = ObjectGenerator::LoadAudio(clip);
  source.group = std::move(group);
  source.loop = loop;
  return source;
}

// One source is made for each name, in the order of the list, so reordering a list moves its
// sources to other indexes. The word "Touchdown" in a name decides both group and looping: such a
// clip plays once as a roar, and the rest loop as crowd.
GamePlayAudioManager::Sources AddCrowds(Object& object, const std::string& level, Names names) {
  GamePlayAudioManager::Sources sources;
  for (const char* name : names) {
    const bool roar = Contains(name, "Touchdown");
    // For "AllPro" and "AwayTouchdown" this loads "Crowd/AllProAwayTouchdown" into kRoar without a
    // loop, while "HomeChant" gives "Crowd/AllProHomeChant" in kCrowd with one.
    sources.emplace_back(AddSource(object, "Crowd/" + level + name, roar ? kRoar : kCrowd, !roar));
  }
  return sources;
}

/// Seen only by a developer: a player has the switches of the pause menu.
void AddReadOut(GamePlayAudioManager& audio) {
  const auto row = AddRow(AddCanvas("SoundReadOut", kReadOutOrder), Theme::kGapSmall)
                       .At(kBottomLeft, {Theme::kGapSmall, 0});
  AddIcon(row, "sound", Theme::kCaptionSize);
  audio.SoundButtonText = AddCaption(row, "");
  AddIcon(row, "music", Theme::kCaptionSize);
  audio.MusicButtonText = AddCaption(row, "");
  audio.AudioClipPlaying = AddCaption(row, "");
  // The row is built for everyone and switched off for players, so the manager's three text fields
  // are filled in either case.
  row.object().SetActive(IsDeveloper());
}

}  // namespace

void BuildMenuAudio() {
  // The object outlives its scene. When the menu is built again the manager is still there, and
  // going on would add a second one with music of its own.
  if (AudioManager::instance) return;
  Object& object = Object::Create("AudioManager");
  object.KeepAcrossScenes();
  // The sources go on before the manager, so they are already there when it is created. Their
  // order is music, blank, drums, blank, and no field of the manager is given one of them here.
  AddSource(object, "MenuMusic", "", true).play_on_start = true;
  object.Add<AudioSource>();
  AddSource(object, "DrumsAndCrowd", "", true);
  object.Add<AudioSource>();

  AudioManager& audio = object.Add<AudioManager>();
  // Each level lists its home crowd first and its away crowd second.
  audio.rookieCrowd = Clips({"Crowd/RookieHome", "Crowd/RookieAway"});
  audio.colligateCrowd = Clips({"Crowd/CollegiateHome", "Crowd/CollegiateAway"});
  audio.allProCrowd = Clips({"Crowd/AllProHome", "Crowd/AllProAway"});
  audio.DrumAndCroudClip = ObjectGenerator::LoadAudio("DrumsAndCrowd");
  audio.notificationClip = ObjectGenerator::LoadAudio("Notification");
  audio.selectionClip = ObjectGenerator::LoadAudio("Selection");
  audio.wrongSelectionClip = ObjectGenerator::LoadAudio("WrongSelection");
  audio.buttonClick = ObjectGenerator::LoadAudio(AudioConstant::buttonClick);
  audio.CheerSoundClips = Clips({"Cheer1", "Cheer2", "Cheer3"});
  audio.BooSoundClips = Clips({"Boo1", "Boo2"});
}

void BuildMatchAudio() {
  Object& object = Object::Create("GamePlayAudioManager");
  GamePlayAudioManager& audio = object.Add<GamePlayAudioManager>();
  // The three lists differ in length and order, so an index that means one sound for a level means
  // another for the next: the plain "Home" is at 2 for Rookie, at 1 for Collegiate and at 3 for
  // AllPro.
  audio.Rookie_Sounds = AddCrowds(
      object, "Rookie", {"AwayTouchdown", "HomeBand", "Home", "Away", "HomeTouchdown", "SmallBand"});
  audio.Colligiate_Sounds = AddCrowds(object, "Collegiate",
                                      {"AwayTouchdown", "Home", "HomeChant", "HomeBand1", "HomeBand2",
                                       "HomeBand3", "HomeBand4", "Away", "HomeTouchdown"});
  audio.AllPro_Sounds =
      AddCrowds(object, "AllPro", {"AwayTouchdown", "Away", "HomeChant", "Home", "HomeTouchdown"});
  // The answers have a group apart from the crowd, so the crowd can be turned down while they keep
  // their volume.
  audio.positiveSound = AddSource(object, "RightAnswer", kAnswers, false);
  audio.NegativeSound = AddSource(object, "WrongAnswer", kAnswers, false);
  audio.MusicMasterGroup = kCrowd;
  audio.SoundMasterGroup = kAnswers;
  // A touchdown lists a gain for the crowd loops alone, with no entry for the roar that plays over
  // them. A question has an entry for both groups.
  audio.TouchDown.gains = {{kCrowd, 0.3f}};
  audio.QuesEvent.gains = {{kCrowd, 0.4f}, {kRoar, 0.6f}};
  audio.SameSoundTeamSet1_Rookie = {"KNIGHTS HIGH", "MUSTANGS HIGH", "PHANTOMS HIGH", "COBRAS HIGH",
                                    "WOLVES HIGH",  "OWLS HIGH",     "GATORS HIGH",   "MONGOOSE HIGH"};
  audio.SameSoundTeamSet1_Colligiate = {"KNIGHTS UNIVERSITY", "OWLS COLLEGE",        "BISON A&M",
                                        "SPARTANS COLLEGE",   "BULLDOGS UNIVERSITY", "COBRAS COLLEGE",
                                        "MUSTANGS STATE",     "CONDORS UNIVERSITY"};
  AddReadOut(audio);
  Object::Create("ImagesReferences").Add<ImagesReferences>();
}

}  // namespace tevra
