/*
 * Registers the coach room, its row template and two trial scenes under their names, with a
 * function that builds each on demand. BuildCoachRoom makes one player and one room manager, which
 * the part builders then fill in. The set has to come before the room player, because BuildRoomSet
 * assigns room.intro and BuildRoomPlayer dereferences it.
 */
#include "scenes/coachroom/coach_room.h"

#include "coachroom/room_player.h"
#include "coachroom/video_files.h"
#include "frame/data_registry.h"
#include "frame/scene_loader.h"
#include "frame/scene_names.h"
#include "frame/template_paths.h"
#include "scenes/coachroom/parts.h"

namespace tevra {
namespace {

constexpr int kRoomIndex = 1;
constexpr int kCacheTrialIndex = 10;
constexpr int kPlayerTrialIndex = 11;

void BuildCoachRoom() {
  Object::Create("ClassReferencesData").Add<ClassReferencesData>();
  // Unused unless the run starts in this scene, which then still has a way home.
  Object::Create("GameSceneManagement").Add<GameSceneManagement>();

  Object& player = Object::Create("VideoPlayer");
  VideoPlayer& movie = player.Add<VideoPlayer>();
  movie.SetSource(PlaybackCopyPath());
  // The control and the player sit on the same object, and the player's source is set before
  // anything can start it.
  player.Add<VideoCOntrol>().movie = movie;

  VCVideoManager& room = Object::Create("VCVideoManager").Add<VCVideoManager>();
  BuildRoomSet(room);
  BuildVideoList(room);
  BuildRoomPlayer(room, movie);
}

}  // namespace

void RegisterCoachRoom() {
  Service<Templates>().Register(StringConstants::VIRTUAL_COACH_ELEMENT_PATH, BuildVideoRow);
  Service<Scenes>().Register(StringConstants::VIRTUAL_COACH_SCENE, kRoomIndex, BuildCoachRoom);
  Service<Scenes>().Register("VideoCacheTest", kCacheTrialIndex, BuildCacheTrial);
  Service<Scenes>().Register("VideoPlayerTest", kPlayerTrialIndex, BuildPlayerTrial);
}

}  // namespace tevra
