#pragma once

#include "driver/temp_folder.h"

namespace tevra {

/// A fresh folder for one test, removed with everything in it.
class TempDir : public TempFolder {
 public:
  TempDir() : TempFolder("tevra-test") {}
};

}  // namespace tevra
