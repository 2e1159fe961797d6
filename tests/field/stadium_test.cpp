/*
 * Builds the stadium scene from different menu choices and checks what ends up in it: banner,
 * field paint, running track, crowd and big screen. The fixture first sets up the application, the
 * season and a match controller that is switched off; a test then fills in their fields, and only
 * then builds, because the build reads them. Results are mostly read back from the names of the
 * textures on the materials in the scene. The crowd is also checked by rendering the scene with
 * and without it.
 */
#include "scenes/stadium/stadium.h"
#include "field/stadium/big_screen.h"
#include "field/stadium/stadium_selection.h"
#include "frame/application_manager.h"
#include "frame/game_modes.h"
#include "frame/ports.h"
#include "match/game_controller.h"
#include "platform/render/camera.h"
#include "platform/shell/offscreen.h"
#include "platform/storage/files.h"
#include "support/engine_test.h"

namespace tevra {
namespace {

using Level = EnumData::typesOfDifficulty;
using Mode = ApplicationManager::GameModeEnum;

// Owns its state, so the pointer is never null and a test can write the season's teams straight
// through it.
struct FixedSeason : SeasonPort {
  SeasonMatchState* State() override { return &state; }
  SeasonMatchState state;
};

class Stadium : public EngineTest {
 protected:
  // The work is in Prepare and not here, so that a test with several cases can start over for each
  // one.
  Stadium() { Prepare(); }

  /// What the menu leaves behind, and a match controller that holds its fields but does not run.
  void Prepare() {
    Restart();
    application = Object::Create("Application").Add<ApplicationManager>();
    Plug<SeasonPort>(std::make_unique<FixedSeason>());
    Object& idle = Object::Create("Match");
    // The parent is switched off before the controller is added below it. The other way round, the
    // controller would be active for a moment and could start.
    idle.SetActive(false);
    Instantiate([this](Object& object) { AddController(object); }, idle);
  }
  void AddController(Object& object) {
    match = object.Add<GameController>();
    // The controller's own object fills the field, so that it is not null.
    match->BallIndicator = object;
  }
  void Build() {
    Instantiate([](Object&) { BuildStadium(); });
    Frames(2);
  }
  /// Those that are drawn.
  static std::vector<std::string> Pictures(const std::string& material_name) {
    // Gives one name for each use of the material, so duplicates stay visible. A material with
    // this name must have a texture, as it is read without a check.
    std::vector<std::string> names;
    for (const MeshRenderer* renderer : MeshRenderer::All()) {
      for (const Material& material : renderer->materials) {
        if (material.name == material_name) names.push_back(material.texture->name);
      }
    }
    return names;
  }
  static void ExpectGround(const std::string& banner, const std::string& paint) {
    // ElementsAre asks for exactly one picture, so a second banner or a second layer of paint
    // fails as well as a wrong one.
    EXPECT_THAT(Pictures("Banner"), testing::ElementsAre(banner));
    EXPECT_THAT(Pictures("Paint"), testing::ElementsAre(paint));
  }

  Ref<ApplicationManager> application;
  Ref<GameController> match;
};

TEST_F(Stadium, IsTheHomeTeams) {
  struct Case {
    Mode mode;
    Level level;
    std::string user, opponent;
    bool at_home;
    std::string stadium_name, mascot, paint;
    bool track;
  };
  // Names reach the scene in two forms: "Univ of Rhinos" is the stadium "univofrhinos", but its
  // art is in the folder "rhinos". A leading "THE" is dropped from both. Of these four, only the
  // first has a track, although the second is played at the same level.
  for (const Case& c :
       std::vector<Case>{{Mode::QuickGame, Level::Rookie, "KNIGHTS HIGH", "OWLS HIGH", true, "knights",
                          "knights", "knights/FieldTextures/FTRookie", true},
                         {Mode::QuickGame, Level::Rookie, "KNIGHTS HIGH", "OWLS HIGH", false, "owls", "owls",
                          "owls/FieldTextures/FTRookie", false},
                         {Mode::SeasonMode, Level::Collegiate, "BISON A&M", "Univ of Rhinos", false,
                          "univofrhinos", "rhinos", "rhinos/FieldTextures/FTCollegiate", false},
                         {Mode::SeasonMode, Level::AllPro, "THE KNIGHTS", "THE OWLS", true, "knights",
                          "knights", "knights/FieldTextures/FTAllPro", false}}) {
    SCOPED_TRACE(c.paint);
    // Replaces the application and the controller, so it must come before the fields are set.
    Prepare();
    application->GameMode = c.mode;
    GameModes::Instance().SelectedDiffcultyLevel = c.level;
    // A season game takes its teams and the home side from the season's state, a quick game from
    // the application's own fields.
    if (c.mode == Mode::SeasonMode) {
      *Port<SeasonPort>().State() = {c.user, c.opponent, c.at_home};
    } else {
      std::tie(application->plTeamQmode, application->oppTeamQmode) = std::tie(c.user, c.opponent);
      application->IsAtHomeQMode = c.at_home;
    }
    Build();
    ExpectGround("TeamData/" + c.mascot + "/Stadiums/Banner", "TeamData/" + c.paint);
    EXPECT_EQ(match->NameOfStadium, c.stadium_name);
    EXPECT_EQ(!Pictures("Track").empty(), c.track);
    EXPECT_EQ(match->CurrentSelectedStadium->Yaw(), 0);
  }
}

TEST_F(Stadium, OfAResumedSecondHalfIsTurnedAndKeepsItsTrack) {
  application->GameMode = Mode::SavedGame;
  // A saved game names its stadium through the controller, so no team names are needed here.
  // IsGoingLeft being false is what turns the stadium by 180 degrees.
  match->NameOfStadium = "mustangs";
  match->IsGoingLeft = false;
  Build();
  ExpectGround("TeamData/mustangs/Stadiums/Banner", "TeamData/mustangs/FieldTextures/FTRookie");
  EXPECT_NEAR(match->CurrentSelectedStadium->Yaw(), 180, 0.01);
  EXPECT_FALSE(Pictures("Track").empty());
}

TEST_F(Stadium, ComesFromTheHomeTeamsBundleButTheFinalHasItsOwnField) {
  for (const bool is_final : {false, true}) {
    Prepare();
    application->UseDLC = true;
    // The bundle is the opponent's. Its paint goes by the bare name "FTRookie", whereas the
    // final's paint has a full resource path, which shows that it did not come from the bundle.
    application->AITeamAssets =
        Bundle::FromBytes(ReadFile(config.assets_dir.parent_path() / "served/bundles/Android/owls"));
    FinalGameFlag::IsFinalGame = is_final;
    // In the final's case the match resumes after half time.
    match->IsGoingLeft = !is_final;
    Build();
    ExpectGround("TeamData/owls/Stadiums/Banner",
                 is_final ? "TeamData/ChampionishipField/Rookie" : "FTRookie");
    // Stops here if nothing was built, since the next check dereferences the stadium.
    ASSERT_TRUE(match->CurrentSelectedStadium);
    EXPECT_NEAR(match->CurrentSelectedStadium->Yaw(), is_final ? 180 : 0, 0.01);
  }
}

TEST_F(Stadium, IsTheLeaguesWithoutAMenuOrAKnownTeam) {
  application->GameMode = Mode::SavedGame;
  Build();
  ExpectGround("Stadiums/Textures/Banner", "Stadiums/Textures/Paint");
  // Without Prepare there is now neither an application nor a controller, and the build has to
  // manage without both.
  Restart();
  Build();
  ExpectGround("Stadiums/Textures/Banner", "Stadiums/Textures/Paint");
}

TEST_F(Stadium, TheCrowdsThatTheSearchFindsCheerInEveryWay) {
  Object& stadium = Object::Create("Stadium");
  const auto seat = [](Object& parent, const char* name) -> Crowd& {
    Crowd& crowd = parent.CreateChild(name).Add<Crowd>();
    crowd.figures.resize(200);
    return crowd;
  };
  Object& stand = stadium.CreateChild("Stand");
  // The elements of a braced list are made in order, so the stand's "Audience" exists before the
  // last one. The search must find the first two: it takes the "Audience" directly below the
  // stadium before the deeper one in the stand, and only one of each name.
  const std::array crowds = {&seat(stand, "NorthAudience"), &seat(stadium, "Audience"),
                             &seat(stand, "Audience"), &seat(stadium, "Audience")};
  BringCrowdToLife(stadium, {});
  Frames(2);
  for (size_t i = 0; i < crowds.size(); ++i) {
    std::set<std::pair<int, bool>> ways;
    for (const Crowd::Figure& figure : crowds[i]->figures) {
      // A speed from 0.8 to 1.2 is the sign of a figure that was brought to life. Figures in the
      // crowds that were not found keep a speed outside it and add nothing, hence the expected 0.
      if (figure.speed >= 0.8f && figure.speed <= 1.2f) ways.emplace(figure.which, figure.mirrored);
    }
    EXPECT_EQ(ways.size(), i < 2 ? 2u * Crowd::kKinds : 0) << i;
  }
}

TEST_F(Stadium, ItsCrowdIsDrawnInTheStands) {
  Build();
  ASSERT_FALSE(Crowd::All().empty());
  Crowd& crowd = *Crowd::All()[0];
  Vec3 middle{};
  for (const Crowd::Figure& figure : crowd.figures) middle += crowd.object().ToWorld(figure.position);
  Object& eye = Object::Create("Eye");
  eye.SetPosition({0, 2, 0});
  // Looks from near the middle of the field at the average place of the figures, so that the stand
  // is in view wherever it is.
  eye.LookAt(middle / static_cast<float>(crowd.figures.size()));
  eye.Add<Camera>().priority = 100;

  const DrawStats with = DrawOffscreen();
  const Pixels full = ReadOffscreen();
  crowd.figures.clear();
  // Clearing the figures is not enough; the crowd has to be told before the next draw.
  crowd.Changed();
  const DrawStats without = DrawOffscreen();
  const Pixels empty = ReadOffscreen();
  // Hundreds of them in sight, with two triangles each.
  EXPECT_GT(with.triangles - without.triangles, 2 * 500);
  int changed = 0;
  // Compares red, green and blue of each pixel and leaves out alpha, because the end of the range
  // is exclusive.
  for (size_t i = 0; i < full.rgba.size(); i += 4)
    changed += !std::equal(&full.rgba[i], &full.rgba[i + 3], &empty.rgba[i]);
  // A stand full of them, and not a few specks.
  EXPECT_GT(changed, full.size.x * full.size.y / 100);
}

TEST_F(Stadium, TheBigScreenShowsTheFourthCameraOrTheOneForTheYardLine) {
  Build();
  // Camera1 covers -29 to 29. From -30 down it is Camera2 and from 30 up Camera3, so each border
  // is tried on both sides.
  for (const auto& [yard_line, expected] :
       {std::pair{-30, "Camera2"}, {-29, "Camera1"}, {29, "Camera1"}, {30, "Camera3"}}) {
    match->CurrentYardLine = yard_line;
    std::set<std::string> seen;
    // The choice between the two cameras varies from call to call, so it takes many calls to see
    // both. After each one exactly one camera may be active.
    for (int draw = 0; draw < 30; ++draw) {
      StadiumScreenCamera::_instance->SetScreenCamera();
      ASSERT_EQ(Camera::All().size(), 1u);
      seen.insert(Camera::All()[0]->object().name);
    }
    EXPECT_THAT(seen, testing::ElementsAre(expected, "Camera4")) << yard_line;
  }
  EXPECT_EQ(MaterialsNamed(*match->CurrentSelectedStadium, "BigScreen").at(0)->texture,
            Camera::All()[0]->target);
  // The shift binds tighter than the &, so this tests the bit of the field's layer in the camera's
  // mask.
  EXPECT_TRUE(Camera::All()[0]->layers >> FindObject("Field")->layer & 1);
}

}  // namespace
}  // namespace tevra
