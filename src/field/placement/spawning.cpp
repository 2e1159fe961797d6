// One player: his marker, the handles of his route, and his figure.
#include "field/editor_port.h"
#include "field/looks/model_setup.h"
#include "field/markers/route_handles.h"
#include "field/placement/positioner.h"
#include "field/rig/player_parts.h"
#include "field/routes/route_runner.h"
#include "field/tags.h"
#include "frame/object_generator.h"
#include "frame/template_paths.h"

namespace tevra {
namespace {

using PlayEditorEnums::BodyType;

// A role without a row in the player table, given as -1, still gets a figure, of medium build.
BodyType BuildOfRow(int row) {
  return row < 0 ? BodyType::MediumBodyType
                 : AnimationTables().playerAnimationData.playerDatas[row].MyBodyType;
}

Object& AddGuide(Object& root, const char* path, Ref<Object> start, Ref<Object> target) {
  Object& guide = *ObjectGenerator::GenerateObject(path);
  guide.SetParent(root, Keep::LocalPose);
  AnimatePlay3dView& glider = *guide.Get<AnimatePlay3dView>();
  glider.StartPos = start;
  glider.EndTarget = target;
  glider.pathType = PathType::CURVE;
  return guide;
}

// The runner chases the follower, which starts at handle 0 and chases the leader, which goes from
// handle 1 to handle 2. The follower is made first with no target, and gets it once the leader
// exists. Fewer than three handles make at() throw.
void AddCurveGuides(Object& root, AnimatePlay3dView& runner) {
  const auto& handles = runner.AllTargetPos;
  Object& follower = AddGuide(root, StringConstants::ObjectThatplayerFollow, handles.at(0), {});
  Object& leader =
      AddGuide(root, StringConstants::ObjectThatPlayerLeaderFollow, handles.at(1), handles.at(2));
  follower.Get<AnimatePlay3dView>()->EndTarget = leader;
  runner.EndTarget = follower;
}

}  // namespace

// Roles are compared by name and the first matching row wins, so a match in the third row gives 2.
int PlayerPostioner::GetIndexInAnimationList(std::string_view role) {
  const auto& rows = AnimationTables().playerAnimationData.playerDatas;
  const auto row = std::ranges::find_if(rows, [role](const auto& data) { return NameOf(data.Role) == role; });
  return row == rows.end() ? -1 : static_cast<int>(row - rows.begin());
}

void PlayerPostioner::AddModelRefrenceToPlayerManager(Object& player, TeamPlayers role) {
  // A role for which ListOf gives no list is not registered, and its figure is on the field all
  // the same.
  if (PlayerManager::Players* list = PlayerManager::Instance->ListOf(role)) list->emplace_back(player);
}

// Switches the parents of the figures. The markers hang from parents of their own and keep their
// state.
void PlayerPostioner::ShowPlayers(bool shown) {
  player3DParentOffence->SetActive(shown);
  player3DParentDefence->SetActive(shown);
}

// Builds the marker first, then the figure, then the handles. The order matters: AddRoute reads
// the marker's RouteType, and hangs the guides of a curve from associated3DModel, so both are set
// before it is called. Marker and figure end up referring to each other.
PlayEditorPlayerScript& PlayerPostioner::InstantiatePlayerOnField(Team team, Vec3 position,
                                                                  PlayEditorPlayerScript::ViewType view,
                                                                  TeamPlayers role, const Points& route,
                                                                  const Points& creep, PathType path) {
  PlayEditorPlayerScript& marker = AddMarker(team, position, role);
  marker._viewType = view;
  marker.RouteType = path;

  const bool attacks = team == Team::OFFENSE;
  const int row = GetIndexInAnimationList(NameOf(role));
  const auto build = static_cast<int>(BuildOfRow(row));
  Object& root =
      Instantiate(AllPlayerModels.at(build), attacks ? player3DParentOffence : player3DParentDefence,
                  {WithY(position, 0), FromYaw(team == Team::DEFENSE ? 180 : 0)});
  root.name = NameOf(role);
  AllPlayerScriptRef& rig = RigOf(root);
  rig.MyChild->tag = attacks ? StringConstants::OffencePlayerTag : StringConstants::DefencePlayerTag;
  rig.playerMovement_AI->MyRole = role;
  rig.playerMovement_AI->_MyTeam = attacks ? EnumData::Team::OFFENSE : EnumData::Team::DEFENSE;
  rig.playerMovement_AI->Associated2dModel = marker.object();
  marker.associated3DModel = root;

  AddRoute(marker, *rig.animatePlay3DView, route);
  marker.CreepMovementhandlePositionsList = AddHandles(marker, creep, kCreepHandleColor);
  // The runner and the marker refer to the same handles, so moving one changes the creep for both.
  rig.animatePlay3DView->CreepMovementPos = marker.CreepMovementhandlePositionsList;

  Port<EditorPort>().SetRouteToolMarker(marker);
  AddModelRefrenceToPlayerManager(root, role);
  const bool passes = role == TeamPlayers::QB;
  // The row may be -1 here, for a role that the player table does not have.
  rig.modelSetup->SetMaterials(build, row, passes ? QBController : SuperDynamicUltraLightningControler,
                               {.opponent = !attacks, .quarterback = passes});
  return marker;
}

PlayEditorPlayerScript& PlayerPostioner::AddMarker(Team team, Vec3 position, TeamPlayers role) {
  const bool attacks = team == Team::OFFENSE;
  // The height is set here, whatever the playbook's position holds; x and z are taken relative to
  // the team's parent.
  Object& placed = Instantiate(attacks ? FieldPlayerPrefabOffense : FieldPlayerPrefabDefense,
                               attacks ? UIFieldPlayerParentOffense : UIFieldPlayerParentDefense,
                               {WithY(position, kMarkerHeight)});
  placed.name = NameOf(role);
  PlayEditorPlayerScript& marker = *placed.Get<PlayEditorPlayerScript>();
  marker.Team = team;
  marker.Role = role;
  marker.Name->SetText(placed.name);
  return marker;
}

// A path type other than CURVE, STRAIGHT or BLOCK is only noted in the runner, and the route's
// points are not used.
void PlayerPostioner::AddRoute(PlayEditorPlayerScript& marker, AnimatePlay3dView& runner,
                               const Points& route) {
  runner.pathType = marker.RouteType;
  if (marker.RouteType == PathType::CURVE) {
    // HandlePositionsList is not filled here as it is for a straight route, because
    // CurveScript::OnStart adds the handles itself.
    runner.AllTargetPos = AddCurve(marker, route);
    AddCurveGuides(*marker.associated3DModel, runner);
  } else if (marker.RouteType == PathType::STRAIGHT || marker.RouteType == PathType::BLOCK) {
    // Without a colour the handles keep that of their prefab, as the offence's do.
    const auto color = marker.Team == Team::OFFENSE ? std::nullopt : std::optional(kDefenceHandleColor);
    runner.AllTargetPos = marker.HandlePositionsList = AddHandles(marker, route, color);
    marker.IslineAdded = !route.empty();
  }
}

std::vector<Ref<Object>> PlayerPostioner::AddCurve(PlayEditorPlayerScript& marker, const Points& points) {
  Object& placed = Instantiate(curveHandler, marker.object());
  CurveScript& curve = *placed.Get<CurveScript>();
  // Points beyond the curve's handles are ignored, and handles without a point stay where the
  // prefab has them. Two points for three handles leave the third in place.
  for (size_t i = 0; i < std::min(points.size(), curve.handlePositions.size()); ++i) {
    curve.handlePositions[i]->SetPosition(points[i]);
  }
  // CurveScript needs this in OnStart and Update, so it is set before either runs. SetColor below
  // in turn uses the line that OnCreate has found.
  curve.myParent = marker;
  marker.IsCurveAdded = true;
  if (marker.Team != Team::OFFENSE) curve.SetColor(kDefenceHandleColor);

  LogInfo("<color=aqua>For : {}, Point Name is :  </color>{}", marker.object().name, placed.name);
  for (int i = 0; i < placed.ChildCount(); ++i) LogInfo(" Child :  {}, Name : {}", i, placed.Child(i).name);
  return curve.handlePositions;
}

std::vector<Ref<Object>> PlayerPostioner::AddHandles(PlayEditorPlayerScript& marker, const Points& points,
                                                     std::optional<Color> color) {
  std::vector<Ref<Object>> handles;
  // The first line leads back to the marker, each later one to the point before. With the marker
  // at z 0 and points at z 5 and 10, the lines run from 5 to 0 and from 10 to 5.
  Vec3 previous = marker.object().Position();
  for (const Vec3& point : points) {
    // The handle becomes a child of the marker, so the point is converted to the marker's space,
    // while the line below takes it unconverted.
    Object& handle = Instantiate(positionHandlePrefab, marker.object(), {marker.object().ToLocal(point)});
    HandleScript& script = *handle.Get<HandleScript>();
    script.playerScript = marker;
    if (color) script.SetColor(*color);
    handle.Get<LineRenderer>()->points = {WithY(point, kRouteLineHeight), WithY(previous, kRouteLineHeight)};
    // Compares addresses, not values, so an earlier point with the same coordinates as the last
    // does not get a block of its own.
    if (marker.RouteType == PathType::BLOCK && &point == &points.back()) {
      FaceLevel(Instantiate(BlockPrefab, handle), previous);
    }
    handles.emplace_back(handle);
    previous = point;
  }
  return handles;
}

}  // namespace tevra
