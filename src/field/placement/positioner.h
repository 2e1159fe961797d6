#pragma once

#include <array>
#include <optional>
#include <vector>

#include "field/markers/marker.h"
#include "field/play_context.h"
#include "platform/animation/animator_controller.h"

namespace tevra {

class AnimatePlay3dView;

/// What the positioner builds players from, and where it puts them.
struct PlacementSetup {
  Template FieldPlayerPrefabOffense, FieldPlayerPrefabDefense;  ///< The markers.
  std::array<Template, 3> AllPlayerModels;                      ///< By BodyType.
  Template positionHandlePrefab;
  Template BlockPrefab;
  Template curveHandler;
  ControllerPtr QBController;
  ControllerPtr SuperDynamicUltraLightningControler;  ///< For everyone else.

  Ref<Object> player3DParentOffence, player3DParentDefence;
  Ref<Object> UIFieldPlayerParentOffense, UIFieldPlayerParentDefense;  ///< Of the markers.
  Ref<Object> CameraParent;
  /// Leaves the defensive backs where the coverage has them, instead of over the wide receivers.
  bool skipAlignment = false;
};

/// What the editor's mouse is placing, holding and dragging.
struct PlacementSelection {
  /// Where a marker may be dragged: least x, greatest x, greatest z, least z.
  std::array<float, 4> Bounds{};
  Ref<Object> UI_OffenseTeam, UI_DeffeseTeam;  ///< The palettes.

  /// What the next click on the ground places.
  TeamPlayers CurrentSelectedPlayer = TeamPlayers::Empty;
  PlayEditorEnums::Team CurrentSelectedTeam = PlayEditorEnums::Team::OFFENSE;
  Ref<Object> SelectedPlayer;  ///< The marker that is held.
  TeamPlayers lastSelectedPlayer = TeamPlayers::Empty;
  PlayEditorEnums::Team LastSelectedPlayerTeam = PlayEditorEnums::Team::EMPTY;
  std::vector<Ref<Object>> SelectedplayersList;  ///< The markers that are dragged as a group.
  Vec3 previousPos, newPos;
};

/// The pointer is on the field, not on a widget, and the camera looks straight down.
bool IsPointerOnFlatField();

/// Where a defender drawn `depth` yards beyond the ball stands when there are only `room` yards to the
/// deepest spot. Given room, he stands where he was drawn. Short of it, every depth shrinks, in order, so
/// that the deep men still stand at the back and well clear of those underneath, rather than all of them
/// bunching at the end line. Depths at or behind the ball are left alone.
float SqueezedDepth(float depth, float room);
/// How deep, beyond the ball, a linebacker drops into his zone, given the room.
float DeepestUnderneath(float room);

/// How far across the field the defence stands from the ball, by the name of its coverage family.
float DefenceShift(std::string_view family);

/// Puts a play on the field: for each player a marker with his route and the figure who acts it, and then
/// both teams onto the ball.
class PlayerPostioner : public Component, public PlacementSetup, public PlacementSelection {
 public:
  using Team = PlayEditorEnums::Team;
  using Points = std::vector<Vec3>;

  static inline Ref<PlayerPostioner> Instance;
  /// Puts every player into his stance.
  static inline Event<> AnimatePlayAction;

  // spawning.cpp
  /// Returns the marker. The position and the points are as the playbook has them, around the origin.
  PlayEditorPlayerScript& InstantiatePlayerOnField(Team team, Vec3 position,
                                                   PlayEditorPlayerScript::ViewType view, TeamPlayers role,
                                                   const Points& route = {}, const Points& creep = {},
                                                   PathType path = PathType::EMPTY);
  /// The row of the player table, or -1.
  static int GetIndexInAnimationList(std::string_view role);
  static void AddModelRefrenceToPlayerManager(Object& player, TeamPlayers role);

  // alignment.cpp. The offence goes first, since the defence may line up on its receivers.
  void SetPositionOffsetOffence(Team team);
  void SetPositionOffsetDefence(Team team);
  void UpdateHandlePosOffence();
  void UpdateHandlePosDefence();
  void SetDBoffsetAccordingToWR();
  void setCameraPos();

  void OnPlayButtonClick() { AnimatePlayAction.Raise(); }
  void AnimatePlay() { ShowPlayers(true); }
  void DisableAnimatePlayModels() { ShowPlayers(false); }
  /// The marker that was picked last.
  Ref<Object> LastSavedPlayer() const { return lastSavedPlayer; }

 private:
  void OnCreate() override { Instance = this; }
  void ShowPlayers(bool shown);

  // spawning.cpp
  PlayEditorPlayerScript& AddMarker(Team team, Vec3 position, TeamPlayers role);
  void AddRoute(PlayEditorPlayerScript& marker, AnimatePlay3dView& runner, const Points& route);
  std::vector<Ref<Object>> AddCurve(PlayEditorPlayerScript& marker, const Points& points);
  std::vector<Ref<Object>> AddHandles(PlayEditorPlayerScript& marker, const Points& points,
                                      std::optional<Color> color);

  // mouse_tool.cpp
  void Update() override;
  void DragGroup(Vec3 pointer);
  void PickAndDrag(Object& hit, Vec3 pointer);

  Ref<Object> lastSavedPlayer;
  /// Where the button went down, if that was on the field.
  std::optional<Vec2> pressed_at_;
};

}  // namespace tevra
