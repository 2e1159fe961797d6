// Takes a picture of a team's stadium with the game's own renderer, for the stadium baker.
#include <CLI/CLI.hpp>

#include "field/stadium/stadium_art.h"
#include "field/stadium/stadium_model.h"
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
};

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
}

void Take(const Shot& shot) {
  Engine engine({.data_dir = std::filesystem::absolute(shot.file).parent_path(),
                 .screen_size = {shot.size[0], shot.size[1]}});
  BuildScene(shot);
  // The crowd starts to cheer at the end of the first frame.
  for (int frame = 0; frame < 2; ++frame) engine.Step(0.1);
  DrawOffscreen();
  WritePng(ReadOffscreen(), shot.file);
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
  CLI11_PARSE(app, argc, argv);
  tevra::Take(shot);
}
