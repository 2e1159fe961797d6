/*
 * Turns a click on a list row into a step through the editor's lists. The row first writes what it
 * stands for into the shared PlayEditor's selection, then calls the handler that reads that
 * selection, so the assignments have to come before the call. Deleting, copying and unpairing pass
 * the row's own ID instead and leave the selection to the editor.
 */
#include "editor/playbook/list_items.h"

#include "editor/playbook/play_editor.h"

namespace tevra {
namespace {

bool IsPlaybookName(std::string_view name) {
  using namespace PlayEditorStrings;
  return name == THREESTEP || name == FIVESTEP || name == SEVENSTEP || name == PLAYACTION;
}

}  // namespace

void VerticalLayoutPrefabScript::OnPrefabClick() {
  using enum PlayEditorEnums::PrefabTypeEnums;
  PlayEditor& editor = *PlayEditor::Instance;
  switch (Type) {
    case PLAYBOOK:
      // An ID outside the four known names leaves the earlier pick standing, and the text and the
      // handler below go by that pick.
      if (IsPlaybookName(ID)) editor.CurrentSelectedPlaybook = ID;
      editor.PlayBookValText->text = editor.CurrentSelectedPlaybook;
      return editor.OnExistingPlayButtonClick();
    case PLAY:
      editor.PlayValText->text = editor.CurrentSelectedPlay = Name->text;
      return editor.OnExsitingFomatonPlayButtonClick();
    case PERSONNEL:
      editor.CurrentSelectedPerssonelGroup = ID;
      editor.PersonnelValText->text = Name->text;
      return editor.OnPersonnelCLick();
    case VARIATION:
      editor.CurrentSelectedVariation = ID;
      editor.VariationValText->text = Name->text;
      return editor.OnVariationCLick();
    case FORMATIONPLAY: editor.CurrentEditingModePlayName = ID; return editor.OnExistingFormationPlay();
    case LEVELS: editor.CurrentSelectedLevel = ID; return editor.OnLevelsClick();
    case COVERAGES: editor.CurrentSelectedCoverge = ID; return editor.OnCoverageClick();
  }
}

void VerticalLayoutPrefabScript::DeleteButtonClick() { PlayEditor::Instance->DeletePlay(Type, ID); }

void VerticalLayoutPrefabScript::CopyButtonClick() { PlayEditor::Instance->CopyPlay(Type, ID); }

void MatingProcessPrefab::OnRemoveButtonClick() { PlayEditor::Instance->DeleteCoverageFromPlay(ID); }

}  // namespace tevra
