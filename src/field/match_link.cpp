/*
 * Carries the match's requests to the ball, the placement, the rigs and the cameras, and turns
 * events on the field into calls on the match. MatchField keeps no state: its overrides look up
 * the current singletons at the moment of the call. Whistle works the other way: it listens for
 * the snap and for the ends of a play, lets the players ease off, and times the play from the
 * moment the field is resumed. A play that outlasts the limit is ended through the tackle event,
 * or as an incomplete pass.
 */
#include "field/match_link.h"

#include "field/ball/ball.h"
#include "field/cameras/play_camera.h"
#include "field/placement/positioner.h"
#include "field/rig/player_parts.h"
#include "field/stadium/big_screen.h"

namespace tevra {
namespace {

constexpr double kEaseOffSeconds = 0.3;

State_Machine_AI& QuarterbackDriver() { return *RigOf(QuarterbackModel()).state_Machine_AI; }

class MatchField : public FieldPort {
  Ref<Object> BallObject() override { return Ball::_instance ? Ball::_instance->_Ball : nullptr; }
  // Only BallObject and SetScreenCamera allow for an instance that is not there; the other calls
  // need theirs to exist.
  void SetBallPos(Vec3 position) override { Ball::_instance->SetBallPos(position); }
  void UnparentBall() override { Ball::_instance->UnparentMe(); }
  void MakeBallKinematic() override { Ball::_instance->Body().kinematic = true; }
  void ClearBallSnaped() override { Ball::_instance->IsBallSnaped = false; }

  // Markers are placed relative to these parents, while route points are converted as world
  // positions. The two agree only while the parents stand at the origin, around which the playbook
  // is drawn.
  void ResetMarkerParents() override {
    PlayerPostioner::Instance->UIFieldPlayerParentOffense->SetPosition({});
    PlayerPostioner::Instance->UIFieldPlayerParentDefense->SetPosition({});
  }
  void InstantiatePlayerOnField(const PlayBooksData::PlayPlayerData& player) override {
    PlayerPostioner::Instance->InstantiatePlayerOnField(
        player.PlayerTeam, player.Position, PlayEditorPlayerScript::ViewType::GAME, player.RoleName,
        player.RoutePositions, player.CreepRoutePositions, player.PlayerPathType);
  }
  Ref<Object> Center() override {
    const auto& centres = PlayerManager::Instance->C;
    return centres.empty() ? nullptr : centres.front();
  }
  Ref<Object> OffenceMarkerParent() override { return PlayerPostioner::Instance->UIFieldPlayerParentOffense; }
  void AlignTeams() override {
    PlayerPostioner::Instance->SetPositionOffsetOffence(PlayEditorEnums::Team::OFFENSE);
    PlayerPostioner::Instance->SetPositionOffsetDefence(PlayEditorEnums::Team::DEFENSE);
  }
  void ClearPlayerRegistry() override {
    PlayerManager& registry = *PlayerManager::Instance;
    registry.ClearAllOffence();
    registry.ClearAllDefence();
    registry.ClearAllDefence2d();
    registry.ClearAllOffence2d();
    registry.ClearChaserList();
    // They are gone only at the end of the frame, and must not act on the cleared field until then.
    for (const Ref<Object>& team : {Match().OffencePlayerParent, Match().DefencePlayerParent}) {
      for (Object* player : team->Children()) player->SetActive(false);
    }
  }

  void SetPause(Object& player, bool paused) override { RigOf(player).SetPause(paused); }
  void PlayIdle(Object& player) override { RigOf(player).state_Machine_AI->PlayRunAnimation(0); }
  void PlayBallDropAnimation(Component& centre) override {
    // The cast is to a reference, so a component of another type throws std::bad_cast instead of
    // being skipped.
    dynamic_cast<State_Machine_AI&>(centre).C_PlayBallDropAnimation();
  }
  void PlayCatchPoseAnimation(Component& quarterback) override {
    dynamic_cast<State_Machine_AI&>(quarterback).QB_CatchPoseAnimation();
  }
  void QBThrowBall() override { QuarterbackDriver().QBThrowBall(); }
  void PlayQBWaitForSackAnimation(std::string_view clip) override {
    QuarterbackDriver().PlayQBWaitForSackAnimation({}, clip);
  }
  // MyTarget is followed only once isPlayingBlock is set, so a blocking defender must have a
  // target. Defenders whose target has the role C are left out.
  std::vector<Ref<Object>> BlockedDefenders() override {
    std::vector<Ref<Object>> blocked;
    for (Object* defender : Match().DefencePlayerParent->Children()) {
      const CollisionDetectionScript& contacts = *RigOf(*defender).collisionDetectionScript;
      if (contacts.isPlayingBlock && RigOf(*contacts.MyTarget).playerMovement_AI->MyRole != TeamPlayers::C) {
        blocked.emplace_back(defender);
      }
    }
    return blocked;
  }
  // Measures from child 0 of each defender, not from his root. The first of equals wins: at
  // distances 4, 2 and 2 the second defender is returned. Without defenders the result is null.
  Ref<Object> NearestRusher() override {
    const std::vector<Object*> defenders = Match().DefencePlayerParent->Children();
    const auto nearest = std::ranges::min_element(defenders, {}, [](const Object* defender) {
      return Distance(defender->Child(0).Position(), QuarterbackModel().Position());
    });
    return nearest == defenders.end() ? nullptr : *nearest;
  }
  void SackQB(Object& defender) override { RigOf(defender).playerMovement_AI->SackQB(); }

  void SetCameraOnStart() override { CameraClass::_Inst->SetCameraOnStart(); }
  void SetCameraToHelmetView() override { CameraClass::_Inst->SetCameraToHelmetView(); }
  void SetCameraAfterPlayerTacked() override { CameraClass::_Inst->SetCameraAfterPlayerTacked(); }
  void DetachCameraTarget() override { CameraClass::_Inst->TempTransform->SetParent({}); }
  void SetScreenCamera() override {
    if (StadiumScreenCamera::_instance) StadiumScreenCamera::_instance->SetScreenCamera();
  }
};

}  // namespace

std::unique_ptr<FieldPort> MakeFieldPort() { return std::make_unique<MatchField>(); }

void Whistle::OnEnable() {
  Listen(PlayerMovement_AI::ON_Ball_Drop, &Whistle::OnSnapTaken);
  Listen(PlayerMovement_AI::QBSacked, &Whistle::OnDown);
  Listen(CollisionDetectionScript::BallCarrierTackled, &Whistle::OnDown);
  Listen(GameController::IncompletePass, &Whistle::Blow);
  Listen(GameController::TouchDownDone, &Whistle::Blow);
  Listen(GameController::GameResumed, &Whistle::OnResumed);
  Listen(GameController::ResetValues, &Whistle::Disarm);
  Listen(GameController::PlayStartEvent, &Whistle::Disarm);
}

// A sack and a tackle also stop the play in the match; an incomplete pass and a touchdown are
// wired to Blow alone.
void Whistle::OnDown() {
  Blow();
  Match().OnPlayStop();
}

void Whistle::Blow() {
  for (const Ref<Object>& team : {Match().OffencePlayerParent, Match().DefencePlayerParent}) {
    for (Object* player : team->Children()) {
      Animator& animator = *RigOf(*player).animator;
      animator.CallAfter(kEaseOffSeconds, [&animator] { animator.SetTrigger("Whistle"); });
    }
  }
}

void Whistle::OnResumed() {
  Disarm();
  // The quarterback stands for the play: when he is gone, so is the play that was being timed.
  deadline_ = CallAfter(kLongestPlaySeconds, [this, quarterback = Ref<Object>(QuarterbackModel())] {
    if (quarterback && IsBallLive()) EndOverduePlay();
  });
}

void Whistle::EndOverduePlay() {
  ++*overdue_plays;
  LogWarning("The play ({}) did not end by itself, and is ended at {}", NameOf(Outcome()),
             ToString(Ball::_instance->object().Position()));
  if (Outcome() == EventState::Incomplete) {
    Match().PassIncomplete();
  } else {
    // Whistle listens to this event itself, so OnDown follows as after a real tackle: the players
    // ease off and the match stops the play.
    CollisionDetectionScript::BallCarrierTackled.Raise();
  }
}

}  // namespace tevra
