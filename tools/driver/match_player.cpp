/*
 * Plays in rounds: look at the screen, act on what was seen, wait for a glance. A question goes
 * before the other decisions, and rounds with nothing to do add up until they throw. Actions
 * search the view taken last, so it has to be taken again when time has passed before a tap. The
 * stop condition is kept in a member, which lets a wait deep inside an action end early too.
 */
#include "driver/match_player.h"

#include <stdexcept>

#include "match/game_controller.h"
#include "match/question/answer_clock.h"
#include "match/question/coverage_question.h"

namespace tevra {
namespace {

constexpr double kGlance = 0.3;
constexpr double kStuckSeconds = 60;
constexpr double kLongestMatch = 4 * 3600;
/// Longer than the play clock.
constexpr double kDawdleSeconds = 37;
constexpr double kMenuSlide = 0.5;

}  // namespace

void MatchPlayer::Act() {
  view_ = LookAtScreen();
  if (Answer() || MakeDecision()) {
    // Anything done starts the count afresh. An idle round adds 0.3, so about 200 in a row are put
    // up with.
    idle_seconds_ = 0;
  } else if ((idle_seconds_ += kGlance) > kStuckSeconds) {
    std::string seen;
    for (const SeenText& text : view_.texts) seen += " [" + text.text + "]";
    throw std::runtime_error("The match is stuck. On the screen:" + seen);
  }
  Wait(kGlance);
}

bool MatchPlayer::PlayUntil(std::function<bool()> condition) {
  const Ref<GameController> match = GameController::Instance;
  const double deadline = RealTime() + kLongestMatch;
  bool reached = false;
  // The match is tested first, so the condition is not called once the match has gone. A condition
  // that held once counts as held from then on: the loop asks again after the wait that it cut
  // short, and something momentary would be lost.
  until_ = [&] { return !match || (reached = reached || condition()); };
  // The function refers to locals of this call, so it is cleared on every way out, exceptions
  // included. Left in place, a later wait would call it with dangling references.
  struct Forget {
    std::function<bool()>& until;
    ~Forget() { until = nullptr; }
  } forget{until_};

  while (!Interrupted()) {
    if (RealTime() > deadline) throw std::runtime_error("The match does not end.");
    Act();
  }
  return reached;
}

void MatchPlayer::SaveAndLeave() {
  for (const char* control : {"Pause", "Save", "Yes"}) {
    // Looks again for each control, because the one before it has changed the menu.
    view_ = LookAtScreen();
    if (!TapAny(control)) throw std::runtime_error(std::string("Cannot tap ") + control);
    game_.Step(kMenuSlide);
  }
}

void MatchPlayer::Wait(double seconds) {
  for (double waited = 0; waited < seconds && !Interrupted(); waited += game_.frame_seconds()) game_.Frame();
}

std::vector<SeenControl> MatchPlayer::Controls(std::string_view name) const {
  std::vector<SeenControl> found;
  std::ranges::copy_if(view_.controls, std::back_inserter(found), [name](const SeenControl& control) {
    return control.enabled && control.name == name;
  });
  return found;
}

bool MatchPlayer::TapAny(std::string_view name) {
  const std::vector<SeenControl> found = Controls(name);
  // The index relies on the upper bound being exclusive. Nothing is drawn when there is no
  // control; an extra draw would shift all later choices made from the same seed.
  if (!found.empty()) game_.Tap(found[random_.Int(0, static_cast<int>(found.size()))].rect.Centre());
  return !found.empty();
}

bool MatchPlayer::Answer() {
  const std::vector<SeenControl> options = Controls("Answer");
  if (options.empty() || LogicTimerManagement::Instance->isTimerOver) return false;
  if (Chance(habits.no_answers)) {
    Wait(LogicTimerManagement::Instance->Maxtime);
    return true;
  }
  const std::string right = QuestionAnswerManager::Instance->CurrentQuesData.CorrentAnswer;
  const bool knows = Chance(habits.right_answers);
  // The question may have been up for a glance before it was seen, so that much is held back: a
  // response time of 2 leaves a pause of up to 1.7 seconds.
  Wait(random_.Float(0, habits.response_time - kGlance));
  if (Interrupted()) return true;

  view_ = LookAtScreen();
  // Leaves the right option if he knows it, or else just the wrong ones, and the tap then draws
  // among those.
  std::erase_if(view_.controls, [&](const SeenControl& option) { return (option.label == right) != knows; });
  TapAny("Answer");
  return true;
}

bool MatchPlayer::MakeDecision() {
  if (habits.skips_intro && TapAny("Skip Intro")) return true;
  if (TapAny("Resume")) return true;
  if (Chance(habits.timeouts) && TapAny("Timeout")) return true;
  const bool has_time = IsAskedToSnap() || !Controls("PlayItem").empty() || !Controls("Continue").empty();
  if (has_time && Chance(habits.dawdles)) {
    Wait(kDawdleSeconds);
    return true;
  }

  constexpr std::array kBooks{"3 Step", "5 Step", "7 Step", "Play Action"};
  // Completes the control's name, as in "PuntYes" or "FieldGoalNo".
  const std::string choice = Chance(habits.kicks) ? "Yes" : "No";
  // The order is the priority: the chain stops at the first control that could be tapped, and the
  // snap is tried when none was.
  return TapAny("Continue") || TapAny("Punt" + choice) || TapAny("FieldGoal" + choice) ||
         TapAny("PlayItem") || TapAny(kBooks[random_.Int(0, kBooks.size())]) || Snap();
}

bool MatchPlayer::IsAskedToSnap() const {
  return std::ranges::any_of(view_.texts,
                             [](const SeenText& seen) { return seen.text.starts_with("Swipe up"); });
}

bool MatchPlayer::Snap() {
  if (!IsAskedToSnap()) return false;
  const Vec2 screen = ScreenSize();
  // Points count from the top, so this swipe goes up: from 576 to 216 on a screen 720 high.
  game_.Drag({screen * Vec2(0.5f, 0.8f), screen * Vec2(0.5f, 0.3f)});
  return true;
}

}  // namespace tevra
