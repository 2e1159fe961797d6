#pragma once

#include <sys/fsuid.h>
#include <unistd.h>

#include <filesystem>

namespace tevra {

/// While this exists, this thread may read the folder but create nothing in it, even as the superuser, who
/// takes another user's file rights for it.
class ReadOnlyFolder {
 public:
  explicit ReadOnlyFolder(std::filesystem::path folder) : folder_(std::move(folder)) {
    std::filesystem::permissions(folder_,
                                 std::filesystem::perms::owner_write | std::filesystem::perms::group_write,
                                 std::filesystem::perm_options::remove);
    if (geteuid() == 0) setfsuid(kNobody);
  }
  ReadOnlyFolder(const ReadOnlyFolder&) = delete;
  ~ReadOnlyFolder() {
    if (geteuid() == 0) setfsuid(0);
    std::filesystem::permissions(folder_, std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add);
  }

 private:
  static constexpr uid_t kNobody = 65534;
  std::filesystem::path folder_;
};

}  // namespace tevra
