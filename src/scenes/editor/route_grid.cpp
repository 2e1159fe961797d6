/*
 * Builds the panel of routes that can be given to the selected player. A short table of offers,
 * grouped by roles that share routes, is unfolded into one row per role. The grid component
 * receives these rows, the builder for a route's button and the scrolling content to put the
 * buttons in.
 */
#include "field/play_context.h"
#include "scenes/editor/parts.h"

namespace tevra {
namespace {

using PlayEditorEnums::RouteTypes;
using enum PlayEditorEnums::RouteTypes;

// Gives all its routes, drawn as one kind of path, to all its roles. A role may stand in several
// offers; its list is then their sum, in table order. TE, for example, gets 14 + 3 + 1 + 4 = 22
// routes.
struct Offer {
  std::vector<TeamPlayers> roles;
  PathType kind;
  std::vector<RouteTypes> routes;
};

std::vector<PlayerRouteClass> RoutesByRole() {
  using enum PlayEditorEnums::TeamPlayers;
  const Offer offers[] = {
      {{WR, TE},
       PathType::STRAIGHT,
       {GO, CORNER, DEEPOUT, COMEBACK, POST, DIG, CURL, QUICKOUT, QUICKIN, WHIP, SLANT, DRAG, DRIVE, HITCH}},
      {{WR, TE, HB, FB}, PathType::STRAIGHT, {FLAT, OVERTHEBALL, BURST}},
      {{WR, TE, HB, FB}, PathType::CURVE, {WHEEL}},
      {{HB, FB}, PathType::CURVE, {SWING, ANGLE}},
      {{HB},
       PathType::STRAIGHT,
       {SHOTGUN_PLAYACTION_FAKE_RIGHT_HB, SHOTGUN_PLAYACTION_FAKE_LEFT_HB, UNDER_CENTER_PLAYACTION_RIGHT_HB,
        UNDER_CENTER_PLAYACTION_LEFT_HB}},
      {{LT, LG, C, RG, RT, TE, HB, FB},
       PathType::BLOCK,
       {THREE_STEP_BLOCK_LEFT, THREE_STEP_BLOCK_RIGHT, FIVE_SEVEN_STEP_BLOCK_LEFT,
        FIVE_SEVEN_STEP_BLOCK_RIGHT}},
      {{LT, LG, C, RG, RT},
       PathType::BLOCK,
       {PLAY_ACTION_PULL_LEFT, PLAY_ACTION_PULL_RIGHT, PLAY_ACTION_BLOCK_DOWN_LEFT,
        PLAY_ACTION_BLOCK_DOWN_RIGHT}},
      {{QB},
       PathType::STRAIGHT,
       {SHOTGUN_3_STEP_DROP, SHOTGUN_5_STEP_DROP, SHOTGUN_7_STEP_DROP, SHOTGUN_PLAYACTION_FAKE_RIGHT_QB,
        SHOTGUN_PLAYACTION_FAKE_LEFT_QB, UNDER_CENTER_3_STEP_DROP, UNDER_CENTER_5_STEP_DROP,
        UNDER_CENTER_7_STEP_DROP, UNDER_CENTER_PLAYACTION_RIGHT_QB, UNDER_CENTER_PLAYACTION_LEFT_QB}},
      {{LB, DB, FS, SS}, PathType::STRAIGHT, {GO, DRAG}},
      {{DT, DE, NT, LB, DB, FS, SS}, PathType::STRAIGHT, {GOBACK}},
  };
  // Indexed by the role's number, so Empty has to be greater than any role in the table. A role
  // without an offer would keep a default row, and the others their places.
  std::vector<PlayerRouteClass> rows(static_cast<size_t>(Empty));
  for (const Offer& offer : offers) {
    for (const TeamPlayers role : offer.roles) {
      PlayerRouteClass& row = rows[static_cast<size_t>(role)];
      row.Role = role;
      for (const RouteTypes route : offer.routes) row.RouteList.push_back({offer.kind, route});
    }
  }
  return rows;
}

void BuildRouteButton(Object& root) {
  GridPrefab& route = root.Add<GridPrefab>();
  Edit(root).Named("Route").Height(kEditorControlHeight);
  // The height of 38 belongs to the root, so the one that Dense gives the button is replaced with
  // 0.
  route.myName = Dense(AddButton(root, "", Calls(route, &GridPrefab::OnPrefabClick)))
                     .FontSize(19)
                     .Pad(2, 0)
                     .Height(0)
                     .object()
                     .GetBelow<Text>();
}

}  // namespace

GridLayout& AddRouteGrid(Object& canvas) {
  // The panel does not exist yet when this action is made, so it is found by name on the click;
  // both strings have to stay alike.
  const SidePanel panel =
      AddSidePanel(canvas, "GridLayout", true, [] { FindObject("GridLayout")->SetActive(false); });
  // Moved inwards by the rail's width and a gap, to stand beside the route tools and not over
  // them.
  panel.root.Width(500).Offset(-kEditorRailWidth - Theme::kGapSmall, 0);
  panel.title->text = "Routes for the ringed player";
  // Sits on the panel's root, so that switching grid.object() on or off shows or hides the whole
  // panel.
  GridLayout& grid = panel.root.Part<GridLayout>();
  grid.Players_Routes = RoutesByRole();
  grid.RoutesPrefab = BuildRouteButton;
  grid.Content = Edit(*AddScrollList(panel.root, "RouteList").Grow()->content).Grid(2, Theme::kGapTiny);
  return grid;
}

}  // namespace tevra
