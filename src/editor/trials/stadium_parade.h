#pragma once

#include <string>

#include "platform/scene.h"

namespace tevra {

/// Shows the Collegiate teams' stadiums one after the other. Each press of the space key starts a parade.
class TestScript : public Component {
 public:
  Ref<Object> MadeStadium;
  int CurrentCount = 0;

  void StartParade() { Start(MakeStadium()); }
  /// The name without its spaces and the words for kinds of school.
  static std::string TeamName(std::string TempString);

 private:
  void Update() override;
  Routine MakeStadium();
};

}  // namespace tevra
