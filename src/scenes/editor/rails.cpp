/*
 * Builds the narrow columns at the screen's edges: a palette of roles for each side of the ball at
 * the left, and route tools with save and discard at the right. A palette icon carries its role
 * and side and reports its click; its light follows the placement's current selection. Palettes
 * and edit panels start hidden and are handed to the placement and to the editor.
 */
#include "editor/routes/route_tool.h"
#include "field/placement/positioner.h"
#include "scenes/editor/parts.h"

namespace tevra {
namespace {

using PlayEditorEnums::Team;

/// Lights a palette icon while its role waits to be placed.
class ArmedRole : public Component {
  // Compares anew each frame, so the light also goes out when the selection changes without a
  // click on this icon. Expects the role's script and a button on the same object, and a living
  // placement.
  void Update() override {
    const TeamPlayers role = object().Get<PlayEditorPlayerScript>()->Role;
    object().Get<Button>()->SetSelected(PlayerPostioner::Instance->CurrentSelectedPlayer == role);
  }
};

Widget<Image> AddRail(Object& parent, std::string name, Vec2 side, std::string caption) {
  const auto rail = AddPanel(parent, std::move(name))
                        .At(side)
                        .Width(kEditorRailWidth)
                        .Column(Theme::kGapTiny)
                        .Pad(Theme::kGapTiny);
  AddHeading(rail, std::move(caption)).FontSize(18).Height(24).Align(kCentre).Tint(Theme::kLightGold);
  return rail;
}

// Overrides the text size and side padding that Dense has just set, to fit labels into a rail 72
// wide.
Widget<Button> Narrow(Widget<Button> button) { return Dense(button).FontSize(19).Pad(2, 0); }

Object& AddPalette(Object& canvas, Team side, TeamPlayers first, TeamPlayers last) {
  const auto palette = AddRail(canvas, std::string(NameOf(side)), kMiddleLeft, "Place");
  // Both ends are included. The roles of one side have to be consecutive in the enum, since any
  // value between them gets a button too.
  for (int number = static_cast<int>(first); number <= static_cast<int>(last); ++number) {
    const auto role = static_cast<TeamPlayers>(number);
    const auto button = Dense(AddButton(palette, std::string(NameOf(role))));
    PlayEditorPlayerScript& icon = button.Part<PlayEditorPlayerScript>();
    icon.Role = role;
    icon.Team = side;
    button->on_click = Calls(icon, &PlayEditorPlayerScript::onUiClick);
    button.Part<ArmedRole>();
  }
  return palette.Hidden();
}

Object& AddEditPanel(Object& canvas, GridLayout& grid, Action on_save, Action on_discard) {
  const auto panel = AddNode(canvas, "EditPanel");
  AddCaption(panel,
             "Drag a player or a handle. Ctrl and drag moves the side, a right click removes a player, the "
             "middle button pans.")
      .At(kTop, {0, -kEditorBarHeight - 2})
      .Size(1100, 24)
      .Align(kCentre)
      .FontSize(15)
      .Tint(Theme::kWhite);
  const auto rail = AddRail(panel, "RouteTools", kMiddleRight, "Route");
  for (const auto& [label, type] : {std::pair{"Straight", PathType::STRAIGHT},
                                    {"Curve", PathType::CURVE},
                                    {"Creep", PathType::CREEPMOVEMENT}}) {
    // The button's action keeps its own copy of the number, as the loop's bindings are gone when
    // it is pressed.
    const int number = static_cast<int>(type);
    Narrow(
        AddButton(rail, label, [number] { RoutePositioner::_instance->DisplayTransformsForRoute(number); }));
  }
  Narrow(AddButton(rail, "Routes", [&grid] {
    grid.object().SetActive(true);
    grid.ShowRoutes();
  }));
  AddNode(rail).Height(Theme::kGap);
  // The grid hangs on the canvas and not on this panel, so hiding the panel would leave it open.
  // Wrapping save and discard closes it first, whatever the action does next.
  const auto closing_grid = [&grid](Action action) {
    return [&grid, action = std::move(action)] {
      grid.object().SetActive(false);
      action();
    };
  };
  Narrow(AddPrimaryButton(rail, "Save", closing_grid(std::move(on_save))));
  Narrow(AddButton(rail, "Discard", closing_grid(std::move(on_discard))));
  return panel.Hidden();
}

}  // namespace

void AddEditorRails(Object& canvas, PlayEditor& editor, GridLayout& grid) {
  // Dereferenced unchecked: the stage has to be built before the rails.
  PlayerPostioner& positioner = *FindComponent<PlayerPostioner>();
  positioner.UI_OffenseTeam = AddPalette(canvas, Team::OFFENSE, TeamPlayers::QB, TeamPlayers::C);
  positioner.UI_DeffeseTeam = AddPalette(canvas, Team::DEFENSE, TeamPlayers::DT, TeamPlayers::NT);
  // The two edit panels differ only in their actions, and share the one route grid.
  editor.NewPlayVariationPanel = AddEditPanel(canvas, grid, Calls(editor, &PlayEditor::SavePlayVariation),
                                              Calls(editor, &PlayEditor::OnDeletePlayVariationButtonClick));
  editor.NewCoveragePanel = AddEditPanel(canvas, grid, Calls(editor, &PlayEditor::SaveCoverage),
                                         Calls(editor, &PlayEditor::OnDeleteCoverageButtonClick));
}

}  // namespace tevra
