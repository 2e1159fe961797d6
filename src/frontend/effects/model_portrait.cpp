/*
 * Shows or hides the views along with the model, then runs the camera only if a live view is not
 * faded out.
 */
#include "frontend/effects/model_portrait.h"

namespace tevra {
namespace {

// Climbs through the parents, since one fully transparent group above hides everything beneath it;
// running out of parents means visible.
bool IsFadedOut(Ref<Object> widget) {
  if (!widget) return false;
  const Ref<CanvasGroup> group = widget->Get<CanvasGroup>();
  return (group && group->alpha <= 0) || IsFadedOut(widget->Parent());
}

}  // namespace

void ModelPortrait::LateUpdate() {
  const bool present = model->IsActiveInScene();
  bool seen = false;
  for (const Ref<Rect>& view : views) {
    view->object().SetActive(present);
    seen |= view->IsLive() && !IsFadedOut(view->object());
  }
  camera->SetEnabled(seen);
  if (!seen) return;
  camera->object().SetPosition(model->Position() + camera_offset);
  camera->target->Resize(glm::ceil(kSize * CanvasScale()));
}

}  // namespace tevra
