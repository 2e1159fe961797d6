#pragma once

#include <filesystem>
#include <string_view>

namespace tevra {

/// A fresh folder under the system's temporary one, removed with everything in it when this goes, on the
/// way out of an error too.
class TempFolder {
 public:
  /// The folder's name starts with `prefix`, and a random tail makes it new.
  explicit TempFolder(std::string_view prefix);
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder();

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace tevra
