/*
 * Builds what surrounds a match or practice: the light, the fields, the stadiums and the cameras
 * that film for the big screen. BuildStadium makes the screen's picture first, since raising the
 * neutral stadium needs it, and then prepares a hidden parent with a field for each level.
 * RookieStadiumSelection holds all of these and is the place to switch between them. The practice
 * stadium uses the same neutral model and field without the selection.
 */
#include "scenes/stadium/stadium.h"

#include "field/field_size.h"
#include "field/layers.h"
#include "field/stadium/big_screen.h"
#include "field/stadium/field_texture_tool.h"
#include "field/stadium/stadium_selection.h"
#include "platform/render/camera.h"

namespace tevra {
namespace {

// The big screen is far away and small, and what it shows is drawn on top of the frame's own work.
constexpr glm::ivec2 kScreenPixels{320, 180};
constexpr float kScreenRedrawSeconds = 0.1f;
constexpr Color kApronGreen{0.2f, 0.42f, 0.18f};

// The last entry of kStadiumModes, so a change to that list's order also changes the neutral field
// and stadium.
const std::string& kNeutralMode = kStadiumModes.back();

// Every camera sees the ground, whatever its parent's layer.
Object& AddGround(Object& parent, const std::string& model) {
  // AddTo hangs the model under the parent as its newest child, and the next line picks it up by
  // that place. Nothing may be added to the parent in between.
  RequireResource<Model>(model)->AddTo(parent);
  Object& ground = parent.Child(parent.ChildCount() - 1);
  ground.layer = 0;
  return ground;
}

void AddFloodlight() {
  Object& floodlight = Object::Create("Floodlight");
  floodlight.SetAngles({58, 40, 0});
  // Lamps stand all round a stadium, so no side of a player is in the dark.
  Light& light = floodlight.Add<Light>();
  light.color = {0.56f, 0.54f, 0.48f};
  light.sky = {0.82f, 0.84f, 0.90f};
  light.ground = {0.50f, 0.56f, 0.50f};
  light.ground_height = kTurfHeight;
}

Object& AddScreenCamera(Object& parent, std::string name, Vec3 position, const TexturePtr& picture) {
  Object& object = parent.CreateChild(std::move(name));
  // All the cameras draw into one picture, so each starts switched off and StadiumScreenCamera
  // turns on the one whose view is wanted.
  object.SetActive(false);
  object.SetPosition(position);
  Camera& camera = object.Add<Camera>();
  camera.target = picture;
  camera.redraw_period = kScreenRedrawSeconds;
  // Clears the scenery's bit from the match's layers, so the big screen shows the play without the
  // stands. Where nothing is drawn the green background shows, like grass beyond the field.
  camera.layers = kMatchLayers & ~(1u << kSceneryLayer);
  camera.background = kApronGreen;
  return object;
}

TexturePtr AddBigScreenCameras() {
  const TexturePtr picture = Texture::RenderTarget(kScreenPixels);
  Object& rig = Object::Create("StadiumScreenCamera");
  auto& switcher = rig.Add<StadiumScreenCamera>();
  switcher.Camera1 = AddScreenCamera(rig, "Camera1", {-40, 24, 0}, picture);
  switcher.Camera2 = AddScreenCamera(rig, "Camera2", {-36, 20, -44}, picture);
  switcher.Camera3 = AddScreenCamera(rig, "Camera3", {-36, 20, 44}, picture);
  // Has no place of its own: it starts at the origin and gets its position from the chase offset
  // given to its operator below.
  switcher.Camera4 = AddScreenCamera(rig, "Camera4", {}, picture);
  for (const Ref<Object>& camera : {switcher.Camera1, switcher.Camera2, switcher.Camera3})
    camera->Add<CameraOperator>();
  // The offset puts the camera 11 above and 16 behind what it follows.
  switcher.Camera4->Add<CameraOperator>().chase_offset = Vec3(0, 11, -16);
  // It shows the emblem at midfield.
  switcher.IntroCamera = AddScreenCamera(rig, "IntroCamera", {-24, 34, 0}, picture);
  // The camera is about 42 units from midfield, from 24 to the side and 34 up, so a narrow angle
  // is needed to fill the picture with the emblem.
  switcher.IntroCamera->Get<Camera>()->field_of_view = 22;
  switcher.IntroCamera->LookAt({0, 0, 0});
  // Comes last because the switch needs the cameras above to be in their fields. The intro view is
  // thus the first one shown.
  switcher.OnIntroCamera();
  return picture;
}

// The field stays where it is when the stadium is turned at half time, so it is not part of the stadium.
void AddLevel(RookieStadiumSelection& selection, size_t level) {
  Object& parent = selection.NewStadiumParent->CreateChild(kStadiumModes[level]);
  parent.layer = kSceneryLayer;
  parent.SetActive(false);
  // The parent and the field are stored under the level's index in kStadiumModes, so the two
  // arrays can be read with the same index.
  selection.AllStadiumParents[level] = parent;
  selection.AllStadiumFields[level] = AddGround(parent, FieldModel(kStadiumModes[level]));
}

// The one stadium that is raised at once. The levels' parents get only their fields here.
void AddNeutralStadium(RookieStadiumSelection& selection) {
  Object& parent = selection.object().CreateChild("OldStadium");
  parent.layer = kSceneryLayer;
  selection.OldStadiumParent = parent;
  auto& tool = parent.Add<FieldTextureScript>();
  tool.FieldMaterial = AddPracticeField(parent).Get<MeshRenderer>();
  tool.EnableDebug = true;
  // One texture for each mode, in the order of kStadiumModes, so that an index means the same in
  // both lists.
  for (const std::string& mode : kStadiumModes) tool.AllFieldTexture.push_back(ChampionshipField(mode));
  RaiseStadium(*RequireResource<Model>(NeutralStadium(kNeutralMode)), parent, selection.screen_picture,
               selection.AudienceAnimatorController);
}

}  // namespace

void BuildStadium() {
  AddFloodlight();
  auto& selection = Object::Create("Stadiums").Add<RookieStadiumSelection>();
  // Must come before AddNeutralStadium, which passes this picture on to the stadium's big screen.
  selection.screen_picture = AddBigScreenCameras();
  AddNeutralStadium(selection);

  selection.NewStadiumParent = selection.object().CreateChild("NewStadium");
  // The neutral stadium shows until the selection turns this parent on.
  selection.NewStadiumParent->SetActive(false);
  for (size_t level = 0; level < kStadiumModes.size(); ++level) AddLevel(selection, level);
  Object& track = AddGround(*selection.NewStadiumParent, kRunningTrack);
  // The track is off by itself as well as through its parent, so both must be turned on before it
  // shows.
  track.SetActive(false);
  selection.TracksObject = {track};
}

Object& BuildPracticeStadium() {
  AddFloodlight();
  Object& stadium = Object::Create("PracticeStadium");
  AddPracticeField(stadium);
  // Without a picture or an audience controller, and no screen cameras are made for this scene
  // either.
  RaiseStadium(*RequireResource<Model>(NeutralStadium(kNeutralMode)), stadium, nullptr, {});
  return stadium;
}

// Returns the ground itself rather than the parent, which is how AddNeutralStadium gets at the
// field's renderer.
Object& AddPracticeField(Object& parent) { return AddGround(parent, FieldModel(kNeutralMode)); }

}  // namespace tevra
