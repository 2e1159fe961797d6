/*
 * Tests how packaged assets, the exported playbook file and small data files are read and written,
 * and how a host object lends out a component to run routines on. The data fixture writes its own
 * packaged assets, restarts the engine on them and loads a scene with the registry and the import
 * and export component. Loading that scene again gives the packaged values back, which lets a test
 * tell an edit in memory from one in the file.
 */
#include "frame/data_files.h"
#include "frame/data_registry.h"
#include "frame/playbook_file.h"
#include "frame/records/playbook.h"
#include "frame/records/saved_match.h"
#include "frame/routine_host.h"
#include "platform/core/errors.h"
#include "platform/json/json.h"
#include "platform/storage/files.h"
#include "support/engine_test.h"
#include "support/full_disk.h"

namespace tevra {
namespace {

class DataTest : public EngineTest {
 protected:
  DataTest() {
    PlayBooksData book;
    // The lists are as long as the enums that index them. With four kinds of play, playBooks gets
    // the four entries that a test below counts.
    book.playBooks.resize(NamesOf<EnumData::typeOfPlays>().size());
    book.playBooks[0].Name = "packaged";
    book.levels.resize(NamesOf<EnumData::typesOfDifficulty>().size());
    book._RouteData.resize(NamesOf<PlayEditorEnums::RouteTypes>().size());
    WriteFile(assets.path() / "Data/PlayBooksData.json", ToJson(book));
    // Well-formed JSON with a number in the list where the reader refuses one, for the test of bad
    // assets.
    WriteFile(assets.path() / "Data/GameVariableData.json", R"({"AllCoverageList": [1]})");
    config.assets_dir = assets.path();
    Restart();
    Service<Scenes>().Register("Editor", 0, [] {
      Object& data = Object::Create("Data");
      data.Add<ClassReferencesData>();
      data.Add<DataImportExport>();
    });
    LoadScene();
  }

  void LoadScene() {
    Service<Scenes>().Load("Editor");
    Frames(1);
  }
  static PlayBooksData& Playbook() { return ClassReferencesData::instance->playBooksData(); }

  TempDir assets;
  std::filesystem::path file = data_dir.path() / "JSONREADYTOEXPORT";
};

TEST_F(DataTest, ChangesToAnAssetGoWithTheSceneUnlessTheFileKeepsThem) {
  Playbook().playBooks[0].Name = "edited";
  ASSERT_TRUE(DataImportExport::instance->SaveFile());
  Playbook().playBooks[0].Name = "lost";
  {
    // The save that fails here carries "lost". The file must still hold "edited" afterwards, so a
    // failed write may not touch the old contents.
    const FullDisk full(10);
    EXPECT_FALSE(DataImportExport::instance->SaveFile());
  }
  LoadScene();
  EXPECT_EQ(Playbook().playBooks[0].Name, "packaged");
  DataImportExport::instance->OpenFile();
  EXPECT_EQ(Playbook().playBooks[0].Name, "edited");
}

TEST_F(DataTest, AnUnreadablePlaybookFileIsSetAsideAndChangesNothing) {
  // The empty playBooks reads well and levels does not. That there are still four playbooks shows
  // that nothing is applied before the whole file has been read.
  const std::string damaged = R"({"playBooks": [], "levels": 3})";
  WriteFile(file, damaged);
  DataImportExport::instance->OpenFile();
  EXPECT_EQ(Playbook().playBooks.size(), 4u);
  EXPECT_FALSE(FileExists(file));
  EXPECT_EQ(ReadFile(file.string() + ".unreadable"), damaged);
}

TEST_F(DataTest, ABadPackagedAssetIsFatalAndNamed) {
  using testing::HasSubstr;
  using testing::ThrowsMessage;
  EXPECT_THAT([] { ClassReferencesData::instance->gameVariableData(); },
              ThrowsMessage<FatalError>(HasSubstr("Data/GameVariableData: $.AllCoverageList[0]")));
  // The fixture writes no file for this asset, so being absent is as fatal as being malformed.
  EXPECT_THAT([] { ClassReferencesData::instance->AnimationData(); },
              ThrowsMessage<FatalError>(HasSubstr("Data/AnimationData")));
}

TEST_F(DataTest, DataFilesKeepEveryCharacter) {
  EXPECT_FALSE(DataHandler::loadData<GameData>("match"));
  ASSERT_TRUE(DataHandler::saveData(GameData{.AITeamName = "Ærø"}, "match"));
  EXPECT_THAT(ReadFile(data_dir.path() / "data/match.txt"), testing::HasSubstr(R"(\u00c6r\u00f8)"));
  EXPECT_EQ(DataHandler::loadData<GameData>("match").value().AITeamName, "Ærø");
  WriteFile(data_dir.path() / "data/match.txt", "{");
  EXPECT_FALSE(DataHandler::loadData<GameData>("match"));
  // The delete still finds a file, so a failed load leaves the unreadable data where it was.
  EXPECT_TRUE(DataHandler::deleteData("match"));
  EXPECT_FALSE(DataHandler::deleteData("match"));
}

class Stamp : public Component {};

using RoutineHostTest = EngineTest;

TEST_F(RoutineHostTest, TheFirstHostLendsTheFirstComponentOfItsObjectUntilItGoes) {
  Object& first = Object::Create("First");
  const Stamp& stamp = first.Add<Stamp>();
  first.Add<MonoBehHelper>();
  const MonoBehHelper& second = Object::Create("Second").Add<MonoBehHelper>();
  ASSERT_EQ(MonoBehHelper::Instance.Get(), first.Get<MonoBehHelper>().Get());
  EXPECT_EQ(MonoBehHelper::Instance->FakeBehaviour.Get(), &stamp);
  // The second host is alone on its object, so the first component there is the host itself.
  EXPECT_EQ(second.FakeBehaviour.Get(), &second);

  int steps = 0;
  // The counter is a parameter and not a capture: the lambda is a temporary that ends with this
  // statement, while the routine lives on and keeps its parameters in its own frame.
  MonoBehHelper::Instance->FakeBehaviour->Start([](int& count) -> Routine {
    for (;;) {
      ++count;
      co_await NextFrame();
    }
  }(steps));
  Frames(2);
  // One step runs at once inside Start, up to the first wait, and one more in each of the two
  // frames.
  EXPECT_EQ(steps, 3);

  first.Destroy();
  Frames(1);
  const MonoBehHelper& third = Object::Create("Third").Add<MonoBehHelper>();
  // The second host is still there but does not move up; the next one added takes the place.
  EXPECT_EQ(MonoBehHelper::Instance.Get(), &third);
}

}  // namespace
}  // namespace tevra
