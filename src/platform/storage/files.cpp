/*
 * Reads, replaces and lists whole files through POSIX calls and std::filesystem. WriteFile fills a
 * draft in the target's folder, syncs it and renames it over the target, so readers meet either
 * the old contents or the new. The draft's name ties it to its file, which lets a later write, or
 * RemoveDrafts, clear up after a crash.
 */
#include "platform/storage/files.h"

#include <fcntl.h>
#include <fnmatch.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <system_error>

#include <fmt/format.h>

namespace tevra::platform {
namespace {

namespace fs = std::filesystem;

constexpr mode_t kOrdinaryMode = 0644;
/// A draft is named after its file, so that the next write of that file knows it.
constexpr std::string_view kDraftStart = ".draft-";
constexpr std::string_view kDraftEnd = "-XXXXXX";
constexpr std::size_t kReadStep = 1 << 16;

// Reads errno, so no other call may come between the failure and this one.
[[noreturn]] void Fail(const fs::path& file) {
  throw std::system_error(errno, std::generic_category(), file.string());
}

struct Descriptor {
  explicit Descriptor(int opened) : number(opened) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (number >= 0) close(number);
  }
  int number;
};

bool WriteAll(int descriptor, std::string_view bytes) {
  // A write may take only part of the bytes or be interrupted by a signal; the loop goes on with
  // what is left.
  while (!bytes.empty()) {
    const ssize_t written = write(descriptor, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

bool IsDraft(const fs::path& file) { return file.filename().string().starts_with(kDraftStart); }

/// Drafts of `name` that a crash left. Only the random letters of mkostemp follow the name.
void RemoveDraftsOf(const fs::path& folder, const std::string& name) {
  const std::string start = std::string(kDraftStart) + name + "-";
  std::error_code missing;
  for (const auto& entry : fs::directory_iterator(folder, missing)) {
    const std::string found = entry.path().filename().string();
    // The length tells apart names that begin alike. For "a" the start is ".draft-a-" and a draft
    // has 9 + 6 = 15 characters; ".draft-a-b-XXXXXX", a draft of "a-b", has 17 and stays.
    if (found.starts_with(start) && found.size() == start.size() + kDraftEnd.size() - 1) {
      fs::remove(entry.path(), missing);
    }
  }
}

/// Makes a rename outlast a power cut.
void SyncFolder(const fs::path& folder) {
  const Descriptor opened(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (opened.number >= 0) fsync(opened.number);
}

}  // namespace

std::string ReadFile(const fs::path& file) {
  const Descriptor opened(open(file.c_str(), O_RDONLY | O_CLOEXEC));
  if (opened.number < 0) Fail(file);
  std::string bytes;
  // Sized once, so that a big file does not end in a buffer of up to twice its size.
  if (struct stat about{}; fstat(opened.number, &about) == 0 && about.st_size > 0)
    bytes.reserve(static_cast<std::size_t>(about.st_size));
  std::array<char, kReadStep> step;
  // The loop runs until the end and not up to the size, which can be 0 for a special file or
  // change meanwhile. An interrupted read is simply tried again.
  while (const ssize_t count = read(opened.number, step.data(), step.size())) {
    if (count < 0 && errno != EINTR) Fail(file);
    if (count > 0) bytes.append(step.data(), static_cast<std::size_t>(count));
  }
  return bytes;
}

void WriteFile(const fs::path& file, std::string_view bytes, FileAccess access) {
  // Made absolute first, as a bare file name has no parent folder.
  const fs::path folder = fs::absolute(file).parent_path();
  fs::create_directories(folder);
  // This would also remove the draft of a write still under way, so two writes of one file must
  // not overlap.
  RemoveDraftsOf(folder, file.filename().string());
  std::string draft =
      (folder / fmt::format("{}{}{}", kDraftStart, file.filename().string(), kDraftEnd)).string();
  const Descriptor opened(mkostemp(draft.data(), O_CLOEXEC));
  if (opened.number < 0) Fail(file);
  // mkostemp makes the file for its owner alone, which OwnerOnly leaves as it is.
  if (access == FileAccess::Ordinary) fchmod(opened.number, kOrdinaryMode);
  // The sync must precede the rename, or a power cut could leave the new name on contents that
  // never reached the disk.
  if (!WriteAll(opened.number, bytes) || fsync(opened.number) != 0 ||
      rename(draft.c_str(), file.c_str()) != 0) {
    // Kept aside because unlink may overwrite errno.
    const int reason = errno;
    unlink(draft.c_str());
    errno = reason;
    Fail(file);
  }
  SyncFolder(folder);
}

bool FileExists(const fs::path& file) {
  std::error_code missing;
  return fs::is_regular_file(file, missing);
}

void DeleteFile(const fs::path& file) { fs::remove(file); }

void RemoveDrafts(const fs::path& folder) {
  std::error_code missing;
  for (const auto& entry : fs::directory_iterator(folder, missing)) {
    if (entry.is_regular_file(missing) && IsDraft(entry.path())) fs::remove(entry.path(), missing);
  }
}

fs::path SetFileAside(const fs::path& file) {
  const std::string base = file.string() + ".unreadable";
  fs::path aside = base;
  // Looks for a free name, since a rename would replace an existing file: "x.unreadable", then
  // "x.unreadable-2", "x.unreadable-3".
  for (int copy = 2; fs::exists(aside); ++copy) aside = base + "-" + std::to_string(copy);
  fs::rename(file, aside);
  return aside;
}

std::vector<fs::path> ListFiles(const fs::path& folder, const std::string& pattern) {
  std::vector<fs::path> files;
  std::error_code missing;
  for (const auto& entry : fs::directory_iterator(folder, missing)) {
    const fs::path& file = entry.path();
    // With FNM_PERIOD a leading dot must be matched by a dot, so "*" does not list drafts.
    if (FileExists(file) && fnmatch(pattern.c_str(), file.filename().c_str(), FNM_PERIOD) == 0) {
      files.push_back(file);
    }
  }
  std::ranges::sort(files);
  return files;
}

}  // namespace tevra::platform
