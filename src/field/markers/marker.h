#pragma once

#include <string>
#include <vector>

#include "field/markers/bezier.h"
#include "frame/play_enums.h"
#include "platform/scene.h"

namespace tevra {

/// A marker stands this far above its parent.
inline constexpr float kMarkerHeight = 0.1f;

/// The role's name, lying on a marker. The lettering is a picture, "Markers/" followed by the text.
class MarkerLabel : public Component {
 public:
  const std::string& Text() const { return text_; }
  void SetText(std::string text);

 private:
  std::string text_;
};

/// A player's flat marker, whose children are the handles of his route; or an icon of the editor's palette.
class PlayEditorPlayerScript : public Component {
 public:
  enum class ViewType { UI, GAME };
  using Handles = std::vector<Ref<Object>>;

  PlayEditorEnums::TeamPlayers Role = PlayEditorEnums::TeamPlayers::Empty;
  PlayEditorEnums::Team Team = PlayEditorEnums::Team::EMPTY;
  ViewType _viewType = ViewType::UI;
  Ref<MarkerLabel> Name;
  Vec3 mypos;  ///< Where it stood in the last frame.
  Ref<Object> associated3DModel;

  PlayEditorEnums::PathType RouteType = PlayEditorEnums::PathType::EMPTY;
  Handles HandlePositionsList;
  Handles CreepMovementhandlePositionsList;
  bool IsCurveAdded = false;
  bool IslineAdded = false;

  // The preview, in which the marker itself walks its route.
  Handles waypoints;
  int currentWaypoint = 0;
  float distanceThreshold = 0.25f;
  bool shouldAnimateStraightPath = false;
  Vec3 p0, p1, p2, p3;
  float _timer = 0;
  float totalTime = 10;
  Vec3 startPos;
  Quat startRotation;

  /// Redraws the line from each handle back to the one before it.
  void UpdateRoutes();
  Vec3 GetPoint(float t) const { return CubicBezier(p0, p1, p2, p3, t); }
  /// Starts the preview.
  void MovePlayer();
  void ChangeWaypoint();
  Routine Traverse();
  /// Gives the editor its input back once the last preview has ended.
  void EnableEventSystem();
  /// Picks this icon's role for the next click on the ground.
  void onUiClick();

 private:
  void OnEnable() override;
  void Update() override;
  void PhysicsStep() override;
  void BeginPreview();
  void EndStraightPreview();
  void TurnToward(Vec3 point);
};

}  // namespace tevra
