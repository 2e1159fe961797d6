/*
 * Builds the editor's two bars, with the records at the top and the tools at the bottom. A bar is
 * a row of captioned groups from AddGroup, and a group holds choosers and buttons whose clicks go
 * mostly to PlayEditor. The texts and buttons that change later are stored in the editor's fields,
 * so the editor updates them without searching the canvas.
 */
#include "editor/routes/route_walkers.h"
#include "scenes/editor/parts.h"

namespace tevra {
namespace {

constexpr Color kPaper = Color::Bytes(232, 236, 244);

// Squares off the panel's corners, as the bar runs along the edge of the screen, and lays out its
// groups in a row.
Widget<Image> AddBar(Object& canvas, std::string name) {
  const Widget<Image> bar = AddPanel(canvas, std::move(name));
  bar->radius = 0;
  return bar.Row(Theme::kGap).Pad(Theme::kGap, Theme::kGapTiny, Theme::kGap, Theme::kGapSmall);
}

/// A caption over a row of controls. Gives the row.
Widget<Rect> AddGroup(Object& bar, std::string caption, float share) {
  const Widget<Rect> group = AddColumn(bar, 0);
  // With a share, the group starts from a width of 1 and grows, so the shares decide its width and
  // not its contents. The record bar's shares add up to 8.4, so Coverage with 3 gets about 36
  // percent of the free width. A share of 0 leaves the group as wide as its controls need.
  if (share > 0) group.Width(1).Grow(share);
  AddHeading(group, std::move(caption)).FontSize(18).Height(22).Tint(Theme::kLightGold);
  return AddRow(group, Theme::kGapTiny).Height(kEditorControlHeight);
}

/// Shows the name of what is picked, and opens the list to pick from.
Ref<Text> AddChooser(Object& row, std::string name, Action on_click) {
  // A base width of 1 with Grow lets the chooser take what the small buttons beside it leave over.
  // The text inside does the same, so a long name does not push the arrow out.
  const Widget<Image> face =
      AddShape(row, kPaper, Theme::kControlRadius).Named(std::move(name)).Width(1).Grow();
  // Turns the whole face into a button, so a tap on the name or the arrow opens the list.
  face.Row(Theme::kGapTiny).Pad(Theme::kGapSmall, 0).Part<Button>().on_click = std::move(on_click);
  const Widget<Text> value = AddHeading(face, "").FontSize(22).Width(1).Grow().Tint(Color{0, 0, 0});
  AddIcon(face, "chevron-down", 16).Tint(Theme::kNight);
  return value;
}

// Builds the four choosers for playbook, play, formation play and coverage. The last three have a
// plus button for a new record, and the last two also have an edit button.
void AddRecordBar(Object& canvas, PlayEditor& editor) {
  const auto bar = AddBar(canvas, "Records").DockTop(kEditorBarHeight);
  editor.PlayBookValText = AddChooser(AddGroup(bar, "Playbook", 1), "Playbooks",
                                      Calls(editor, &PlayEditor::OnExistingPlayBookButtonClick));

  const auto play = AddGroup(bar, "Play", 1.6f);
  editor.PlayValText = AddChooser(play, "Plays", Calls(editor, &PlayEditor::OnExistingPlayButtonClick));
  AddSmallIconButton(play, "plus", "New play", Calls(editor, &PlayEditor::OnNewPlayButtonClick));

  const auto formation = AddGroup(bar, "Formation play", 2.8f);
  editor.FormationPlayValText =
      AddChooser(formation, "Formation plays", Calls(editor, &PlayEditor::OnExsitingFomatonPlayButtonClick));
  // Hidden at first, since nothing is picked yet that could be edited. The editor keeps the button
  // in order to show it later, which the plus button beside it does not need.
  editor.PlayEditButton = AddSmallIconButton(formation, "edit", "Edit formation play",
                                             Calls(editor, &PlayEditor::OnPlayEditButtonClick))
                              .Hidden();
  AddSmallIconButton(formation, "plus", "New formation play",
                     Calls(editor, &PlayEditor::OnNewPlayVariationButtonClick));

  const auto coverage = AddGroup(bar, "Coverage", 3);
  editor.CoverageValText =
      AddChooser(coverage, "Coverages", Calls(editor, &PlayEditor::onExsitingCoveragesButtonClick));
  editor.CoverageEditButton = AddSmallIconButton(coverage, "edit", "Edit coverage",
                                                 Calls(editor, &PlayEditor::OnCoverageEditButtonClick))
                                  .Hidden();
  AddSmallIconButton(coverage, "plus", "New coverage", Calls(editor, &PlayEditor::OnNewCoverageButtonClick));
}

// Gives back the label and not the button, because the editor changes the wording as editing
// starts and ends. The fixed width keeps the chooser beside it from shifting when that happens.
// Both such buttons read "Edit", so the name tells them apart.
Ref<Text> AddEditOrSave(Object& row, std::string name, Action on_click) {
  return Dense(AddButton(row, "Edit", std::move(on_click)))
      .Named(std::move(name))
      .Width(60)
      .object()
      .GetBelow<Text>();
}

// These two groups have equal shares, so they split evenly whatever width the fixed groups of the
// tool bar leave.
void AddGroupChoosers(Object& bar, PlayEditor& editor) {
  const auto personnel = AddGroup(bar, "Personnel group", 1);
  editor.PersonnelValText =
      AddChooser(personnel, "Personnel", Calls(editor, &PlayEditor::OnExistingPersonnelButtonClick));
  editor.PersonnelButtonText =
      AddEditOrSave(personnel, "Edit personnel", Calls(editor, &PlayEditor::onPersonnelEditButtonClick));
  const auto variation = AddGroup(bar, "Defensive variation", 1);
  editor.VariationValText =
      AddChooser(variation, "Variations", Calls(editor, &PlayEditor::OnExsitingVariationButtonClick));
  editor.VariationButtonText =
      AddEditOrSave(variation, "Edit variation", Calls(editor, &PlayEditor::onVariationEditButtonClick));
}

void AddToolBar(Object& canvas, PlayEditor& editor, CameraProjectionChange& view) {
  const auto bar = AddBar(canvas, "Tools").DockBottom(kEditorBarHeight);
  AddGroupChoosers(bar, editor);

  const auto paste = AddGroup(bar, "Paste", 0);
  // The caption above already says "Paste", so the labels stay short and the object names carry
  // the full meaning.
  Dense(AddButton(paste, "Play", Calls(editor, &PlayEditor::PastePlay))).Named("Paste play");
  Dense(AddButton(paste, "Coverage", Calls(editor, &PlayEditor::PasteCoverage))).Named("Paste coverage");
  Dense(AddButton(AddGroup(bar, "Pairings", 0), "Pair coverages",
                  Calls(editor, &PlayEditor::CoverageAssociatedButtonClick)));

  const auto look = AddGroup(bar, "View", 0);
  Dense(AddButton(look, "Grid", Calls(editor, &PlayEditor::OnShowGridButtonClick)));
  // This one goes to the camera's component and not to the editor, which is why the bar needs
  // `view`.
  Dense(AddButton(look, "2D / 3D", Calls(view, &CameraProjectionChange::SwitchView)));
  // The developer check is made once, when the bar is built. GameManager::Instance is looked up at
  // the click, so it need not exist yet at this point.
  if (IsDeveloper()) Dense(AddButton(look, "Spawn", [] { GameManager::Instance->InstantiateTheOffense(); }));
  Dense(AddPrimaryButton(look, "Preview", Calls(editor, &PlayEditor::AnimatePlay), "play"));
}

}  // namespace

void AddEditorBars(Object& canvas, PlayEditor& editor, CameraProjectionChange& view) {
  AddRecordBar(canvas, editor);
  AddToolBar(canvas, editor, view);
}

}  // namespace tevra
