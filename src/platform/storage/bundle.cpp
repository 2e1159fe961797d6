/*
 * Serves resources out of a zip archive held in memory. FromBytes opens the archive and reads each
 * entry once before handing the bundle out; Read then looks names up in it and falls back to the
 * packaged resources. The archive reads straight from bytes_, so that string must stay unchanged
 * until the archive is discarded.
 */
#include "platform/storage/bundle.h"

#include <zip.h>

#include <utility>

#include "platform/core/log.h"

namespace tevra::platform {
namespace {

// 128 MiB, the limit both for one unpacked entry and for all of them together.
constexpr std::uint64_t kLargestContents = 128 << 20;

std::uint64_t EntrySize(zip_t* archive, std::uint64_t index) {
  zip_stat_t entry;
  if (zip_stat_index(archive, index, 0, &entry) != 0 || entry.size > kLargestContents) {
    throw std::runtime_error("an entry is too large");
  }
  return entry.size;
}

}  // namespace

std::shared_ptr<Bundle> Bundle::FromBytes(std::string bytes) {
  std::shared_ptr<Bundle> bundle(new Bundle(std::move(bytes)));
  try {
    bundle->Open();
    return bundle;
  } catch (const std::runtime_error& error) {
    LogError("A bundle cannot be loaded: {}", error.what());
    return nullptr;
  }
}

void Bundle::Open() {
  // The 0 tells libzip not to free the buffer, which remains the bundle's.
  zip_source_t* source = zip_source_buffer_create(bytes_.data(), bytes_.size(), 0, nullptr);
  archive_ = source ? zip_open_from_source(source, ZIP_RDONLY, nullptr) : nullptr;
  if (!archive_) {
    // A failed open leaves the source with the caller; a successful one hands it to the archive.
    zip_source_free(source);
    throw std::runtime_error("it is not a zip archive");
  }
  const auto count = static_cast<std::uint64_t>(zip_get_num_entries(archive_, 0));
  if (count == 0) throw std::runtime_error("it is empty");
  // Reading an entry checks its checksum; better to learn of damage now than in the middle of a match.
  std::uint64_t total = 0;
  for (std::uint64_t index = 0; index < count; ++index) {
    total += ReadEntry(index).size();
    if (total > kLargestContents) throw std::runtime_error("it is too large");
  }
}

std::string Bundle::ReadEntry(std::uint64_t index) const {
  const std::uint64_t size = EntrySize(archive_, index);
  const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(zip_fopen_index(archive_, index, 0),
                                                               zip_fclose);
  std::string bytes(size, '\0');
  char beyond = 0;
  // The read of one byte more must find the end. It catches an entry longer than its stated size,
  // and reaching the end is what makes libzip compare the checksum.
  if (!file || zip_fread(file.get(), bytes.data(), size) != static_cast<zip_int64_t>(size) ||
      zip_fread(file.get(), &beyond, 1) != 0) {
    throw std::runtime_error("an entry is damaged");
  }
  return bytes;
}

std::optional<std::string> Bundle::Read(const std::string& name,
                                        std::initializer_list<std::string_view> extensions) {
  if (!archive_) return std::nullopt;
  // The order of the extensions decides when the archive holds several matches.
  for (const std::string_view extension : extensions) {
    const zip_int64_t index = zip_name_locate(archive_, (name + std::string(extension)).c_str(), 0);
    if (index >= 0) return ReadEntry(static_cast<std::uint64_t>(index));
  }
  return Service<Resources>().Read(name, extensions);
}

void Bundle::Unload() {
  // The archive goes before the bytes it reads from. The exchange leaves null behind, so the
  // destructor can unload again.
  if (archive_) zip_discard(std::exchange(archive_, nullptr));
  bytes_ = std::string();
  Forget();
}

}  // namespace tevra::platform
