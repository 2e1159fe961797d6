/*
 * Makes a uniquely named folder on construction and deletes its whole tree on destruction.
 */
#include "driver/temp_folder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>

namespace tevra {

TempFolder::TempFolder(std::string_view prefix) {
  std::string pattern = std::filesystem::temp_directory_path() / (std::string(prefix) + "-XXXXXX");
  // mkdtemp writes the random tail into the pattern itself, so path_ is taken from it only
  // afterwards.
  if (!mkdtemp(pattern.data()))
    throw std::runtime_error("cannot make a temporary folder: " + std::string(std::strerror(errno)));
  path_ = pattern;
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace tevra
