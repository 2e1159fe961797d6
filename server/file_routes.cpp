/*
 * Answers GET requests with files from a list of folders, where the first folder that has the file
 * wins. The route matches nearly any path and httplib tries routes in the order they were added,
 * so other GET routes must be registered earlier.
 */
#include <httplib.h>

#include <optional>

#include "platform/storage/files.h"
#include "routes.h"

namespace tevra::server {
namespace {

namespace fs = std::filesystem;

/// The file that a request's path names, unless that path, or a link on it, leads out of the folder.
std::optional<fs::path> Locate(const fs::path& folder, const std::string& path) {
  if (path.find('\0') != std::string::npos) return std::nullopt;
  std::error_code missing;
  const fs::path root = fs::canonical(folder, missing);
  if (missing) return std::nullopt;
  // Without relative_path the leading slash would make the path absolute, and joining would drop
  // the root.
  fs::path named = root / fs::path(path).relative_path();
  if (fs::is_directory(named, missing)) named /= "index.html";
  const fs::path file = fs::canonical(named, missing);
  // Compares resolved paths part by part, so a sibling "web2" does not pass for "web". If the file
  // does not resolve, its path is empty and the test fails.
  const bool inside = std::mismatch(root.begin(), root.end(), file.begin(), file.end()).first == root.end();
  return inside && platform::FileExists(file) ? std::optional(file) : std::nullopt;
}

const char* ContentType(const fs::path& file) {
  if (file.extension() == ".html") return "text/html; charset=utf-8";
  if (file.extension() == ".mp4" || file.extension() == ".MP4") return "video/mp4";
  return "application/octet-stream";
}

}  // namespace

void ServeFiles(httplib::Server& http, const std::vector<fs::path>& folders) {
  // The folders are copied because the handler outlives this call.
  http.Get("/.{0,512}", [folders](const httplib::Request& request, httplib::Response& response) {
    for (const fs::path& folder : folders) {
      if (const auto file = Locate(folder, request.path)) {
        response.set_content(platform::ReadFile(*file), ContentType(*file));
        return;
      }
    }
    throw Refusal(Refusal::kNotFound, "There is no such file");
  });
}

}  // namespace tevra::server
