/*
 * Turns resource names into decoded objects that are shared while they last, and finds the files
 * behind the names. `FindAny` answers from `cache_` or runs a decoder; for packaged assets the
 * decoder's `Read` goes through `Locate`, which tries files and then aliases. On the way `source_`
 * carries the file's path back to `FindAny`, which uses it to unite names that lead to one file.
 * At a change of scene `HoldAll`, `ClearAsks` and `Sweep` must run in that order, with the new
 * scene built before the last.
 */
#include "platform/scene/resources.h"

#include <fmt/format.h>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/core/errors.h"
#include "platform/storage/files.h"

namespace tevra::platform {
namespace {

namespace fs = std::filesystem;

// Counts the names tried, the first one included, so that aliases that lead in a circle come to an
// end.
constexpr int kLongestAliasChain = 8;

// Judges the text of the path alone: "a/../b" is refused too, although it would end up inside.
bool StaysInside(const fs::path& name) {
  return name.is_relative() && std::ranges::none_of(name, [](const fs::path& step) { return step == ".."; });
}

}  // namespace

std::shared_ptr<void> ResourceStore::FindAny(std::type_index type, const std::string& name,
                                             bool kept_while_held,
                                             const std::function<std::shared_ptr<void>()>& decode) {
  const std::pair key{type, name};
  if (const auto cached = cache_.find(key); cached != cache_.end()) {
    if (std::shared_ptr<void> resource = cached->second.resource.lock()) {
      cached->second.asked_for = true;
      // A sweep may have let go of this entry while someone else kept the resource alive, so the
      // store takes its hold again.
      if (!kept_while_held) cached->second.held = resource;
      return resource;
    }
    cache_.erase(cached);
  }
  // A resource may find others while it is decoded, each with a file of its own.
  const std::string outer = std::exchange(source_, {});
  try {
    std::shared_ptr<void> resource = decode();
    // Takes what this decode noted and gives the outer decode its own source back in one step.
    std::string source = std::exchange(source_, outer);
    // A missing resource is not remembered, so the next request looks for it again.
    if (!resource) return nullptr;
    // The type has to match as well, since `Find` casts the pointer without a check. A resource
    // that noted no source is never shared between names.
    const auto same = std::ranges::find_if(cache_, [&](const auto& item) {
      return item.first.first == type && !source.empty() && item.second.source == source &&
             !item.second.resource.expired();
    });
    if (same != cache_.end()) resource = same->second.resource.lock();
    cache_[key] = {resource, kept_while_held ? nullptr : resource, std::move(source), kept_while_held};
    return resource;
  } catch (const FatalError&) {
    source_ = outer;
    throw;
  } catch (const std::exception& error) {
    // Restored before `Fail` throws, so that an outer decode that catches the error still has its
    // own source.
    source_ = outer;
    Fail(name, error.what());
  }
  return nullptr;
}

void ResourceStore::Fail(const std::string& name, const std::string& reason) const {
  throw std::runtime_error(fmt::format("cannot load {}: {}", name, reason));
}

void ResourceStore::HoldAll() {
  for (auto& [key, entry] : cache_) {
    if (!entry.held) entry.held = entry.resource.lock();
  }
}

void ResourceStore::ClearAsks() {
  for (auto& [key, entry] : cache_) entry.asked_for = false;
}

void ResourceStore::Sweep() {
  for (auto& [key, entry] : cache_) {
    if (entry.kept_while_held || !entry.asked_for) entry.held = nullptr;
  }
  // Comes after the whole loop, because a resource released there may have been the last holder of
  // another.
  std::erase_if(cache_, [](const auto& item) { return item.second.resource.expired(); });
  ClearAsks();
}

Resources::Resources() : root_(Engine::Current().config().assets_dir) {
  std::error_code no_aliases;
  for (const fs::directory_entry& file : fs::directory_iterator(root_ / "aliases", no_aliases))
    ReadAliases(file);
}

void Resources::ReadAliases(const fs::path& file) {
  try {
    // `merge` leaves existing keys alone: an alias given by a file read earlier stays. A file that
    // cannot be opened fails as malformed JSON.
    aliases_.merge(nlohmann::json::parse(std::ifstream(file)).get<std::map<std::string, std::string>>());
  } catch (const nlohmann::json::exception& error) {
    Resources::Fail("aliases/" + file.filename().string(), error.what());
  }
}

std::optional<std::string> Resources::FollowAlias(const std::string& name) const {
  // Tries the whole name, then ever shorter leading folders, so the longest alias wins. With
  // "ui/icons" standing for "art/icons", "ui/icons/star" becomes "art/icons/star".
  for (size_t end = name.size(); end != std::string::npos && end > 0; end = name.rfind('/', end - 1)) {
    const auto alias = aliases_.find(name.substr(0, end));
    if (alias != aliases_.end()) return alias->second + name.substr(end);
  }
  return std::nullopt;
}

std::optional<fs::path> Resources::Locate(std::string name,
                                          std::initializer_list<std::string_view> extensions) const {
  // The check is made again for each name, as an alias may itself point outside. A real file goes
  // before an alias of the same name.
  for (int hop = 0; hop < kLongestAliasChain && StaysInside(name); ++hop) {
    for (const std::string_view extension : extensions) {
      const fs::path file = root_ / (name + std::string(extension));
      if (std::error_code absent; fs::is_regular_file(file, absent)) return file;
    }
    const std::optional<std::string> next = FollowAlias(name);
    if (!next) break;
    name = *next;
  }
  return std::nullopt;
}

std::optional<std::string> Resources::Read(const std::string& name,
                                           std::initializer_list<std::string_view> extensions) {
  const std::optional<fs::path> file = Locate(name, extensions);
  if (!file) return std::nullopt;
  NoteSource(file->string());
  return ReadFile(*file);
}

void Resources::Fail(const std::string& name, const std::string& reason) const {
  throw FatalError(fmt::format("cannot load the asset {}: {}", name, reason));
}

}  // namespace tevra::platform
