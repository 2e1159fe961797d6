#pragma once

#include "field/stadium/audience.h"
#include "platform/render/model.h"

namespace tevra {

/// A copy of the stadium below the parent and on its layer, with the picture on its big screens and its crowd
/// cheering. The parent must be active.
Object& RaiseStadium(const Model& model, Object& parent, const TexturePtr& screen_picture,
                     CrowdAnimation cheering);

}  // namespace tevra
