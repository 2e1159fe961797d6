// Older ways of previewing a route. The route tool still feeds them, but the editor's preview is the markers'
// own.
#pragma once

#include <vector>

#include "field/markers/marker.h"
#include "field/rig/player_rig.h"

namespace tevra {

/// Runs a figure after a trigger that jumps to the next waypoint each time he reaches it.
class PlayAnimateScript : public PlayerPart {
 public:
  static constexpr char kTriggerTag[] = "DestinationTrigger";

  std::vector<Vec3> handlePositions;
  std::vector<Vec3> curvePositions;
  /// A sphere.
  Ref<Collider> destinationTrigger;
  bool isStraightPath = false;
  Ref<Animator> animator;
  bool shouldAnimate = false;
  bool targetReached = false;

  void SetHandlePositions(std::vector<Vec3> points);
  void SetCurvePathPositions(std::vector<Vec3> points);
  void AnimatePlay();
  Routine Wait(float time);

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerStay(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  bool IsOwnTrigger(const Collider& other) const;
  int LastIndex() const;
  void MoveTriggerTo(int index);
  void DisplaceTrigger();
  void Finish();

  int currentIndex = -1;
  /// Physics steps inside the trigger, on a curve and on a straight path.
  int count = 0, count2 = 0;
  Vec3 targetDestination;
  bool animatePlayStarted = false;
};

/// A walker by the clock, whose path has yet to be written: every point of it is the origin.
class OffensivePlayer : public Component {
 public:
  std::vector<Ref<Object>> waypoints;
  bool isPathStraight = false;
  float totalTime = 10;

  void Animate();
  static Vec3 GetPoint(float /*t*/) { return {}; }
  Routine Traverse();

 private:
  void OnCreate() override;

  Ref<Animator> animator;
  float _timer = 0;
};

/// Remembers the palette icons that were clicked, and can stand a figure on each.
class GameManager : public Component {
 public:
  static inline Ref<GameManager> Instance;

  Template playerPrefab;
  std::vector<Ref<PlayEditorPlayerScript>> offensiveTransforms;
  std::vector<Ref<Object>> defensiveTransforms;

  void InstantiateTheOffense();

 private:
  void OnCreate() override {
    if (!Instance) Instance = this;
  }
};

}  // namespace tevra
