// The play editor, worked with the mouse and the keys.
#include "driver/match_player.h"
#include "editor/playbook/play_editor.h"
#include "editor/routes/route_tool.h"
#include "field/markers/route_handles.h"
#include "field/placement/positioner.h"
#include "frame/playbook_file.h"
#include "match/game_controller.h"
#include "platform/json/json.h"
#include "platform/render/camera.h"
#include "platform/storage/files.h"
#include "platform/text/strings.h"
#include "support/damage.h"
#include "support/full_disk.h"
#include "support/game_test.h"

namespace tevra {
namespace {

using Data = PlayBooksData;
using Players = std::vector<Data::PlayPlayerData>;

/// The farthest that any point has moved over the ground, apart from a shift of the whole side.
float Deformation(const Players& before, const Players& after) {
  // INFINITY stands for records that cannot be compared, with another number of players, roles,
  // path types or points. It fails each "less than" check that a caller makes.
  if (before.size() != after.size()) return INFINITY;
  // The first player sets the shift, so his own spot counts as unmoved. If the whole side goes 4
  // across and 2 up the field the result is 0, but if he alone moves, the others appear to have
  // moved by that much.
  const Vec3 shift = after.at(0).Position - before.at(0).Position;
  float worst = 0;
  const auto compare = [&](const std::vector<Vec3>& was, const std::vector<Vec3>& is) {
    if (was.size() != is.size()) worst = INFINITY;
    // Stops at the shorter list, so unequal lists are not read past their end. The INFINITY set
    // above survives the later maxima.
    for (size_t i = 0; i < std::min(was.size(), is.size()); ++i)
      worst = std::max(worst, GroundDistance(was[i] + shift, is[i]));
  };
  for (size_t i = 0; i < before.size(); ++i) {
    if (before[i].RoleName != after[i].RoleName || before[i].PlayerPathType != after[i].PlayerPathType)
      return INFINITY;
    compare({before[i].Position}, {after[i].Position});
    compare(before[i].RoutePositions, after[i].RoutePositions);
    compare(before[i].CreepRoutePositions, after[i].CreepRoutePositions);
  }
  return worst;
}

template <class Record>
Record& Named(std::vector<Record>& records, const std::string& name) {
  // For a name that is not there, find returns the end and the index equals the size, so at()
  // throws and the test fails instead of reading beyond the vector.
  return records.at(std::ranges::find(records, name, &Record::Name) - records.begin());
}

class EditorTest : public GameTest {
 protected:
  void SetUp() override { Start(PlayEditor::kSceneName); }

  static PlayEditor& Editor() { return *PlayEditor::Instance; }
  static Data& Book() { return PlayEditor::Playbook(); }
  std::filesystem::path File() const { return data_dir.path() / "JSONREADYTOEXPORT"; }

  // Turns a spot on the ground into mouse coordinates. The camera counts y from the bottom of the
  // screen and the mouse from the top, hence the subtraction. The result holds for the present
  // view, so it has to be computed anew after the camera has moved.
  static Vec2 Pixel(float x, float z) {
    const Vec2 pixel = Camera::Main()->WorldToScreen({x, 0, z}).value();
    return {pixel.x, ScreenSize().y - pixel.y};
  }
  void Click(float x, float z) { game->Tap(Pixel(x, z)); }
  void Move(Vec2 from, Vec2 to) { Drag(Pixel(from.x, from.y), Pixel(to.x, to.y)); }
  void Place(const std::string& role, float x, float z) {
    Tap(role);
    Click(x, z);
  }
  // Leaves the dialog open with the name typed in, so that a test can set more in it, such as the
  // level, before it taps OK or Cancel.
  void Name(const std::string& button, const std::string& name) {
    Tap(button);
    TypeInto("Name", name);
  }
  // The records are named in capitals and searched for in small letters, so the search has to
  // ignore case. The name should be full enough to leave the wanted item as the one that is
  // tapped.
  void Pick(const std::string& item) {
    TypeInto("Search", LowerCase(item));
    Tap("Item");
  }
  void Preview() {
    Tap("Preview");
    // Checked at once, because the wait below would also end immediately if no animation had ever
    // begun.
    EXPECT_GT(Editor().numberOfAnimationsPlaying, 0);
    Step(1.5);
    Shot("editor_preview");
    WaitUntil([] { return Editor().numberOfAnimationsPlaying == 0; });
    Step(0.1);
  }
  // Leaves a defence and an offence on the field together, with neither of them being edited yet.
  // Tests that need a record in edit mode tap the matching edit button afterwards.
  void OpenFirstPlayAndACoverage() {
    Tap("Coverages");
    Tap("Rookie");
    Pick("COV-3-DICE R-HASH");
    Tap("Formation plays");
    Tap("GUN DICE ALL HITCH");
  }

  // Creates a play with one formation of eleven and gives three of them a route, one each of
  // block, straight and curve. The tests that follow count on just these three. The result is
  // saved to the book.
  void DrawFormationPlay() {
    Name("New play", "SWITCH");
    Tap("OK");
    Name("New formation play", "GUN DICE SWITCH");
    Tap("OK");
    Tap("Personnel");
    Pick("11 GUN DICE");
    std::vector<Vec2> receivers;
    // The markers are found by the spots of the personnel group, since the group has just been
    // laid out at those places. Receivers are noted for later, and the left tackle gets his block
    // within the loop.
    for (const Data::PlayerData& spot : Named(Book().PerssonelGroup, "11 GUN DICE").PlayersPositionInfo) {
      const Vec2 place{spot.Position.x, spot.Position.z};
      if (spot.RoleName == "WR") receivers.push_back(place);
      if (spot.RoleName != "LT") continue;
      Click(place.x, place.y);
      Tap("Routes");
      Shot("editor_route_grid");
      Tap("THREE_STEP_BLOCK_LEFT");
    }
    Click(receivers.at(0).x, receivers[0].y);
    Tap("Straight");
    // A new handle lies 5 ahead of its player, so the drag has to begin there and not at the
    // player. The end of it, x = -10 and z = 14, is what the saved route is compared with later.
    Move(receivers[0] + Vec2{0, 5}, {-10, 14});
    Click(receivers.at(1).x, receivers[1].y);
    Tap("Curve");
    Shot("editor_editing");
    Preview();
    Tap("Save");
  }
};

TEST_F(EditorTest, WhatIsDrawnAndPreviewedIsSavedAndFoundUnchangedAfterARestart) {
  DrawFormationPlay();
  Name("New coverage", "COV-9 TEST");
  Tap("Level");
  Tap("AllPro");
  Shot("editor_new_coverage");
  Tap("OK");
  Place("DE", 3, 1.5f);
  Place("FS", 0, 8);
  // Drops the safety exactly where the end already stands. Both must be kept as players of their
  // own, which the count of three and the second position check below.
  Move({0, 8}, {3, 1.5f});
  Place("SS", -12, 6);
  Tap("Creep");
  // The creep handle, too, starts 5 ahead: the safety stands at z = 6, so it is picked up at z =
  // 11.
  Move({-12, 11}, {-16, 4});
  Tap("Curve");
  Preview();
  Tap("Save");
  // Taken before the restart, after which Book() returns what was read back in.
  const std::string saved = ToJson(Book());

  Start(PlayEditor::kSceneName);
  // Compared inside EXPECT_TRUE, so that a failure does not print two whole playbooks.
  EXPECT_TRUE(ToJson(Book()) == saved);
  const Players& offence = Named(Book().playBooks[0].plays, "SWITCH").formationPlayData.at(0).playPlayerData;
  ASSERT_EQ(offence.size(), 11u);
  for (const PathType kind : {PathType::STRAIGHT, PathType::CURVE, PathType::BLOCK}) {
    EXPECT_EQ(std::ranges::count(offence, kind, &Data::PlayPlayerData::PlayerPathType), 1) << NameOf(kind);
  }
  const auto runner = std::ranges::find(offence, PathType::STRAIGHT, &Data::PlayPlayerData::PlayerPathType);
  // The allowance of 0.1 is there because positions set with the mouse pass through whole screen
  // coordinates and back.
  EXPECT_LT(GroundDistance(runner->RoutePositions.at(0), {-10, 0, 14}), 0.1f);

  const Data::Coverage& coverage = Named(Book().levels.at(2).coverages, "COV-9 TEST");
  EXPECT_EQ(coverage.Difficulty, EnumData::typesOfDifficulty::AllPro);
  ASSERT_EQ(coverage.playPlayerData.size(), 3u);
  EXPECT_LT(GroundDistance(coverage.playPlayerData[1].Position, {3, 0, 1.5f}), 0.1f);
  EXPECT_LT(GroundDistance(coverage.playPlayerData[2].CreepRoutePositions.at(0), {-16, 0, 4}), 0.1f);
}

TEST_F(EditorTest, APackagedExportPutsTheNewPlayInTheMatch) {
  DrawFormationPlay();
  Quit();
  namespace fs = std::filesystem;
  // Resolved while the setting still names the shipped assets, because the next line points it at
  // a directory of the test's own. The packaging therefore writes there and leaves the shipped
  // files alone.
  const fs::path shipped = fs::canonical(config.assets_dir);
  config.assets_dir = data_dir.path() / "assets";
  const std::string package = fmt::format("/usr/bin/python3 -B '{}' '{}' --assets '{}' >/dev/null",
                                          (shipped / "../tools/content/package_playbook.py").string(),
                                          File().string(), config.assets_dir.string());
  ASSERT_EQ(std::system(package.c_str()), 0);
  // The packaged playbook is already in place, and skip_existing keeps it while the remaining
  // assets are filled in around it. Overwriting here would bring back the shipped book and lose
  // the new play.
  fs::copy(shipped, config.assets_dir, fs::copy_options::recursive | fs::copy_options::skip_existing);

  Start("PlayEditor_Gameplay");
  Tap("3 Step", 30);
  ScrollTo("SWITCH", "Plays");
  Tap("SWITCH");
  Step(0.5);
  Shot("editor_packaged");
  Tap("PlayItem");
  // Plays on until the match pauses, which is when the question about the coverage comes up.
  // Reaching it shows that the new play can be run and not just listed.
  MatchPlayer(*game).PlayUntil([] { return *GameController::IsPaused; });
  WaitFor("What is the Coverage ?");
}

TEST_F(EditorTest, OpeningAndSavingChangesNoShippedRecordToTheLastDigit) {
  PlayEditor& editor = Editor();
  // Opens a record in the editor, lets one frame pass, stores it again and tells whether its JSON
  // is the same to the last digit. The caller first has to set the editor's current names, since
  // open and store take no arguments and find their record by those.
  const auto survives = [&](Players& players, auto open, auto store) {
    // The editor rewrites `players` in place, which the check cannot see: this copy is the record as shipped.
    const std::string shipped = ToJson(players);
    (editor.*open)();
    game->Frame();
    (editor.*store)();
    return ToJson(players) == shipped;
  };
  for (Data::PlayBook& book : Book().playBooks) {
    editor.CurrentSelectedPlaybook = book.Name;
    for (Data::Play& play : book.plays) {
      editor.CurrentSelectedPlay = play.Name;
      for (Data::PlayData& record : play.formationPlayData) {
        editor.CurrentEditingModePlayName = record.ID;
        EXPECT_TRUE(
            survives(record.playPlayerData, &PlayEditor::OnExistingFormationPlay, &PlayEditor::AddDataToPlay))
            << record.Name;
      }
    }
  }
  // With neither an end nor a nose tackle, a coverage is lined up by its own origin.
  using PlayEditorEnums::TeamPlayers;
  const auto defender = [](TeamPlayers role, Vec3 spot) {
    return Data::PlayPlayerData{role, PlayEditorEnums::Team::DEFENSE, spot, PathType::EMPTY, {}, {}};
  };
  // Added to the book in memory to cover a coverage without an end or a nose tackle. The offsets
  // such as 1.7 and 5.1 have no exact binary form, so a shift added and taken away again could
  // show in the digits.
  Book().levels.at(0).coverages.push_back({.Difficulty = Book().levels[0].Difficulty,
                                           .playPlayerData = {defender(TeamPlayers::DT, {-1.7f, 0, 1.5f}),
                                                              defender(TeamPlayers::DT, {1.7f, 0, 1.5f}),
                                                              defender(TeamPlayers::LB, {0.3f, 0, 5.1f})},
                                           .Name = "COV-2-NO FRONT",
                                           .ID = "COV-2-NO FRONT"});
  for (Data::Levels& level : Book().levels) {
    editor.CurrentSelectedLevel = NameOf(level.Difficulty);
    for (Data::Coverage& record : level.coverages) {
      editor.CurrentSelectedCoverge = record.ID;
      // Three rounds for this one, since an error of rounding may show up only when its own result
      // is opened and stored again.
      for (int round = 0; round < (record.Name == "COV-2-NO FRONT" ? 3 : 1); ++round) {
        EXPECT_TRUE(
            survives(record.playPlayerData, &PlayEditor::OnCoverageClick, &PlayEditor::AddCoverageToDatabase))
            << record.Name;
      }
    }
  }

  // A marker that is moved stays where it was put, and the others as they were.
  const Players before = Book().levels[0].coverages.back().playPlayerData;
  editor.CurrentSelectedLevel = NameOf(Book().levels[0].Difficulty);
  editor.CurrentSelectedCoverge = "COV-2-NO FRONT";
  editor.OnCoverageClick();
  Tap("Edit coverage");
  // Child 2 is the linebacker, the third player in the record: the markers are in the order of the
  // players. He is moved and the two tackles are not.
  const Vec3 from = PlayerPostioner::Instance->UIFieldPlayerParentDefense->Child(2).Position();
  Move({from.x, from.z}, {from.x + 4, from.z + 2});
  Tap("Save");
  editor.OnCoverageClick();
  game->Frame();
  const Players after = Book().levels[0].coverages.back().playPlayerData;
  // The two that were not touched must match digit for digit. The one that was dragged is compared
  // by distance, as the mouse cannot place it exactly.
  EXPECT_EQ(ToJson(std::vector(after.begin(), after.begin() + 2)),
            ToJson(std::vector(before.begin(), before.begin() + 2)));
  const Vec3 now = PlayerPostioner::Instance->UIFieldPlayerParentDefense->Child(2).Position();
  EXPECT_LT(GroundDistance(now, from + Vec3{4, 0, 2}), 0.1f);

  // Nor does a preview change what it shows.
  Data::Coverage& shipped = Book().levels[0].coverages.front();
  const std::string before_preview = ToJson(shipped.playPlayerData);
  editor.CurrentSelectedCoverge = shipped.ID;
  editor.OnCoverageClick();
  Tap("Edit coverage");
  Preview();
  Tap("Save");
  EXPECT_EQ(ToJson(shipped.playPlayerData), before_preview);
}

TEST_F(EditorTest, ADamagedFileIsSetAsideAndThePackagedBookIsEditedInstead) {
  ASSERT_TRUE(DataImportExport::instance->SaveFile());
  const std::string packaged = ToJson(Book());
  std::string sound = ReadFile(File());
  sound.pop_back();  // The line's end, without which the file is still whole.
  Data far_off = Book();
  // 1e30 is a valid float and gives valid JSON, so this damage can be noticed only by checking the
  // values and not by parsing.
  far_off.playBooks.at(0).plays.at(0).formationPlayData.at(0).playPlayerData.at(0).Position.x = 1e30f;
  std::vector<Damage> damages = DamagesOf(sound);
  damages.push_back({"no playbooks", R"({"playBooks": []})"});
  damages.push_back({"no levels", R"({"levels": []})"});
  damages.push_back({"no routes", R"({"_RouteData": []})"});
  damages.push_back({"a player far off the field", ToJson(far_off)});
  for (const Damage& damage : damages) {
    SCOPED_TRACE(damage.what);
    WriteFile(File(), damage.bytes);
    Start(PlayEditor::kSceneName);
    // The loader renames a file it cannot use, so a missing file means that it was refused. Its
    // bytes must be kept unchanged under the new name, for whoever wants to rescue the work.
    const bool set_aside = !FileExists(File());
    if (set_aside) {
      EXPECT_EQ(ReadFile(File().string() + ".unreadable"), damage.bytes);
      // Removed so that the next round finds the file of its own damage and not this one.
      std::filesystem::remove(File().string() + ".unreadable");
      EXPECT_EQ(ToJson(Book()), packaged);
      // Equal JSON shows that the right book was loaded. Opening and previewing a play shows that
      // the editor can also work with it.
      OpenFirstPlayAndACoverage();
      Preview();
    } else {
      // A flipped bit that leaves sound JSON is an edit like any other.
      EXPECT_TRUE(damage.what.starts_with("bit")) << "read as it stood";
      // A file accepted as an edit may hold any changed value, so the test does no more than open
      // the lists, which must not fail.
      Tap("Coverages");
      Tap("Rookie");
      Tap("Formation plays");
    }
    Quit();
  }
}

TEST_F(EditorTest, AnEditGoesBackToItsOwnRecordAndADiscardRemovesNothing) {
  OpenFirstPlayAndACoverage();
  // Returns a copy, so the values kept below do not change with the book. The same coverage name
  // exists at several levels, and the index tells them apart: 0 is Rookie and 2 is AllPro.
  const auto coverage = [](int level) {
    return Named(Book().levels[level].coverages, "COV-3-DICE R-HASH").playPlayerData;
  };
  const Players rookie = coverage(0), all_pro = coverage(2);
  // Shows the AllPro list without picking from it. The coverage on the field is still the Rookie
  // one, and the edit below has to go back there and not to the level looked at last.
  Tap("Coverages");
  Tap("AllPro");
  Step(0.5);
  Shot("editor_list");
  Tap("Close List");
  Tap("Edit coverage");
  // Going elsewhere during an edit brings up a question. OK merely closes it, and the edit goes
  // on.
  Tap("Plays");
  WaitFor("Save or discard");
  Tap("OK");
  const Vec3 victim = PlayerPostioner::Instance->UIFieldPlayerParentDefense->Child(10).Position();
  // A press of the right button that starts and ends at the same pixel removes the marker.
  game->Drag({Pixel(victim.x, victim.z), Pixel(victim.x, victim.z), 0.05, PointerButton::Right});
  Tap("Save");
  EXPECT_EQ(coverage(0).size(), rookie.size() - 1);
  // Exactly 0 is possible here because the AllPro record must not have been written at all.
  EXPECT_EQ(Deformation(all_pro, coverage(2)), 0);

  const std::string saved = ToJson(Book());
  // Nothing is changed between the two taps, so a discard that deleted the opened record would
  // show as a difference.
  Tap("Edit formation play");
  Tap("Discard");
  EXPECT_TRUE(ToJson(Book()) == saved);
}

TEST_F(EditorTest, CopyPasteDeleteGroupsAndPairingsReachTheFile) {
  Tap("Formation plays");
  Step(0.3);
  // A copy, since the record itself is deleted a few lines further down and is needed for the
  // comparison at the end.
  const Data::PlayData first = Named(Book().playBooks[0].plays, "ALL HITCH").formationPlayData.at(0);
  TypeInto("Search", first.Name);
  // The original goes after it has been copied and before it is pasted, so the paste must not
  // depend on the record still being in the book.
  Tap("CopyButton");
  Tap("DeleteButton");
  Tap("Close List");
  Tap("Paste play");
  Name("New formation play", "COPY");
  Tap("Start from the offence on the field");
  Tap("OK");
  Tap("Save");

  Tap("Edit personnel");
  Pick("11 TREY");
  // The first tap offers the groups, this one starts the editing of the group picked, and the one
  // after the new marker stores it.
  Tap("Edit personnel");
  Place("FB", 10, -6);
  Tap("Edit personnel");

  Tap("Pair coverages");
  for (const char* control : {"THREE STEP", "ALL HITCH", "COPY"}) Pick(control);
  // The second and third picks name the same coverage. With the repeat and the one Remove that
  // follows, a single pairing must be left.
  for (const char* coverage : {"COV-3-DICE R-HASH", "COV-4-DICE R-HASH", "COV-4-DICE R-HASH"}) {
    Tap("Add a coverage");
    Tap("Rookie");
    Pick(coverage);
  }
  Shot("editor_pairing");
  Tap("Remove");
  Tap("Close Pairing");
  Step(0.1);

  EXPECT_FALSE(Editor().isMatingOn);
  auto& records = Named(Book().playBooks[0].plays, "ALL HITCH").formationPlayData;
  EXPECT_EQ(std::ranges::count(records, first.Name, &Data::PlayData::Name), 0);
  // Deformation ignores a shift of the whole side, so the pasted formation may be lined up
  // elsewhere as long as its shape is the same.
  EXPECT_LT(Deformation(first.playPlayerData, Named(records, "COPY").playPlayerData), 0.001f);
  // Index 11 is the twelfth spot, so the new fullback was added behind the eleven that were there.
  // Named and at() throw if the group or the spot is missing.
  EXPECT_EQ(Named(Book().PerssonelGroup, "11 TREY").PlayersPositionInfo.at(11).RoleName, "FB");
  EXPECT_EQ(Named(Book().coveragesForPlays, "COPY").MyCoverages.size(), 1u);
}

TEST_F(EditorTest, NewHandlesStartAheadAndAGripMovesOnlyItsOwnAxisAndNotDuringAPreview) {
  Name("New formation play", "AXES");
  Tap("OK");
  Place("WR", -10, 0);
  // Tapped twice on purpose: both handles start at the same place, 5 ahead of the receiver, one on
  // top of the other.
  Tap("Straight");
  Tap("Straight");
  // A reference to the marker's own list, which the asserts and the drags below read as it stands.
  const auto& handles = PlayerPostioner::Instance->UIFieldPlayerParentOffense->Child(0)
                            .Get<PlayEditorPlayerScript>()
                            ->HandlePositionsList;
  ASSERT_EQ(handles.size(), 2u);
  EXPECT_LT(GroundDistance(handles[0]->Position(), {-10, 0, 5}), 0.01f);
  EXPECT_LT(GroundDistance(handles[1]->Position(), {-10, 0, 5}), 0.01f);

  // The knob shows the axis grips; the grip across the field then moves the handle sideways only.
  Click(-10, 5);
  // The click may have picked either of the two handles that lie on each other, so the one that
  // shows its axes is taken.
  const Ref<Object> picked = handles[handles[0]->FindBelow("Axes")->IsActive() ? 0 : 1];
  ASSERT_TRUE(picked->FindBelow("Axes")->IsActive());
  const Vec3 grip = picked->FindBelow("X")->Position();
  // The drag goes from z = 5 to z = 12 as well, but the grip passes on the x alone: the handle
  // ends at x = -4 and keeps its z.
  Move({grip.x, grip.z}, {-4, 12});
  EXPECT_NEAR(picked->Position().x, -4, 0.1f);
  EXPECT_NEAR(picked->Position().z, 5, 0.01f);
  EXPECT_EQ(picked->Position().y, kRouteLineHeight);

  Tap("Preview");
  const Vec3 before = picked->Position();
  Move({before.x, before.z}, {0, 20});
  // Makes sure that the preview was still running when the drag ended. Otherwise an unmoved handle
  // would say nothing about previews.
  EXPECT_GT(Editor().numberOfAnimationsPlaying, 0);
  EXPECT_EQ(picked->Position(), before);
}

TEST_F(EditorTest, ATouchedHandleMovesOnlyItselfAndLiesOnTheGround) {
  // One formation for each kind of line, straight and curved, as both have to write back a single
  // moved handle.
  const struct {
    const char *play, *formation;
    PathType route;
  } cases[] = {{"ALL HITCH", "GUN DICE ALL HITCH", PathType::STRAIGHT},
               {"DOUBLE OUTS", "GUN TRIPS DOUBLE OUTS", PathType::CURVE}};
  for (const auto& each : cases) {
    SCOPED_TRACE(each.formation);
    PlayEditor& editor = Editor();
    editor.CurrentSelectedPlay = each.play;
    editor.CurrentEditingModePlayName = each.formation;
    editor.OnExistingFormationPlay();
    game->Frame();
    Tap("Edit formation play");
    // Looks the record up again by name each time and returns a copy, so that "before" and "after"
    // are independent of each other.
    const auto record = [&] {
      return Named(Named(Book().playBooks[0].plays, each.play).formationPlayData, each.formation)
          .playPlayerData;
    };
    const Players before = record();
    // Wants a route of at least two points, so that one handle can be moved while another stays as
    // a witness.
    const auto mover = std::ranges::find_if(before, [&each](const Data::PlayPlayerData& player) {
      return player.PlayerPathType == each.route && player.RoutePositions.size() >= 2;
    });
    ASSERT_NE(mover, before.end());
    // Markers stand in the order of the players in the record, so the index found there also picks
    // the marker.
    const auto index = static_cast<size_t>(mover - before.begin());
    const auto& marker =
        *PlayerPostioner::Instance->UIFieldPlayerParentOffense->Child(index).Get<PlayEditorPlayerScript>();
    ASSERT_GE(marker.HandlePositionsList.size(), 2u);
    const Vec3 from = marker.HandlePositionsList.back()->Position();
    Move({from.x, from.z}, {from.x - 3, from.z + 2});
    Tap("Save");

    const Players after = record();
    ASSERT_EQ(after.size(), before.size());
    for (size_t i = 0; i < after.size(); ++i) {
      if (i != index) {
        EXPECT_EQ(ToJson(after[i]), ToJson(before[i])) << i;
      }
    }
    const Data::PlayPlayerData& moved = after[index];
    EXPECT_TRUE(moved.Position == mover->Position);
    ASSERT_EQ(moved.RoutePositions.size(), mover->RoutePositions.size());
    // Leaves off the last point by its iterator, which needs a list that is not empty. The player
    // was chosen with two points or more, and the sizes are asserted equal before it is called.
    const auto all_but_last = [](const std::vector<Vec3>& points) {
      return ToJson(std::vector(points.begin(), points.end() - 1));
    };
    EXPECT_EQ(all_but_last(moved.RoutePositions), all_but_last(mover->RoutePositions));
    const Vec3 dropped = moved.RoutePositions.back();
    // The handles float at the height of the route line, so the height must be dropped when the
    // point is stored.
    EXPECT_EQ(dropped.y, 0);
    // The marker may stand elsewhere on the field than its record says. The point is therefore
    // compared with the old record plus the same move, 3 to the left and 2 up the field, and not
    // with the pixel it was dropped on.
    EXPECT_LT(GroundDistance(dropped, mover->RoutePositions.back() + Vec3{-3, 0, 2}), 0.1f);
  }
}

TEST_F(EditorTest, TheRouteToolLeavesTheSideThatIsNotBeingEditedAlone) {
  OpenFirstPlayAndACoverage();
  Tap("Edit coverage");
  std::vector<PlayEditorPlayerScript*> offence;
  for (Object* marker : PlayerPostioner::Instance->UIFieldPlayerParentOffense->Children())
    offence.push_back(marker->Get<PlayEditorPlayerScript>().Get());
  // A player who has handles to drag. The quarterback is left out because the second half of the
  // test uses him.
  const auto runner = std::ranges::find_if(offence, [](const PlayEditorPlayerScript* marker) {
    return marker->Role != TeamPlayers::QB && !marker->HandlePositionsList.empty();
  });
  ASSERT_NE(runner, offence.end());
  const Ref<Object> handle = (*runner)->HandlePositionsList.front();
  const Vec3 was = handle->Position();
  // The click would show the grips if this side were being edited. The grip's place is read in any
  // case and dragged, and the handle must stay exactly where it was.
  Click(was.x, was.z);
  const Vec3 grip = handle->FindBelow("X")->Position();
  Move({grip.x, grip.z}, {grip.x + 6, grip.z});
  EXPECT_EQ(handle->Position(), was);

  const auto passer = std::ranges::find(offence, TeamPlayers::QB, &PlayEditorPlayerScript::Role);
  ASSERT_NE(passer, offence.end());
  const size_t handles = (*passer)->HandlePositionsList.size();
  const Vec3 spot = (*passer)->object().Position();
  Click(spot.x, spot.z);
  // Proves that the route tool does hold the quarterback. Without it, an unchanged number of
  // handles might just mean that the click had missed him.
  ASSERT_EQ(RoutePositioner::_instance->playerScript.Get(), *passer);
  Tap("Straight");
  EXPECT_EQ((*passer)->HandlePositionsList.size(), handles);
}

TEST_F(EditorTest, ANewRecordCannotTakeTheNameOfOneThatExists) {
  const std::string shipped = ToJson(Book());
  // One existing name for each kind of record: a play, a formation play and a coverage.
  const struct {
    const char* button;
    std::string name;
  } taken[] = {{"New play", "ALL HITCH"},
               {"New formation play", "GUN DICE ALL HITCH"},
               {"New coverage", Book().levels.at(0).coverages.at(0).Name}};
  for (const auto& [button, name] : taken) {
    Name(button, name);
    Tap("OK");
    WaitFor("already");
    // This OK closes the warning, not the entry beneath it.
    Tap("OK");
    // The entry stays open for another name.
    Tap("Cancel");
    // A refused name must not leave the editor in an edit mode that has no record to write to.
    EXPECT_FALSE(Editor().IsPlayEditingMode || Editor().IsCoverageEditingMode) << button;
  }
  EXPECT_TRUE(ToJson(Book()) == shipped);
}

TEST_F(EditorTest, AFileThatCannotBeWrittenShowsTheWarningAndKeepsTheEdit) {
  Name("New play", "VEER");
  Tap("OK");
  {
    // Lasts to the end of the block, so the first V fails and the second one, below, can write.
    const FullDisk full;
    Key("V");
  }
  WaitFor("could not be written");
  // The failed write must not leave part of a file behind, since a part would be read as the
  // playbook at the next start.
  EXPECT_FALSE(std::filesystem::exists(File()));
  Key("V");
  EXPECT_NE(ReadFile(File()).find("VEER"), std::string::npos);
}

TEST_F(EditorTest, VWritesWhatIsBeingEditedAsSaveWouldAndSaysWhere) {
  // Presses V during an edit and checks three things: the export holds the edit, the records in
  // memory do not hold it yet, and a Save then writes the same bytes. So V and Save have to build
  // the file in the same way.
  const auto exports_as_save_would = [&](const std::string& what) {
    SCOPED_TRACE(what);
    const std::string records = ToJson(Book());
    Key("V");
    WaitFor("Playbook written to " + File().string());
    const std::string exported = ReadFile(File());
    // The file is the indented JSON of the book with a line end. If it equalled the book in
    // memory, the pending edit would have been left out.
    EXPECT_NE(exported, ToJson(Book(), JsonStyle::Indented) + "\n") << "the edit is missing";
    EXPECT_TRUE(ToJson(Book()) == records) << "a record changed before Save";
    Tap("Save");
    EXPECT_TRUE(ReadFile(File()) == exported);
  };

  Name("New formation play", "DRAFT");
  Tap("OK");
  Place("WR", -10, 0);
  exports_as_save_would("a new formation play");

  OpenFirstPlayAndACoverage();
  Tap("Edit coverage");
  const Vec3 from = PlayerPostioner::Instance->UIFieldPlayerParentDefense->Child(3).Position();
  Move({from.x, from.z}, {from.x + 4, from.z + 2});
  exports_as_save_would("a moved defender");

  Tap("Edit personnel");
  Pick("11 TREY");
  Tap("Edit personnel");
  Place("FB", 10, -6);
  // For a personnel group the file and the memory are compared directly: the export has the
  // fullback that is being added, and the book gets him only when the edit is stored.
  Key("V");
  WaitFor("Playbook written to");
  const auto fullbacks = [](Data& book) {
    return std::ranges::count(Named(book.PerssonelGroup, "11 TREY").PlayersPositionInfo, "FB",
                              &Data::PlayerData::RoleName);
  };
  auto exported = FromJson<Data>(ReadFile(File()));
  EXPECT_EQ(fullbacks(exported), 1);
  EXPECT_EQ(fullbacks(Book()), 0);
}

TEST_F(EditorTest, TheViewPansWithinTheFieldAndComesBackFromThreeDimensions) {
  OpenFirstPlayAndACoverage();
  Shot("editor_2d");
  // The pixel of the field's origin, measured before the drag. Pixel reads the camera anew, so
  // later calls show how far the view has gone.
  const Vec2 ball = Pixel(0, 0);
  // Drags 260 pixels to the right and 100 down. The view must follow down the screen and hold
  // still sideways.
  game->Drag({{640, 300}, {900, 400}, 0.3, PointerButton::Middle});
  EXPECT_NEAR(Pixel(0, 0).y - ball.y, 100, 8);
  EXPECT_NEAR(Pixel(0, 0).x, ball.x, 1);

  Tap("2D / 3D");
  Step(4);
  EXPECT_FALSE(Camera::Main()->orthographic);
  Shot("editor_3d");
  Preview();
  // Three quick taps are an odd number, so the view that was in three dimensions has to end flat,
  // even though each tap interrupts the change begun by the one before.
  for (int tap = 0; tap < 3; ++tap) Tap("2D / 3D");
  Step(4.2);
  EXPECT_TRUE(Camera::Main()->orthographic);
}

}  // namespace
}  // namespace tevra
