/*
 * Puts the match into a chosen situation, calls a play through the same click handlers that the
 * picker uses, and carries it to its end. The order for each play is LineUp, RunToQuestion,
 * Answer, RunToEnd, on a stage whose constructor has already brought the match to the picker. Each
 * stage of waiting goes through RunUntil, which counts game time by frames and throws when its
 * limit has passed. The match is reached through its global instances, so the scene has to be
 * running.
 */
#include "support/play_stage.h"

#include "field/cameras/play_camera.h"
#include "field/field_size.h"
#include "frame/data_registry.h"
#include "frame/game_modes.h"
#include "frame/settings_keys.h"
#include "match/field_port.h"
#include "match/match_clocks.h"
#include "match/play_caller.h"
#include "match/question/answer_clock.h"
#include "platform/storage/settings_store.h"

namespace tevra {
namespace {

constexpr double kLongestPlay = 30;

/// First and ten, with nothing left over from the last play.
void SetSituation(GameController& match, const PlayCall& call) {
  // Assigning through the base class resets that part of the controller alone and leaves its other
  // members as they are.
  static_cast<KickState&>(match) = {};
  static_cast<PeriodState&>(match) = {.IsGameCastShown = true};
  match.CurrentEvent = EventState::Complete;
  match.CurrentYardLine = match.YardvalOnFirstDown = call.yard_line;
  match.CurrentDown = 1;
  match.YardsToGoVal = 10;
  // A call at the default -20 has its line to gain at -10.
  match.YardsValueToBeCovered = call.yard_line + 10;
  match.IsGoingLeft = call.first_half;
  const std::array across{-kSideline, kSideline, 0.0f};
  // The hash position is the index here, so the three entries must stay in the order of
  // BallHashPos; at() throws on a value beyond them.
  Port<FieldPort>().SetBallPos(kRight * across.at(static_cast<size_t>(call.hash)));
  match.SetBallPos();
  TimerManager::instance->ResetTimer();

  GameModes::Instance().SelectedDiffcultyLevel = call.level;
  // The setting is written only when the view has to change: 1 for BOXVIEW, 0 for any other.
  if (GameModes::Instance().SelectedView() != call.view) {
    Prefs().SetInt(StringConstants::SelectedCameraView, call.view == EnumData::typesOfView::BOXVIEW);
  }
}

void Pick(const PlayCall& call) {
  PlayManger& caller = *PlayManger::Instance;
  // Indexed by the book, so the order must match EnumData::typeOfPlays. AllCalls makes that value
  // from a book's place in the playbook data, which must therefore keep the same order too.
  constexpr std::array kBooks{&PlayManger::On3StepPlaybookClick, &PlayManger::On5StepPlaybookClick,
                              &PlayManger::On7StepPlaybookClick, &PlayManger::OnPlayActionStepPlaybookClick};
  (caller.*kBooks.at(static_cast<size_t>(call.book)))();
  caller.OnPlaysClick(call.play);
  Match().ShowUnderPaas = call.under_centre;
  // A false result means that the play was not taken up; throwing here names the call instead of
  // letting a later wait run out.
  if (!caller.OnFormationPlayClick(call.formation_play, call.formation_play)) {
    throw std::runtime_error("the match refused " + Describe(call));
  }
  if (call.view == EnumData::typesOfView::HELMETVIEW) {
    CameraClass::_Inst->SetCameraToHelmetView();
    Match().hideShowHelmet(true);
  }
}

}  // namespace

std::string Describe(const PlayCall& call) {
  return fmt::format("{} ({}) at {} {}, {}, {}", call.formation_play, NameOf(call.book), call.yard_line,
                     NameOf(call.hash), NameOf(call.level), NameOf(call.view));
}

// watch is still empty during these frames, so nobody sees them.
PlayStage::PlayStage(Driver& game) : game_(game) {
  Match().SkipIntroMethod();
  RunUntil([] { return PlayManger::Instance->PlaySelectionPanel->IsActive(); }, kLongestPlay, "the picker");
}

std::vector<PlayCall> PlayStage::AllCalls() {
  std::vector<PlayCall> calls;
  const auto& books = ClassReferencesData::instance->playBooksData().playBooks;
  for (size_t book = 0; book < books.size(); ++book) {
    for (const PlayBooksData::Play& play : books[book].plays) {
      for (const PlayBooksData::PlayData& formation : play.formationPlayData) {
        calls.push_back(
            {static_cast<EnumData::typeOfPlays>(book), play.Name, formation.Name, formation.HasUnderCenter});
      }
    }
  }
  return calls;
}

PlayCall PlayStage::DrawCall(Random& random) {
  const std::vector<PlayCall> calls = AllCalls();
  // The upper bounds have to be exclusive, or this index could run past the last call. The yard
  // line below thus goes from -48 to 49.
  PlayCall call = calls[random.Int(0, static_cast<int>(calls.size()))];
  call.yard_line = random.Int(-48, 50);
  call.hash = static_cast<BallHashPos>(random.Int(0, 3));
  call.level = static_cast<EnumData::typesOfDifficulty>(random.Int(0, 3));
  call.view = static_cast<EnumData::typesOfView>(random.Int(0, 2));
  call.first_half = random.Int(0, 2) == 0;
  return call;
}

std::vector<AllPlayerScriptRef*> PlayStage::Players() {
  std::vector<AllPlayerScriptRef*> players;
  for (const Ref<Object>& team : {Match().OffencePlayerParent, Match().DefencePlayerParent}) {
    // The pointers are to parts of the rigs on the field and last only as long as those do.
    for (Object* root : team->Children()) players.push_back(&RigOf(*root));
  }
  return players;
}

void PlayStage::LineUp(const PlayCall& call) {
  Match().ResetEverything();
  // Goes straight to the driver, so watch is not called for this frame.
  game_.Frame();
  SetSituation(Match(), call);
  Match().OnGameCastScreenContinuePress();
  Pick(call);
}

void PlayStage::RunToQuestion() {
  RunUntil([] { return static_cast<bool>(Match().CStateMachine); }, 3, "the centre");
  Match().SnapBall();
  // The pause flag is what tells that the question is open.
  RunUntil([] { return *GameController::IsPaused; }, 4, "the question");
}

void PlayStage::Answer(EventState outcome) {
  LogicTimerManagement::Instance->Cancel();
  Match().CurrentEvent = outcome;
  // The field is still paused while these frames run; ResumeGame ends that.
  Run(1);
  Match().ResumeGame();
}

double PlayStage::RunToEnd() {
  return RunUntil([] { return !IsBallLive(); }, kLongestPlay, "the end of the play");
}

void PlayStage::Frame() {
  game_.Frame();
  if (watch) watch();
}

void PlayStage::Run(double seconds) {
  // Rounds to whole frames, so that a quotient such as 59.999 still gives 60. Less than half a
  // frame runs none.
  for (auto left = std::lround(seconds / game_.frame_seconds()); left > 0; --left) Frame();
}

// Gives 0 without running a frame if done() already holds. The limit itself is still allowed: with
// frames of 0.5 s and a limit of 1, it throws after the third frame.
double PlayStage::RunUntil(const std::function<bool()>& done, double most_seconds, const char* what) {
  double waited = 0;
  for (; !done(); waited += game_.frame_seconds()) {
    if (waited > most_seconds) throw std::runtime_error(fmt::format("waited in vain for {}", what));
    Frame();
  }
  return waited;
}

}  // namespace tevra
