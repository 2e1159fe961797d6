#pragma once

#include <string>

#include "platform/scene.h"

namespace tevra {

/// Lets the user call a play, answers it with a coverage, and puts both teams on the field.
class PlayManger : public Component {
 public:
  static inline Ref<PlayManger> Instance;

  std::string SelectedCoverName;  ///< The coverage on the field.
  std::string QuesCoverName;      ///< Its family, which answers the question.
};

}  // namespace tevra
