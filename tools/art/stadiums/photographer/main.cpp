// Takes a picture of a team's stadium with the game's own renderer, for the stadium baker. Figures can stand
// in it, playing a clip, for an artist who wants to see the players and their motion.
#include <CLI/CLI.hpp>

#include "field/field_size.h"
#include "field/looks/figure.h"
#include "field/looks/outfit.h"
#include "field/stadium/stadium_art.h"
#include "field/stadium/stadium_model.h"
#include "platform/animation/animator.h"
#include "platform/render/camera.h"
#include "platform/shell/offscreen.h"

namespace tevra {
namespace {

struct Shot {
  std::string team;
  std::string mode;
  std::string file;
  std::array<int, 2> size{1920, 1080};
  std::array<float, 3> eye{};
  std::array<float, 3> aim{};
  float field_of_view = 50;

  /// The builds of the figures that stand in a row across the aim point, and what they do.
  std::vector<std::string> figures;
  std::string clip = "Idle";
  float yaw = 180;
  float spacing = 1.4f;
  bool dark_kit = false;
  bool far = false;  ///< Draws the lower level of detail at any distance.
  int number = 27;
  int skin = 0;
  /// Seconds into the clip of the first picture, the number of pictures, and the seconds between them.
  float at = 0;
  int frames = 1;
  float every = 0.1f;
};

/// The body type that AddFigure takes, by the build's name.
PlayEditorEnums::BodyType BuildNamed(const std::string& name) {
  constexpr std::array kBuilds{"Fat", "Medium", "Thin"};
  const auto found = std::ranges::find(kBuilds, name);
  if (found == kBuilds.end()) throw std::invalid_argument("no build is called " + name);
  return static_cast<PlayEditorEnums::BodyType>(found - kBuilds.begin());
}

/// Dresses him in the team's kit, as a match does, with the lettering of the All Pro level.
void Dress(const FigureMeshes& meshes, const Shot& shot) {
  const std::string team = "TeamData/" + shot.team;
  for (Material& slot : meshes[kBodyMesh]->materials) {
    const bool skin = slot.name == "Skin";
    slot.texture = RequireResource<Texture>(skin ? "Players/Skins/Skin" + std::to_string(shot.skin)
                                                 : team + "/Jersey/Team");
    if (!skin) slot.uv_offset = KitOffset(shot.dark_kit);
  }
  Material& number = meshes[kNumberMesh]->materials.at(0);
  number.texture = RequireResource<Texture>("JerseyNumers/" + std::to_string(shot.number));
  number.uv_offset = KitOffset(shot.dark_kit);
  meshes[kNamePlateMesh]->materials.at(0).texture = RequireResource<Texture>(team + "/TeamName/TNAllPro");
  if (!shot.far) return;
  for (const Ref<MeshRenderer>& renderer : meshes) renderer->mesh = renderer->far_mesh;
}

void AddFigures(const Shot& shot) {
  const float first = -shot.spacing * static_cast<float>(shot.figures.size() - 1) / 2;
  for (size_t i = 0; i < shot.figures.size(); ++i) {
    Object& figure = Object::Create(shot.figures[i]);
    Dress(AddFigure(figure, BuildNamed(shot.figures[i])), shot);
    figure.SetPosition(
        {shot.aim[0] + first + shot.spacing * static_cast<float>(i), kTurfHeight, shot.aim[2]});
    figure.SetYaw(shot.yaw);
    auto& animator = figure.Add<Animator>();
    animator.SetController(RequireResource<AnimatorController>(kExtraController));
    animator.Play(shot.clip);
  }
}

void BuildScene(const Shot& shot) {
  Object& site = Object::Create("Site");
  RequireResource<Model>(FieldModel(shot.mode))->AddTo(site);
  MaterialsNamed(site, "Paint").at(0)->texture =
      RequireResource<Texture>(TeamFieldTexture(shot.team, shot.mode));
  if (HasRunningTrack(shot.team, shot.mode)) RequireResource<Model>(kRunningTrack)->AddTo(site);
  RaiseStadium(*RequireResource<Model>(TeamStadium(shot.team, shot.mode)), site, nullptr, {});

  Object& camera = Object::Create("Camera");
  camera.Add<Camera>().field_of_view = shot.field_of_view;
  camera.SetPosition({shot.eye[0], shot.eye[1], shot.eye[2]});
  camera.LookAt({shot.aim[0], shot.aim[1], shot.aim[2]});
  AddFigures(shot);
}

/// One picture writes the file named; more write name-0.png, name-1.png and so on.
std::string FileOfFrame(const Shot& shot, int frame) {
  if (shot.frames == 1) return shot.file;
  const std::filesystem::path file = shot.file;
  return (file.parent_path() / fmt::format("{}-{}{}", file.stem().string(), frame, file.extension().string()))
      .string();
}

void Take(const Shot& shot) {
  Engine engine({.data_dir = std::filesystem::absolute(shot.file).parent_path(),
                 .screen_size = {shot.size[0], shot.size[1]}});
  BuildScene(shot);
  // The crowd starts to cheer at the end of the first frame.
  for (int frame = 0; frame < 2; ++frame) engine.Step(0.1);
  if (shot.at > 0) engine.Step(shot.at);
  for (int frame = 0; frame < shot.frames; ++frame) {
    if (frame > 0) engine.Step(shot.every);
    DrawOffscreen();
    WritePng(ReadOffscreen(), FileOfFrame(shot, frame));
  }
}

}  // namespace
}  // namespace tevra

int main(int argc, char** argv) {
  tevra::Shot shot;
  CLI::App app("Takes a picture of a team's stadium");
  app.add_option("team", shot.team, "The team's folder")->required();
  app.add_option("mode", shot.mode, "Rookie, Collegiate or AllPro")->required();
  app.add_option("file", shot.file, "The PNG to write")->required();
  app.add_option("--size", shot.size, "Width and height");
  app.add_option("--eye", shot.eye, "Where the camera stands")->required();
  app.add_option("--aim", shot.aim, "What it looks at");
  app.add_option("--fov", shot.field_of_view, "Degrees from the bottom of the picture to the top");
  app.add_option("--figure", shot.figures,
                 "Stands a figure of this build (Fat, Medium, Thin) at the aim point");
  app.add_option("--clip", shot.clip, "What the figures play");
  app.add_option("--yaw", shot.yaw, "Which way they face, in degrees clockwise from up the field");
  app.add_option("--spacing", shot.spacing, "Yards between two figures");
  app.add_flag("--dark", shot.dark_kit, "The away kit");
  app.add_flag("--far", shot.far, "The lower level of detail, wherever they stand");
  app.add_option("--number", shot.number, "Worn by all of them");
  app.add_option("--skin", shot.skin, "Worn by all of them");
  app.add_option("--at", shot.at, "Seconds into the clip");
  app.add_option("--frames", shot.frames, "Pictures to take")->check(CLI::PositiveNumber);
  app.add_option("--every", shot.every, "Seconds between two pictures");
  CLI11_PARSE(app, argc, argv);
  tevra::Take(shot);
}
