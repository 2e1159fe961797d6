// The film room itself: its model, its light, its cameras and the coach.
#include "coachroom/intro_camera.h"
#include "coachroom/lesson_intro.h"
#include "platform/render/camera.h"
#include "platform/render/model.h"
#include "scenes/coachroom/parts.h"

namespace tevra {
namespace {

constexpr float kFieldOfView = 57;
constexpr float kApproachSmoothTime = 0.9f;
/// The wide shot looks down a little, which lifts the front wall clear of the list.
const Vec3 kWideAngles{5, 0, 0};
const Vec3 kClosePosition{-0.95f, 1.7f, -1.75f};
const Vec3 kCloseAngles{0, -2.5f, 0};
const Vec3 kLightAngles{32, -24, 0};

// Gives both cameras the same field of view and the wide angles. The intro camera heads for the
// wide shot, where the lesson camera already stands, so a change from one to the other there keeps
// the view. Gives back the object so that callers can add to it.
Object& AddCamera(Object& object, Vec3 position, int priority) {
  Camera& camera = object.Add<Camera>();
  camera.field_of_view = kFieldOfView;
  camera.priority = priority;
  object.Add<KeepsWideFrame>();
  object.SetPosition(position);
  object.SetAngles(kWideAngles);
  return object;
}

void AddLight() {
  Object& lamp = Object::Create("Light");
  lamp.SetAngles(kLightAngles);
  Light& light = lamp.Add<Light>();
  light.color = {0.72f, 0.66f, 0.56f};
  light.sky = {0.56f, 0.58f, 0.68f};
  light.ground = {0.3f, 0.3f, 0.38f};
  light.ground_height = 0.03f;
}

Object& AddCoach(Object& spot) {
  Object& coach = spot.CreateChild("Coach");
  RequireResource<Model>("Players/Coach")->AddTo(coach);
  coach.Add<Animator>().SetController(RequireResource<AnimatorController>("Players/CoachController"));
  // "Hips" is looked up below the coach, so this has to follow AddTo, which brings in the model's
  // parts.
  coach.FindBelow("Hips")->Add<GroundShadow>();
  coach.SetActive(false);
  return coach;
}

}  // namespace

void BuildRoomSet(VCVideoManager& room) {
  Object& set = Object::Create("Room");
  RequireResource<Model>("CoachRoom/Room")->AddTo(set);
  AddLight();
  // "CoachSpot", "CameraTarget" and "CameraStart" are looked up by name after the room model is
  // added, and are used without a check. A model that lacks one of them breaks the scene here.
  room.virtualCoachObj = AddCoach(*set.FindBelow("CoachSpot"));

  const Ref<Object> wide_shot = set.FindBelow("CameraTarget");
  // Takes just the position from the marker and replaces its angles, so the approach ends at the
  // same angles as AddCamera sets.
  wide_shot->SetAngles(kWideAngles);
  Object& first_camera = room.object().CreateChild("IntroCamera");
  VCCameraScript& approach =
      AddCamera(first_camera, set.FindBelow("CameraStart")->Position(), 1).Add<VCCameraScript>();
  approach.target = wide_shot;
  approach.smoothTime = kApproachSmoothTime;

  LessonIntro& intro = Object::Create("LessonIntro").Add<LessonIntro>();
  // The Animator was added in AddCoach, and is fetched here although the coach is inactive by now.
  intro.coach = room.virtualCoachObj->Get<Animator>();
  intro.voice = intro.object().Add<AudioSource>();
  intro.room = set;
  intro.camera = AddCamera(Object::Create("LessonCamera"), wide_shot->Position(), 0);
  intro.wide_shot = wide_shot;
  intro.close_shot = set.CreateChild("CloseShot");
  intro.close_shot->SetPosition(kClosePosition);
  intro.close_shot->SetAngles(kCloseAngles);
  // Assigned last, once the intro has its cameras and shots. BuildRoomPlayer reads it to add the
  // panel and the texts.
  room.intro = intro;
}

}  // namespace tevra
