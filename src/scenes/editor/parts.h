// What the files that build the editor's scene share.
#pragma once

#include "editor/playbook/play_editor.h"
#include "editor/routes/route_grid.h"
#include "editor/view/view_switch.h"
#include "frame/kit.h"

namespace tevra {

// The editor is worked with a mouse, so its controls are smaller than the game's.
inline constexpr float kEditorControlHeight = 38;
inline constexpr float kEditorBarHeight = 72;
inline constexpr float kEditorRailWidth = 72;

inline Widget<Button> Dense(Widget<Button> button) {
  return button.Height(kEditorControlHeight).FontSize(22).Pad(Theme::kGapSmall + Theme::kGapTiny, 0);
}

inline Widget<Button> AddSmallIconButton(Object& parent, const std::string& icon, std::string name,
                                         Action on_click) {
  return AddIconButton(parent, icon, std::move(on_click))
      .Named(std::move(name))
      .Size(kEditorControlHeight, kEditorControlHeight);
}

/// The field of both views, the placement, the route tool and the camera.
CameraProjectionChange& BuildEditorStage(PlayEditor& editor);
/// The bars along the top and the bottom.
void AddEditorBars(Object& canvas, PlayEditor& editor, CameraProjectionChange& view);
/// The palettes at the left, and the route tools at the right.
void AddEditorRails(Object& canvas, PlayEditor& editor, GridLayout& grid);
GridLayout& AddRouteGrid(Object& canvas);
/// The list, the pairing panel, the name entries and the warning.
void AddEditorPanels(Object& canvas, PlayEditor& editor);
void RegisterEditorRows();
/// A panel between the two bars, at the left or the right, with a title row. It starts hidden.
struct SidePanel {
  Widget<Image> root;
  Widget<Text> title;
};
SidePanel AddSidePanel(Object& canvas, std::string name, bool right, Action on_close);

}  // namespace tevra
