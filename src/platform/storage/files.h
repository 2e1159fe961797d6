#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// Whole-file operations. Those that can fail throw std::system_error, whose message names the file.

namespace tevra::platform {

enum class FileAccess { Ordinary, OwnerOnly };

std::string ReadFile(const std::filesystem::path& file);

/// Creates or replaces a file, and its folder. After a crash or a failure at any moment the file is as it was
/// before or holds all of `bytes`. The draft that a crash leaves beside it goes with the next write of it.
void WriteFile(const std::filesystem::path& file, std::string_view bytes,
               FileAccess access = FileAccess::Ordinary);

bool FileExists(const std::filesystem::path& file);

/// Removes the drafts that writes cut short by a crash left in a folder, but not in the folders within it.
/// Only for a folder that nothing else writes to meanwhile.
void RemoveDrafts(const std::filesystem::path& folder);

/// A missing file is no failure.
void DeleteFile(const std::filesystem::path& file);

/// Renames an unreadable file to a free name beside it, and returns that name.
std::filesystem::path SetFileAside(const std::filesystem::path& file);

/// The files of a folder whose names match a pattern such as "*.hop", sorted. Empty for a missing folder.
std::vector<std::filesystem::path> ListFiles(const std::filesystem::path& folder, const std::string& pattern);

}  // namespace tevra::platform
