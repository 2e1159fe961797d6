#pragma once

#include <vector>

#include "field/play_context.h"

namespace tevra {

/// The roots of the players on the field by role, in the order in which they were placed.
class PlayerManager : public Component {
 public:
  using Players = std::vector<Ref<Object>>;

  static inline Ref<PlayerManager> Instance;

  Players QB, HB, FB, WR, TE, LT, RT, LG, RG, C;
  Players DT, LB, DB, FS, SS, DE, NT;
  /// The models of the defenders who run at the receiver once the ball is thrown.
  Players ChaserList;
  Ref<Object> OffencePlayerParent2d;
  Ref<Object> DefencePlayerParent2d;
  float Yard = 0;

  /// Null for the role Empty.
  Players* ListOf(TeamPlayers role);
  /// Everyone who plays one of the roles, role by role.
  Players WithRoles(std::initializer_list<TeamPlayers> roles);

  // These two empty the lists and leave the players alone.
  void ClearAllOffence();
  void ClearAllDefence();
  void ClearAllOffence2d() { OffencePlayerParent2d->DestroyChildren(); }
  void ClearAllDefence2d() { DefencePlayerParent2d->DestroyChildren(); }

  void AddChaser(Object& model);
  void ClearChaserList() { ChaserList.clear(); }
  /// Takes one off the list, but leaves the last for everyone else. Empty when there is none.
  Ref<Object> RandomChaser();

 private:
  void OnCreate() override {
    if (!Instance) Instance = this;
  }
  void OnEnable() override { Listen(GameController::PlayStartEvent, &PlayerManager::ClearChaserList); }
};

inline Object& QuarterbackModel() { return PlayerManager::Instance->QB.at(0)->Child(0); }

}  // namespace tevra
