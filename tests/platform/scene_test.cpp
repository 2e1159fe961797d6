/*
 * Runs small scenes frame by frame and compares what happened with the expected order of events.
 * Probe and Witness write notes into a list that the test owns, one from routines and an event,
 * the other from its lifecycle callbacks. CountedPage and Holder show through read counts and weak
 * pointers when a resource is loaded, shared and dropped as scenes change. The memory tests
 * measure the process itself, and the last two cover placement in space and resource names. Tests
 * that change the assets folder restart the engine before they use it.
 */
#include <unistd.h>

#include <fstream>

#include "support/engine_test.h"

namespace tevra {
namespace {

using testing::ElementsAre;
using SceneTest = EngineTest;
using Notes = std::vector<std::string>;

// Holds the test's list by reference, so the list has to outlive the probe.
class Probe : public Component {
 public:
  explicit Probe(Notes& notes) : notes_(notes) {}
  static inline Event<> bell;

  Routine Timeline() {
    Note("first");
    co_await EndOfFrame();
    Note("end of frame");
    co_await Inner();
    Note("outer");
  }
  Routine Inner() {
    co_await Seconds(1);
    Note("inner");
  }
  // Stopping from within does not cut off the piece that is running: the routine goes on to its
  // next wait and is not resumed after it.
  Routine StopSelf() {
    StopRoutines();
    Note("runs to its wait");
    co_await NextFrame();
    Note("never");
  }
  // The wait comes first so that the empty handle is used in a later frame's step and not inside
  // the call to Start.
  Routine Stumble() {
    co_await NextFrame();
    Ref<Object>()->SetActive(true);
  }
  void Ring() { Note("bell"); }

 private:
  void Note(std::string note) { notes_.push_back(std::move(note)); }
  void OnEnable() override { Listen(bell, &Probe::Ring); }
  Notes& notes_;
};

class Witness : public Component {
 public:
  explicit Witness(Notes& notes) : notes_(notes) {}
  std::string label;

 private:
  void OnCreate() override { notes_.push_back("create " + label); }
  void OnEnable() override { notes_.emplace_back("enable"); }
  void OnStart() override { notes_.emplace_back("start"); }
  void Update() override { notes_.emplace_back("update"); }
  void LateUpdate() override { notes_.emplace_back("late"); }
  void OnDisable() override { notes_.emplace_back("disable"); }
  void OnDestroy() override { notes_.emplace_back("destroy"); }
  Notes& notes_;
};

TEST_F(SceneTest, AComponentIsCreatedAfterItsTemplateAndItsHandleEmptiesWithIt) {
  Notes notes;
  // The label is set after Add has returned, so the note "create set" shows that OnCreate waits
  // until the template function is done.
  Object& object =
      Instantiate([&](Object& made) { made.CreateChild("child").Add<Witness>(notes).label = "set"; });
  const Ref<Witness> witness = object.GetBelow<Witness>();
  Frames(1);
  object.Destroy();
  // Destroying takes effect with the next frame, so the handle still holds here. The notes show no
  // second update in that frame.
  EXPECT_TRUE(witness);
  Frames(1);
  Object::Create("takes the freed slot");
  EXPECT_FALSE(witness);
  EXPECT_THAT(notes, ElementsAre("create set", "enable", "start", "update", "late", "disable", "destroy"));
}

TEST_F(SceneTest, RoutinesWaitNestAndStop) {
  Notes notes;
  Probe& probe = Object::Create("probe").Add<Probe>(notes);
  probe.Start(probe.Timeline());
  // A second is 60 frames. The one-second wait begins at the end of the first frame and is over in
  // the sixtieth, where the outer routine also goes on without losing a frame.
  Frames(59);
  EXPECT_THAT(notes, ElementsAre("first", "end of frame"));
  Frames(1);
  EXPECT_THAT(notes, ElementsAre("first", "end of frame", "inner", "outer"));

  notes.clear();
  probe.Start(probe.StopSelf());
  const RoutineHandle inner = probe.Start(probe.Inner());
  // No frame has run yet, so the note of StopSelf shows that Start runs a routine up to its first
  // wait at once. Switching the object off then ends Inner before its second is up.
  probe.object().SetActive(false);
  RunFor(2);
  EXPECT_FALSE(inner.IsRunning());
  EXPECT_THAT(notes, ElementsAre("runs to its wait"));
}

TEST_F(SceneTest, AFailingRoutineIsCountedAndTheRestGoOn) {
  Notes notes;
  Probe& probe = Object::Create("probe").Add<Probe>(notes);
  probe.Start(probe.Stumble());
  probe.Start(probe.Inner());
  RunFor(1);
  // Takes the list out of the engine and leaves it empty there.
  EXPECT_THAT(std::exchange(engine->first_aborted_steps, {}),
              ElementsAre("Probe: empty handle used as Object*"));
  EXPECT_THAT(notes, ElementsAre("inner"));
}

TEST_F(SceneTest, RepeatedCallsKeepTheBeatAndFollowTheTimeScale) {
  Notes notes;
  int calls = 0;
  // The calls fall at 0.005, 0.015 and so on up to 9.995, which makes 1000 in ten seconds, more
  // than one to a frame. The offset of half a beat keeps the last one clear of the ten-second
  // mark. A time scale of zero then adds none.
  Object::Create("probe").Add<Probe>(notes).CallEvery(0.005, 0.01, [&] { ++calls; });
  RunFor(10);
  SetTimeScale(0);
  RunFor(1);
  EXPECT_EQ(calls, 1000);
}

TEST_F(SceneTest, AListenerHearsOnlyWhileEnabledAndOnce) {
  Notes notes;
  Probe& first = Object::Create("first").Add<Probe>(notes);
  first.SetEnabled(false);
  Probe::bell.Raise();
  // This second listener is called although the probe is disabled, and enables it in the middle of
  // a raise. Ring joins the event there but must not hear that same raise. The next raise enables
  // the probe again, which must not sign Ring up twice.
  Probe::bell.Subscribe(first, [&] { first.SetEnabled(true); });
  Probe::bell.Raise();
  EXPECT_THAT(notes, testing::IsEmpty());
  Probe::bell.Raise();
  EXPECT_THAT(notes, ElementsAre("bell"));
}

TEST_F(SceneTest, AHeldBackLoadSwitchesWhenAllowedAndSparesKeptObjects) {
  Scenes& scenes = Service<Scenes>();
  scenes.Register("next", 1, [] { Object::Create("new"); });
  Object::Create("kept").KeepAcrossScenes();
  Object::Create("old");
  const auto load = scenes.LoadInBackground("next");
  load->allow_activation = false;
  Frames(5);
  EXPECT_TRUE(FindObject("old"));
  load->allow_activation = true;
  Frames(1);
  EXPECT_TRUE(load->done && FindObject("kept") && FindObject("new") && !FindObject("old"));
}

/// A resource that counts how often it is read from its file. One that is kept only while held stands for a
/// picture.
template <bool KeptOnlyWhileHeld>
struct CountedPage {
  static constexpr bool kKeptWhileHeld = KeptOnlyWhileHeld;
  // Each instantiation has its own count, so reads of Page and of Leaflet do not mix.
  static inline int reads = 0;
  static std::shared_ptr<CountedPage> Decode(ResourceStore& store, const std::string& name) {
    // Counts before the file is looked for, so a failed read counts too. The contents are dropped,
    // which is why empty files will do in the tests below.
    ++reads;
    return store.Read(name, {".txt"}) ? std::make_shared<CountedPage>() : nullptr;
  }
};
using Page = CountedPage<false>;
using Leaflet = CountedPage<true>;

template <class T>
class Holder : public Component {
 public:
  explicit Holder(const std::string& name) : held(RequireResource<T>(name)) {}
  std::shared_ptr<T> held;
};
using PageHolder = Holder<Page>;
using LeafletHolder = Holder<Leaflet>;

TEST_F(SceneTest, AChangeOfSceneForgetsWhatOnlyTheLastSceneUsed) {
  config.assets_dir = data_dir.path() / "assets";
  std::filesystem::create_directories(config.assets_dir);
  for (const std::string name : {"menu", "screen", "match", "both"})
    std::ofstream(config.assets_dir / (name + ".txt"));
  Restart();
  Scenes& scenes = Service<Scenes>();
  const auto scene_of = [](std::vector<std::string> pages) {
    // Copies the list of pages, since the scene is built long after scene_of has returned.
    return [=] {
      for (const std::string& page : pages) Object::Create(page).Add<PageHolder>(page);
    };
  };
  scenes.Register("menu", 0, scene_of({"menu", "both"}));
  scenes.Register("match", 1, scene_of({"match", "both"}));
  scenes.Load("menu");
  Frames(1);
  // A screen that the menu opens later, as a person moves through it.
  const std::weak_ptr<Page> screen = Object::Create("screen").Add<PageHolder>("screen").held;
  // Weak pointers, so that the test does not itself keep alive what it expects to vanish.
  const std::weak_ptr<Page> menu = FindObject("menu")->Get<PageHolder>()->held;
  Page::reads = 0;
  scenes.Load("match");
  Frames(1);
  // What both scenes use is still at hand for the new one, and what only the menu used has gone.
  EXPECT_EQ(Page::reads, 1);
  EXPECT_TRUE(screen.expired() && menu.expired());
  scenes.Load("match");
  Frames(1);
  // Loading the same scene again reads nothing: both of its pages are still in use by the scene
  // that follows.
  EXPECT_EQ(Page::reads, 1);
}

TEST_F(SceneTest, AResourceKeptWhileHeldGoesWithItsLastHolderButSurvivesAChangeOfScene) {
  config.assets_dir = data_dir.path() / "assets";
  std::filesystem::create_directories(config.assets_dir);
  for (const std::string name : {"shown", "both", "page"}) std::ofstream(config.assets_dir / (name + ".txt"));
  Restart();
  Scenes& scenes = Service<Scenes>();
  scenes.Register("menu", 0, [] { Object::Create("both").Add<LeafletHolder>("both"); });
  scenes.Register("match", 1, [] { Object::Create("both").Add<LeafletHolder>("both"); });
  scenes.Load("menu");
  Frames(1);
  // A resource of another kind stays for the scene, held or not.
  const std::weak_ptr<Page> page = FindResource<Page>("page");
  EXPECT_FALSE(page.expired());

  Object& shown = Object::Create("shown");
  const std::weak_ptr<Leaflet> first = shown.Add<LeafletHolder>("shown").held;
  EXPECT_EQ(FindResource<Leaflet>("shown"), first.lock());
  shown.Destroy();
  Frames(1);
  EXPECT_TRUE(first.expired());
  Leaflet::reads = 0;
  // The last holder has gone, so this has to read the file afresh, and the count goes from 0 to 1.
  EXPECT_TRUE(FindResource<Leaflet>("shown"));
  EXPECT_EQ(Leaflet::reads, 1);

  // The next scene is given what the last one showed, without reading it again.
  const std::weak_ptr<Leaflet> both = FindObject("both")->Get<LeafletHolder>()->held;
  scenes.Load("match");
  Frames(1);
  EXPECT_EQ(Leaflet::reads, 1);
  // Had the leaflet been dropped on the way, lock() would give null and the comparison would fail.
  EXPECT_EQ(FindObject("both")->Get<LeafletHolder>()->held, both.lock());
  EXPECT_TRUE(page.expired());
}

double ResidentMegabytes() {
  std::ifstream statm("/proc/self/statm");
  double size = 0;
  double resident = 0;
  statm >> size >> resident;
  // The second number in statm counts resident pages. The result is in millions of bytes, while
  // the blocks below are sized in powers of two: 16 of theirs are 16.8 here.
  return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

/// A block of that many bytes with every page written, and so resident.
std::unique_ptr<char[]> ResidentBlock(size_t bytes) {
  std::unique_ptr<char[]> block(new char[bytes]);
  // One byte makes its whole page resident, and volatile keeps the compiler from dropping writes
  // that nobody reads.
  for (size_t at = 0; at < bytes; at += 4096) reinterpret_cast<volatile char*>(block.get())[at] = 1;
  return block;
}

/// Gives what is resident while a block of that many megabytes is.
double ResidentWhileHolding(size_t megabytes) {
  const std::unique_ptr<char[]> block = ResidentBlock(megabytes << 20);
  return ResidentMegabytes();
}

TEST_F(SceneTest, ABigBlockGoesBackToTheSystemAsSoonAsItIsFreed) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "The address sanitizer allocates in its own way and holds freed blocks back on purpose";
#endif
  // Left to itself the C library would keep any later block of up to this size in its heap.
  ResidentWhileHolding(24);
  const double holding = ResidentWhileHolding(16);
  // Of the 16.8 megabytes freed, 12 must be gone; the rest is slack for whatever else the process
  // holds.
  EXPECT_LT(ResidentMegabytes(), holding - 12);
}

TEST_F(SceneTest, SmallBlocksFreedInAFrameStayResidentUntilTheSceneEnds) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "The address sanitizer allocates in its own way and holds freed blocks back on purpose";
#endif
  Scenes& scenes = Service<Scenes>();
  scenes.Register("menu", 0, [] {});
  scenes.Register("match", 1, [] {});
  scenes.Load("menu");
  Frames(1);
  // As the software renderer does with each frame's triangles: many small blocks, all freed at once.
  constexpr size_t kBlocks = 160, kBlockBytes = 64 << 10;
  std::vector<std::unique_ptr<char[]>> blocks;
  blocks.reserve(kBlocks);
  for (size_t i = 0; i < kBlocks; ++i) blocks.push_back(ResidentBlock(kBlockBytes));
  const double holding = ResidentMegabytes();
  blocks.clear();
  // The blocks come to 160 * 64 KiB, about 10.5 megabytes. At most 2 may go back when they are
  // freed, and at least 8 must once the scene has changed.
  EXPECT_GT(ResidentMegabytes(), holding - 2);

  scenes.Load("match");
  Frames(1);
  EXPECT_LT(ResidentMegabytes(), holding - 8);
}

TEST_F(SceneTest, SpaceIsLeftHandedAndReparentingKeepsTheWorldPose) {
  Object& parent = Object::Create("parent");
  parent.SetAngles({0, 90, 0});
  Object& child = parent.CreateChild("child");
  child.SetLocalPosition({0, 0, 2});
  child.SetLocalAngles({30, 200, 10});
  child.SetParent(nullptr);
  // A quarter turn about y carries +z to +x, as it does in a left-handed space. The parent's 90
  // degrees add to the child's 200 about y and leave the other two angles alone.
  EXPECT_LT(Distance(child.Position(), {2, 0, 0}), 1e-4);
  EXPECT_LT(Distance(child.Angles(), {30, 290, 10}), 1e-2);
  EXPECT_THROW(child.SetPosition({NAN, 0, 0}), std::domain_error);
}

TEST_F(SceneTest, ResourceNamesFollowAliasesAndStayInsideTheAssets) {
  config.assets_dir = data_dir.path() / "assets";
  std::filesystem::create_directories(config.assets_dir / "aliases");
  std::filesystem::create_directories(config.assets_dir / "real");
  std::ofstream(config.assets_dir / "aliases/all.json")
      << R"({"other": "real", "real/b": "real/a", "loop": "loop"})";
  std::ofstream(config.assets_dir / "real/a.txt") << "found";
  std::ofstream(data_dir.path() / "secret.txt") << "outside";
  Restart();
  // Aliases apply one after another, to folders as well as whole names: other/b becomes real/b and
  // then real/a. There is no real/a.png, so the second ending is the one found.
  EXPECT_EQ(Service<Resources>().Read("other/b", {".png", ".txt"}), "found");
  // Two names for one file give one copy.
  EXPECT_EQ(FindResource<Page>("other/b"), FindResource<Page>("real/a"));
  EXPECT_EQ(FindResource<Page>("real/b"), FindResource<Page>("real/a"));
  // An alias that leads to itself must end in nothing found, not in an endless search. The name
  // after it points at a file that does exist, but outside the assets.
  EXPECT_FALSE(Service<Resources>().Read("loop", {".txt"}));
  EXPECT_FALSE(Service<Resources>().Read("../secret", {".txt"}));
}

}  // namespace
}  // namespace tevra
