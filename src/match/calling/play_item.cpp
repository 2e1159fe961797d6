/*
 * Handles a tap in the picker: a play opens its formations, while a formation puts both teams on
 * the field and closes the selection view.
 */
#include "match/calling/play_item.h"

#include "match/game_controller.h"
#include "match/match_context.h"
#include "match/play_caller.h"

namespace tevra {

void PlayPrefabScirpt::OnPrefabClick() {
  GameController& match = *GameController::Instance;
  match.PlaySelectionSound(true);
  if (Type == PlayEditorEnums::PrefabTypeEnums::PLAY) return PlayManger::Instance->OnPlaysClick(ID);

  match.ShowUnderPaas = HasUnderCenter;
  // A refused formation leaves camera and selection view as they are.
  if (!PlayManger::Instance->OnFormationPlayClick(ID, Name->text)) return;
  if (IsHelmetView()) {
    Port<FieldPort>().SetCameraToHelmetView();
    match.hideShowHelmet(true);
  }
  match.hideShowSelectView(false);
}

}  // namespace tevra
