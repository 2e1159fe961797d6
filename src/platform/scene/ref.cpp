/*
 * Hands out and takes back the slots through which a Ref finds its target, reusing freed ones
 * first.
 */
#include "platform/scene/ref.h"

#include <stdexcept>

#include "platform/core/type_name.h"

namespace tevra::platform {

Referable::Referable() {
  if (free_slots_.empty()) {
    index_ = slots_.size();
    slots_.emplace_back();
  } else {
    index_ = free_slots_.back();
    free_slots_.pop_back();
  }
  slots_[index_].target = this;
}

Referable::~Referable() {
  slots_[index_].target = nullptr;
  // Handles made before this no longer match, even once the slot has a new target.
  ++slots_[index_].generation;
  free_slots_.push_back(index_);
}

void Referable::ThrowEmpty(const std::type_info& pointer_type) {
  throw std::logic_error("empty handle used as " + ReadableName(pointer_type));
}

}  // namespace tevra::platform
