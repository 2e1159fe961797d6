#include "soak/visitor.h"

#include "match/match_clocks.h"
#include "soak/monkey.h"

namespace tevra {
namespace {

// The seed counts through the players first, then the levels, then the views.
enum Temper { kGood, kPoor, kWild, kTempers };
constexpr std::array kLevels{"Rookie", "Collegiate", "All Pro"};
constexpr std::array kViews{"Helmet view", "Press box view"};
constexpr int kLevelCount = kLevels.size();
/// A quick game is always at the lowest level, so the other single matches are the first of a season.
constexpr int kQuickGameEvery = 7;
/// Prime to the tempers, so that each kind of player has his share of accounts.
constexpr int kAccountEvery = 4;
constexpr char kPassword[] = "Spiral-42x";
/// The title of the dialog that confirms a save and exit, a return to the menu or quitting.
constexpr std::string_view kLeaveTheMatch = "Leave the match";
/// What sets the save apart among those dialogs.
constexpr std::string_view kSaveAndLeave = "Save and\n";
/// By the wall clock: the server checks passwords slowly on purpose.
constexpr double kServerPatience = 30;

constexpr double kSettleSeconds = 0.8;
constexpr double kLongestWithoutControl = 60;
constexpr int kMostMenuActions = 100;
constexpr double kLongestMatch = 4 * 3600;
/// The longest schedule has eighteen weeks, and four rounds of play-offs follow it.
constexpr int kMostSeasonMatches = 30;
constexpr int kActionsBetweenSaves = 250;
constexpr int kActionsBetweenDraws = 60;
constexpr int kLongestBurst = 8;
/// A fixed date, since a season's calendar starts from today's.
constexpr std::chrono::sys_days kToday = std::chrono::year(2024) / 8 / 1;

struct EachFrame : EngineService {
  void EndFrame() override { call(); }
  std::function<void()> call;
};

Habits HabitsFor(int seed) {
  if (seed % kTempers == kGood) return Habits::Well();
  if (seed % kTempers == kWild) return {.right_answers = 60, .timeouts = 1, .skips_intro = seed % 2 == 0};
  return seed % 2 == 0 ? Habits::Badly() : Habits::Late();
}

std::optional<SeenControl> Find(std::string_view control) {
  std::optional<SeenControl> found;
  for (const SeenControl& seen : LookAtScreen().controls) {
    if (seen.enabled && (seen.name == control || seen.label == control)) found = seen;
  }
  return found;
}

}  // namespace

bool IsAskedToLeaveTheMatch() {
  return std::ranges::any_of(LookAtScreen().texts,
                             [](const SeenText& seen) { return seen.text == kLeaveTheMatch; });
}

bool IsAskedToSaveTheMatch() {
  return IsAskedToLeaveTheMatch() && std::ranges::any_of(LookAtScreen().texts, [](const SeenText& seen) {
           return seen.text.find(kSaveAndLeave) != seen.text.npos;
         });
}

Visitor::Visitor(const Trial& trial, const std::filesystem::path& data_dir, const std::string& scene)
    : trial_(trial),
      config_(ConfigFor(
          {.data_dir = data_dir,
           .settings = {{"server", trial.server}, {"ca_file", trial.certificate}, {"keyring", "off"}}})),
      scene_(scene),
      random_(trial.seed),
      signs_up_(!trial.server.empty() && trial.kind != Trial::Kind::Tour && trial.seed % kAccountEvery == 1) {
  config_.wall_clock = [] { return std::chrono::system_clock::time_point(kToday); };
  Restart();
}

void Visitor::Restart() {
  player_.reset();
  game_.reset();
  config_.seed = random_.Int(0, std::numeric_limits<int>::max());
  game_.emplace(config_, scene_);
  player_.emplace(*game_, HabitsFor(trial_.seed), config_.seed + 1);
  last_control_seen_ = 0;
  Service<EachFrame>().call = [this, match = Ref<GameController>()]() mutable {
    if (!match && GameController::Instance) {
      match = GameController::Instance;
      if (trial_.quarter > 0) TimerManager::instance->totalTimeInSeconds = trial_.quarter;
    }
    referee_.Watch();
  };
}

void Visitor::Fail(const std::string& what) const {
  const View view = LookAtScreen();
  std::string message = fmt::format("{}\n  after {:.1f} s, in {}:", what, tally_.game_seconds, view.scene);
  for (const SeenText& text : view.texts) message += fmt::format(" \"{}\"", text.text);
  message += "\n  controls:";
  for (const SeenControl& control : view.controls) {
    if (control.enabled) message += fmt::format(" [{}]", control.name);
  }
  throw std::runtime_error(message);
}

void Visitor::Check() {
  const Engine& engine = game_->engine();
  if (engine.aborted_steps > 0) Fail("a step was aborted: " + engine.first_aborted_steps.front());
  if (!referee_.fault().empty()) Fail(referee_.fault());
  if (engine.quit_requested) Restart();
}

bool Visitor::Tap(std::string_view control) {
  const std::optional<SeenControl> found = Find(control);
  if (!found) return false;
  game_->Tap(found->rect.Centre());
  game_->Step(kSettleSeconds);
  return true;
}

void Visitor::ActWildly() {
  ActAtRandom(*game_, random_);
  ++tally_.random_inputs;
  Check();
}

void Visitor::Wander(int inputs) {
  while (tally_.random_inputs < inputs) {
    ActWildly();
    if (std::ranges::any_of(LookAtScreen().controls, &SeenControl::enabled)) last_control_seen_ = RealTime();
    if (RealTime() - last_control_seen_ > kLongestWithoutControl) Fail("stuck: there is nothing to press");
  }
}

void Visitor::PlayThrough() {
  int menu_actions = 0;
  int matches = 0;
  double last_whistle = 0;
  for (int action = 0;; ++action) {
    if (GameController::Instance) {
      menu_actions = 0;
      ActInMatch();
    } else {
      if (trial_.kind == Trial::Kind::Match ? tally_.matches > 0 : tally_.seasons > 0) return;
      if (++menu_actions > kMostMenuActions) Fail("stuck: the menu leads to no match");
      ActInMenu();
    }
    if (draws && action % kActionsBetweenDraws == 0) game_->Draw();
    Check();
    if (std::exchange(matches, tally_.matches) != tally_.matches) {
      last_whistle = tally_.game_seconds;
      if (trial_.on_match_end) trial_.on_match_end();
    }
    if (tally_.game_seconds - last_whistle > kLongestMatch) Fail("stuck: the match does not end");
    // Each match's end gives the watchdog a new hour, so a season that never ends would be seen only here.
    if (trial_.kind == Trial::Kind::Season && tally_.matches > kMostSeasonMatches)
      Fail("stuck: the season does not end");
  }
}

void Visitor::ActInMatch() {
  if (OneIn(kActionsBetweenSaves)) return SaveNow();
  if (trial_.seed % kTempers == kWild) {
    // He stops short of giving the match up, or none of his would reach its end. A save that he stumbles
    // into he sees through, and then he comes back to the match rather than start another.
    for (int left = OneIn(4) ? random_.Int(0, kLongestBurst) : 0; left > 0; --left) {
      if (!GameController::Instance || IsAskedToLeaveTheMatch()) break;
      ActWildly();
    }
    if (GameController::Instance && IsAskedToSaveTheMatch() && Find("Yes")) return ConfirmSave();
    if (!GameController::Instance || Tap("No") || Tap("Stay")) return;
  }
  try {
    player_->Act();
  } catch (const std::runtime_error&) {
    Check();
    Fail("stuck: the match asks for nothing and does not move on");
  }
}

void Visitor::SaveNow() {
  game_->Step(random_.Float(0, 1));
  if (!Tap("Pause") || !Tap("Save") || !Find("Yes")) return;
  ConfirmSave();
}

void Visitor::ConfirmSave() {
  if (!Tap("Yes") || GameController::Instance) Fail("the match could not be saved");
  referee_.ExpectResume();
  Check();
  if (OneIn(2)) Restart();
}

void Visitor::ActInMenu() {
  const auto nothing_to_press = [] {
    return !std::ranges::any_of(LookAtScreen().controls, &SeenControl::enabled);
  };
  game_->Step(kSettleSeconds);
  // What still has nothing to press waits for the server, which keeps the wall clock's time, not the game's.
  if (nothing_to_press()) game_->Step(kSettleSeconds, true);
  if (GameController::Instance) return;
  const bool quick = trial_.kind == Trial::Kind::Match && trial_.seed % kQuickGameEvery == 0;
  if (Tap("Stay") || Tap("Start") || SignUp() || (referee_.IsResumeDue() && Tap("Load Game")) ||
      Tap("Continue") || Tap("View Bracket") || Tap("Play Ball") || ChooseLevel() || ChooseTeam() ||
      Tap(quick ? "Quick Game" : "Season")) {
    return;
  }
  if (Tap("End Season")) {
    if (tally_.matches == 0) Fail("the season is over before its first match");
    ++tally_.seasons;
  } else if (!Tap("close")) {
    Tap("Back");
  }
}

/// Makes an account with a name of his own and logs in with it, so that later starts log in silently.
bool Visitor::SignUp() {
  if (!signs_up_ || !Find("Log In")) return false;
  signs_up_ = false;
  static int accounts_here = 0;
  const std::string name = fmt::format("soak{}x{}", getpid(), ++accounts_here);
  if (!Tap("Log In") || !Tap("Create an account")) Fail("there is no way to make an account");
  Fill("Full name", "Soak Player");
  Fill("Username", name);
  Fill("Email address", name + "@example.com");
  Fill("Password", kPassword);
  Fill("Repeat password", kPassword);
  Tap("Submit");
  // The soak's server sends no mail, so an account is ready at once.
  AwaitText("YOUR ACCOUNT IS READY. PLEASE LOG IN!");
  Fill("Username or email", name);
  Fill("Password", kPassword);
  Tap("Submit");
  AwaitText("Welcome, " + name);
  ++tally_.accounts;
  return true;
}

void Visitor::Fill(std::string_view field, const std::string& text) {
  if (!Tap(field)) Fail(fmt::format("there is no field \"{}\"", field));
  game_->Type(text);
}

void Visitor::AwaitText(const std::string& text) {
  const double give_up = RealTime() + kServerPatience;
  const auto seen = [&] {
    return std::ranges::any_of(LookAtScreen().texts,
                               [&](const SeenText& seen) { return seen.text.find(text) != seen.text.npos; });
  };
  while (!seen()) {
    if (RealTime() > give_up) Fail(fmt::format("the server did not lead to \"{}\"", text));
    game_->Step(game_->frame_seconds(), true);
  }
}

bool Visitor::ChooseLevel() {
  const int turn = trial_.seed / kTempers;
  return Tap("Level") && Tap(kLevels[turn % kLevelCount]) && Tap("Camera view") &&
         Tap(kViews[turn / kLevelCount % kViews.size()]) && Tap("Next");
}

bool Visitor::ChooseTeam() {
  constexpr float kMostNotches = 10;
  const std::optional<SeenControl> list = Find("Teams");
  if (!list) return false;
  game_->Wheel(list->rect.Centre(), -random_.Float(0, kMostNotches));
  game_->Step(kSettleSeconds);
  std::vector<SeenControl> teams = LookAtScreen().controls;
  std::erase_if(teams, [&](const SeenControl& seen) {
    return !seen.enabled || seen.name == list->name || !list->rect.Contains(seen.rect.Centre());
  });
  return !teams.empty() && Tap(AnyOf(teams, random_).label) && Tap("Next");
}

}  // namespace tevra
