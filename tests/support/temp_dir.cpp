/*
 * Makes a uniquely named folder, whose final letters mkdtemp fills in place, and removes it while
 * ignoring errors.
 */
#include "support/temp_dir.h"

#include <cstdlib>

namespace tevra {

TempDir::TempDir() {
  std::string pattern = std::filesystem::temp_directory_path() / "tevra-test-XXXXXX";
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
  path_ = pattern;
}

TempDir::~TempDir() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace tevra
