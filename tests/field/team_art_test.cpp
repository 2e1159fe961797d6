/*
 * Checks the art on disk against the table of teams: every picture that a match at one level would
 * look up has to exist and belong to the right team. The same lists of picture names are tried in
 * the loose resources and in the downloadable bundles. The stadium models are also checked, for
 * their size and for whether they block the view of the play cameras. The whole suite runs once
 * for each of three levels of difficulty.
 */
#include "field/stadium/stadium_art.h"
#include "field/stadium/team_bundles.h"
#include "frame/application_manager.h"
#include "frame/data_asset.h"
#include "frame/game_modes.h"
#include "frame/records/match_tables.h"
#include "match/game_controller.h"
#include "platform/render/model.h"
#include "platform/storage/files.h"
#include "support/engine_test.h"

namespace tevra {
namespace {

using Level = EnumData::typesOfDifficulty;
using Row = GameVariableData::TeamRow;

class TeamArt : public EngineTest, public testing::WithParamInterface<Level> {
 protected:
  TeamArt() {
    Object::Create("Application").Add<ApplicationManager>();
    GameModes::Instance().SelectedDiffcultyLevel = GetParam();
  }

  /// A play-off team's level shows only in the name of its stadium picture.
  std::vector<const Row*> Opponents() const {
    std::vector<const Row*> rows = league;
    for (const Row& row : teams.PlayOffteam) {
      if (row.stadiumPic.ends_with(mode)) rows.push_back(&row);
    }
    return rows;
  }
  static std::string Bytes(ResourceStore& store, const std::string& name) {
    // A picture that is missing under all four extensions comes back as an empty string, which
    // ExpectArt treats as a failure.
    return store.Read(name, {".png", ".webp", ".jpg", ".json"}).value_or("");
  }
  /// The art is there, and is that of the team whose logo the row shows.
  static void ExpectArt(const Row& row, ResourceStore& store, const std::string& name,
                        const std::string& art) {
    // The team's own folder is the logo's path up to and including the last slash. Without a
    // slash, rfind gives npos, and npos + 1 wraps to 0, so the folder is empty.
    const std::string own = row.logoSprite.substr(0, row.logoSprite.rfind('/') + 1) + art;
    // Comparing the bytes catches a name that leads to another team's picture, which a check for
    // existence would let through.
    const std::string found = Bytes(store, name);
    EXPECT_TRUE(!found.empty() && found == Bytes(Service<Resources>(), own))
        << row.nameOfTeam << ": " << name;
  }
  static void ExpectInFolder(const Row& row, const std::string& folder,
                             const std::vector<std::string>& arts) {
    for (const std::string& art : arts)
      ExpectArt(row, Service<Resources>(), "TeamData/" + folder + "/" + art, art);
  }

  // The members below are initialized in this order and build on each other: the mode and the kit
  // need the level, the ground needs the mode, and the league needs the teams.
  const size_t level = static_cast<size_t>(GetParam());
  const std::string mode = kStadiumModes[level];
  // The team name pictures use endings of their own, such as "TNColl", so they are listed and not
  // made from the mode.
  const std::vector<std::string> kit = {
      "ScoreLogo/SLImg", "Jersey/Team", "Jersey/QB",
      std::string("TeamName/") + std::array{"TNRookie", "TNColl", "TNAllPro"}[level]};
  const std::vector<std::string> ground = {"Stadiums/ST" + mode, "FieldTextures/FT" + mode};
  const GameVariableData::TevraTeams& teams = LoadDataAsset<GameVariableData>("GameVariableData").teamData;
  const std::vector<const Row*> league = teams.OfLevel(GetParam());
};

TEST_P(TeamArt, IsFoundAsTheUsersTeamTheOpponentAndTheHomeSide) {
  ASSERT_GE(league.size(), 2u);
  // The user's team is looked up by its asset name alone. An opponent's name goes through
  // modifyTeamNameString as well, so both spellings have to lead to the art.
  for (const Row* row : league) ExpectInFolder(*row, GameController::AssetTeamName(row->nameOfTeam), kit);
  for (const Row* row : Opponents()) {
    const std::string folder =
        GameController::modifyTeamNameString(GameController::AssetTeamName(row->nameOfTeam));
    ExpectInFolder(*row, folder, kit);
    ExpectInFolder(*row, folder, ground);
    EXPECT_TRUE(FindResource<Model>(TeamStadium(folder, mode))) << row->nameOfTeam;
    for (const std::string& picture : {row->logoSprite, row->helmetSprite, row->qbDress, row->stadiumPic}) {
      EXPECT_TRUE(FindTexture(picture)) << row->nameOfTeam << ": " << picture;
    }
    // The flipped helmet is optional, but if a row names one it must exist.
    EXPECT_TRUE(row->flipHelmetSprite.empty() || FindTexture(row->flipHelmetSprite)) << row->nameOfTeam;
  }
  EXPECT_TRUE(FindTexture(ChampionshipField(mode)));
}

TEST_P(TeamArt, IsInTheBundleThatTheTeamsKeyNames) {
  const std::filesystem::path served = config.assets_dir.parent_path() / "served/bundles/Android";
  for (const Row* row : Opponents()) {
    const auto bundle =
        Bundle::FromBytes(ReadFile(served / AssetBundleDownloadManager::TeamKey(row->nameOfTeam)));
    ASSERT_TRUE(bundle) << row->nameOfTeam;
    for (const auto& arts : {kit, ground}) {
      // A bundle has no folders: "Jersey/QB" is stored as "QB". What it holds must equal the loose
      // picture under the full path.
      for (const std::string& art : arts) ExpectArt(*row, *bundle, art.substr(art.find('/') + 1), art);
    }
  }
}

TEST_P(TeamArt, StadiumAndFieldKeepToTheirBudgetAndLackNoPicture) {
  // The sums run over the stadium, the field and the track together, so the limits apply to the
  // whole scene and not to each model.
  size_t draws = 0, triangles = 0, spectators = 0;
  for (const std::string& name : {NeutralStadium(mode), FieldModel(mode), std::string(kRunningTrack)}) {
    for (const Model::Node& node : RequireResource<Model>(name)->nodes) {
      // A node without a mesh still counts as one draw.
      draws += node.mesh ? node.mesh->runs.size() : 1;
      triangles += node.mesh ? node.mesh->indices.size() / 3 : 0;
      for (const auto& group : node.crowd) spectators += group.size();
      for (const Material& material : node.materials) {
        // Only the structure and the materials in team colours may go without a texture.
        const bool plain = material.name == "Structure" || material.name.starts_with("Team");
        EXPECT_TRUE(plain || material.texture) << material.name;
      }
    }
  }
  EXPECT_LE(draws, 25u);
  EXPECT_LE(triangles, 14'000u);
  EXPECT_THAT(spectators, testing::AllOf(testing::Gt(1'000u), testing::Le(5'000u)));
}

// Tells whether a front face of the mesh crosses the straight line from the eye to the target. For
// each triangle it solves eye - corner0 = t * (eye - target) + u * edge1 + v * edge2.
bool Hides(const Mesh& mesh, Vec3 eye, Vec3 target) {
  for (size_t i = 0; i < mesh.indices.size(); i += 3) {
    const auto corner = [&](size_t n) { return mesh.vertices[mesh.indices[i + n]].position; };
    const glm::mat3 axes(eye - target, corner(1) - corner(0), corner(2) - corner(0));
    // Zero means that the line runs parallel to the triangle. Skipping that case too keeps the
    // inverse below from dividing by zero.
    if (glm::determinant(axes) >= 0) continue;  // Its back is not drawn.
    // The share of the way to the target, and the two barycentric coordinates, where the sight line meets it.
    const Vec3 hit = glm::inverse(axes) * (eye - corner(0));
    // For example, (0.5, 0.25, 0.25) is a hit half way along, inside the triangle. A face that
    // touches the eye or the target itself does not count.
    if (hit.x > 0 && hit.x < 1 && hit.y >= 0 && hit.z >= 0 && hit.y + hit.z <= 1) return true;
  }
  return false;
}

TEST_P(TeamArt, NothingInTheStadiumHidesTheBallFromThePlayCameras) {
  const Mesh& stadium = *RequireResource<Model>(NeutralStadium(mode))->nodes.at(0).mesh;
  // A line out to the side has to be blocked. Without this, the checks below would also pass if
  // Hides never found anything.
  EXPECT_TRUE(Hides(stadium, {0, 1.6f, 31}, {44.6f, 1.6f, 31}));
  for (const float turned : {1.0f, -1.0f}) {
    for (const float z : {-49.0f, -42.0f, -30.0f, 0.0f, 49.0f}) {
      // Negating x and z turns the points by 180 degrees about the vertical, which is the same as
      // turning the stadium for the other half.
      const Vec3 ball{4.6f, 0.3f, z}, turn{turned, 1, turned};
      for (const Vec3& eye : {Vec3{4.6f, 20, z - 57}, Vec3{-23.8f, 10, -7.8f}, Vec3{31, 10, -7.8f}}) {
        EXPECT_FALSE(Hides(stadium, eye * turn, ball * turn)) << ToString(eye) << " to " << z;
      }
    }
  }
}

// The suffix is picked by position, so the levels here must be in the same order as kStadiumModes.
INSTANTIATE_TEST_SUITE_P(Levels, TeamArt, testing::Values(Level::Rookie, Level::Collegiate, Level::AllPro),
                         [](const auto& info) { return kStadiumModes[info.index]; });

}  // namespace
}  // namespace tevra
