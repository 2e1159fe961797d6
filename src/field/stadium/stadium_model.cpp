/*
 * Clones the model into a fresh child first, so that the layer, the screen picture and the crowd
 * animation are then applied to objects that already exist.
 */
#include "field/stadium/stadium_model.h"

namespace tevra {

Object& RaiseStadium(const Model& model, Object& parent, const TexturePtr& screen_picture,
                     CrowdAnimation cheering) {
  Object& stadium = parent.CreateChild("Stadium");
  model.AddTo(stadium);
  stadium.SetLayerOfTree(parent.layer);
  if (screen_picture) {
    for (Material* screen : MaterialsNamed(stadium, "BigScreen")) screen->texture = screen_picture;
  }
  BringCrowdToLife(stadium, cheering);
  return stadium;
}

}  // namespace tevra
