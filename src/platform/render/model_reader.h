#pragma once

#include "platform/render/model.h"

namespace tevra::platform {

/// The model in a binary glTF file. Textures that it names are taken from the store. Throws when it is
/// malformed.
Model ReadModel(std::string_view bytes, ResourceStore& store);

}  // namespace tevra::platform
