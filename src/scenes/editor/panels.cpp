/*
 * Builds the editor's side panels, its name and warning dialogs, and the two kinds of list row.
 * The builders hang their widgets on the canvas and store in the editor's fields those it needs
 * later, while buttons and entries call back into the editor's methods. Rows are not placed here:
 * their builders are registered as templates under fixed paths, apart from the building of the
 * scene.
 */
#include "editor/playbook/list_items.h"
#include "frame/template_paths.h"
#include "scenes/editor/parts.h"

namespace tevra {
namespace {

constexpr float kPanelWidth = 460;
constexpr float kRowHeight = 44;

/// Empties a field and gives it the keyboard whenever its dialog opens.
class FreshEntry : public Component {
  // Runs at each opening and not just once, because the dialogs are kept and only hidden;
  // otherwise the name typed last time would still be there. Needs an InputField on the same
  // object.
  void OnEnable() override {
    InputField& field = *object().Get<InputField>();
    field.text.clear();
    field.Focus();
  }
};

/// A row with a label, to which buttons are added.
Widget<Image> AddRowFace(Object& root) {
  Edit(root).Height(kRowHeight);
  const auto face = AddShape(root, Theme::kRaisedDeep, Theme::kControlRadius).Named("Item");
  // The label starts 1 wide and grows over the free width, so that buttons added after it stand at
  // the row's end.
  AddHeading(face, "").FontSize(22).Width(1).Grow();
  return face.Row(Theme::kGapTiny).Pad(Theme::kGapSmall, 3, Theme::kGapSmall, 3);
}

void BuildListRow(Object& root) {
  using Item = VerticalLayoutPrefabScript;
  Item& item = root.Add<Item>();
  const auto face = AddRowFace(root);
  // Taken before the buttons are added, while the heading is the only text built under the row.
  item.Name = root.GetBelow<Text>();
  face.Part<Button>().on_click = Calls(item, &Item::OnPrefabClick);
  // Copy and delete stay hidden until something activates them, so a plain row shows just its
  // name.
  Dense(AddButton(face, "Copy", Calls(item, &Item::CopyButtonClick))).Named("CopyButton").Hidden();
  AddSmallIconButton(face, "trash", "DeleteButton", Calls(item, &Item::DeleteButtonClick)).Hidden();
}

void BuildPairingRow(Object& root) {
  MatingProcessPrefab& item = root.Add<MatingProcessPrefab>();
  AddSmallIconButton(AddRowFace(root), "minus", "Remove",
                     Calls(item, &MatingProcessPrefab::OnRemoveButtonClick));
  item.Name = root.GetBelow<Text>();
}

void AddList(Object& canvas, PlayEditor& editor) {
  // Closing goes through the editor, which ends its own state first and then hides the list.
  const SidePanel panel = AddSidePanel(canvas, "List", false, [&editor] {
    editor.OnCloseUiButtonClick();
    editor.HideList();
  });
  editor.VerticalLayout = panel.root;
  editor.ListTitle = panel.title;
  editor.SearchField =
      AddInputField(panel.root, "Search", InputField::Content::Any, "search").Height(kRowHeight);
  editor.SearchField->on_changed = [&editor](const std::string& text) { editor.searchFunction(text); };
  // Rows belong in the inner object that scrolls, not in the list's outer frame.
  editor.VerticalGroupParent = AddScrollList(panel.root, "Items", Theme::kGapTiny).Grow()->content;
}

void AddPairingPanel(Object& canvas, PlayEditor& editor) {
  // Closing loads the editor's own scene again, so a pairing in progress is dropped with the whole
  // scene and not undone step by step.
  const SidePanel panel =
      AddSidePanel(canvas, "Pairing", true, [] { Service<Scenes>().Load(PlayEditor::kSceneName); });
  panel.title->text = "Pick a formation play";
  editor.MatingPanel = panel.root;
  editor.CurrentPlay = panel.title;
  editor.MatingPanelLayoutParent = AddScrollList(panel.root, "Paired", Theme::kGapTiny).Grow()->content;
  Dense(AddPrimaryButton(panel.root, "Add a coverage", Calls(editor, &PlayEditor::OnAddButtonClick), "plus"));
}

// Serves the three name dialogs. The input field goes back through the reference and the dialog is
// returned, so that the caller can add its own controls to the body. The title also names the
// object: "New play" gives "New play entry".
Dialog AddNameEntry(Object& canvas, std::string title, Ref<InputField>& field, PlayEditor& editor,
                    void (PlayEditor::*accept)()) {
  const Dialog dialog = AddDialog(canvas, title + " entry", title);
  const auto entry = AddInputField(dialog.body, "Name");
  entry.Part<FreshEntry>();
  // Enter and OK run the same method. It takes no argument, so the submitted text is dropped here
  // and the name has to come from the stored field.
  entry->on_submit = [ok = Calls(editor, accept)](const std::string&) { ok(); };
  field = entry;
  AddButton(dialog.buttons, "Cancel", Calls(editor, &PlayEditor::CloseNameEntries)).Width(180);
  AddPrimaryButton(dialog.buttons, "OK", Calls(editor, accept)).Width(180);
  return dialog;
}

void AddNameEntries(Object& canvas, PlayEditor& editor) {
  editor.NewPlayPanel =
      AddNameEntry(canvas, "New play", editor.NewPlayNameIF, editor, &PlayEditor::OnNewPlayOkButtonClick)
          .root;

  const Dialog formation = AddNameEntry(canvas, "New formation play", editor.NewPlayVariatioinNameIF, editor,
                                        &PlayEditor::OnNewPlayVariationOkButtonClick);
  AddCaption(formation.body, "The formation, then the play: GUN TRIPS MESH");
  editor.NewPlayVariationObject = formation.root;
  editor.CopyPlayToggle = AddCheckBox(formation.body, "Start from the offence on the field");

  const Dialog coverage = AddNameEntry(canvas, "New coverage", editor.NewCoverageNameIF, editor,
                                       &PlayEditor::OnNewCoverageOkButtonClick);
  AddCaption(coverage.body, "The family, the formation, the hash: COV-3-DICE R-HASH");
  editor.NewCoverageObject = coverage.root;
  editor.LevelSelectionDropBox = AddDropdown(coverage.body, "Level", {"Rookie", "Collegiate", "AllPro"});
  editor.CopyCoverageToggle = AddCheckBox(coverage.body, "Start from the defence on the field");
}

void AddWarning(Object& canvas, PlayEditor& editor) {
  const Dialog dialog = AddDialog(canvas, "Warning", "Not done");
  editor.WarningPanel = dialog.root;
  editor.WarningText = AddParagraph(dialog.body, "").Align(kCentre);
  // Holds its own copy of the root's reference, since the local dialog is gone by the time the
  // button is pressed.
  AddPrimaryButton(dialog.buttons, "OK", [root = editor.WarningPanel] { root->SetActive(false); }).Width(180);
}

}  // namespace

SidePanel AddSidePanel(Object& canvas, std::string name, bool right, Action on_close) {
  const float edge = right ? 1 : 0;
  const auto root =
      AddPanel(canvas, name).At({edge, 0.5f}, {right ? -Theme::kGapSmall : Theme::kGapSmall, 0});
  // With the panel stretched over the canvas's full height, the negative height is what is cut
  // off: the bar's 72 plus a small gap at the top, and as much again at the bottom.
  root.Span({edge, 0}, {edge, 1}).Size(kPanelWidth, -2 * (kEditorBarHeight + Theme::kGapSmall));
  root.Column(Theme::kGapSmall).Pad(Theme::kGapSmall + Theme::kGapTiny).Hidden();
  const auto head = AddRow(root).Height(kEditorControlHeight);
  const auto title = AddHeading(head, "").FontSize(30).Width(1).Grow();
  AddSmallIconButton(head, "close", "Close " + name, std::move(on_close));
  return {root, title};
}

void AddEditorPanels(Object& canvas, PlayEditor& editor) {
  AddList(canvas, editor);
  AddPairingPanel(canvas, editor);
  AddNameEntries(canvas, editor);
  AddWarning(canvas, editor);
}

void RegisterEditorRows() {
  // Only the builder is handed over; a row is made when the template is used.
  Service<Templates>().Register(StringConstants::PLAYEDITOR_VERTICAL_LAYOUT_PREFAB_PATH, BuildListRow);
  Service<Templates>().Register(StringConstants::MATINGPANEL_VERTICAL_LAYOUT_PREFAB_PATH, BuildPairingRow);
}

}  // namespace tevra
