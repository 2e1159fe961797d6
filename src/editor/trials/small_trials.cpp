/*
 * Logs from small components and puts a figure's right hand on a target through the animator's
 * inverse kinematics. test1 reaches test2 through the static INstance, which test2 fills in
 * OnCreate, so a test2 must have been created before test1 starts.
 */
#include "editor/trials/small_trials.h"

namespace tevra {

void test1::OnStart() { test2::INstance->StartCo(); }

Routine test2::VCVideoDownloadProcess() {
  while (true) {
    LogInfo("VCVideoDownloadProcess");
    co_await NextFrame();
  }
}

void PtestScript::OnStart() {
  for (const MatchMakingData::Week& week : collegiateScheduleObj.weekList) {
    for (const MatchMakingData::Match& match : week.matchList) {
      if (match.teamA == "1" || match.teamB == "1") LogInfo("{} == {}", match.teamA, match.teamB);
    }
  }
}

void DesiForce::Update() {
  LogInfo("Update");
  if (DeveloperKeyPressed("Space")) LogInfo("I TRIED TO ADD FORCE MAN");
}

void IKTest::Update() {
  _animator->ik.right_hand.position = myTarget->Position();
  _animator->ik.right_hand.position_weight = 1;
}

}  // namespace tevra
