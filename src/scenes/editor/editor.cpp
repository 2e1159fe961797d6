/*
 * Puts the play editor's scene together and registers it. One root object holds the playbook's
 * file component and the editor; the stage, canvas, bars, route grid, rails and panels follow, and
 * the editor is passed to most of them to be bound or to receive references. The order matters:
 * the rails look up the placement that the stage has made and take the route grid by reference.
 */
#include "scenes/editor/editor.h"

#include <fmt/chrono.h>

#include "editor/field_link.h"
#include "editor/view/camera_pan.h"
#include "frame/data_registry.h"
#include "frame/playbook_file.h"
#include "scenes/editor/parts.h"

namespace tevra {
namespace {

constexpr int kSceneIndex = 6;

void AddFileNote(Object& canvas, DataImportExport& file) {
  const Ref<Text> note = AddCaption(canvas, "")
                             .At(kBottomLeft, {kEditorRailWidth + Theme::kGapSmall, kEditorBarHeight + 2})
                             .Size(900, 22)
                             .FontSize(14)
                             .Tint(Theme::kWhite);
  // Folder and report share one caption, so a report takes the folder's place and stays until the
  // next one.
  file.path = [note](const std::string& folder) { note->text = "Playbook folder: " + folder; };
  // The time tells one write from the next, and the colour that the folder's note has become a report.
  file.written = [note](const std::string& file) {
    const auto now = std::chrono::system_clock::to_time_t(Engine::Current().config().wall_clock());
    note->text = fmt::format("Playbook written to {} at {:%H:%M:%S}", file, fmt::localtime(now));
    note->color = Theme::kLightGold;
  };
}

void BuildEditorScene() {
  Object& root = Object::Create("PlayEditor");
  root.Add<ClassReferencesData>();
  DataImportExport& file = root.Add<DataImportExport>();
  PlayEditor& editor = root.Add<PlayEditor>();
  editor.EventSystemGameObject = Object::Create("EventSystem").Add<WidgetInput>().object();
  CameraProjectionChange& view = BuildEditorStage(editor);

  const Widget<Canvas> canvas = AddCanvas("Editor");
  AddFileNote(canvas, file);
  AddEditorBars(canvas, editor, view);
  GridLayout& grid = AddRouteGrid(canvas);
  AddEditorRails(canvas, editor, grid);
  AddEditorPanels(canvas, editor);

  // The list panel's reference is set by AddEditorPanels, so the pan has to be wired after it.
  ZoomScript& pan = view.object().Add<ZoomScript>();
  pan.VerticalGroupPanel = editor.VerticalLayout;
  pan.GridPanel = grid.object();
}

}  // namespace

void RegisterEditor() {
  Plug<EditorPort>(std::make_unique<EditorLink>());
  RegisterEditorRows();
  Service<Scenes>().Register(PlayEditor::kSceneName, kSceneIndex, BuildEditorScene);
}

}  // namespace tevra
