/*
 * Maps links and display names to addresses and paths, and turns a finished transfer into a file.
 */
#include "coachroom/video_files.h"

#include <system_error>

#include "platform/net/network.h"
#include "platform/scene.h"
#include "platform/storage/files.h"

namespace tevra {

std::string VideoAddress(const std::string& link) {
  return link.starts_with('/') ? ServerAddress(link) : link;
}

std::string VideoFilePath(const std::string& name) { return PersistentDataPath() + "/" + name + ".mp4"; }

std::string PlaybackCopyPath() { return TemporaryCachePath() + "Sample_vidFile.mp4"; }

std::string SaveDownload(const Transfer& transfer, const std::string& path) {
  // Tested first, so that the body of a failed transfer never lands in a file that would count as
  // downloaded.
  if (transfer.Failed()) return transfer.Error();
  try {
    WriteFile(path, transfer.Body());
    return "";
  } catch (const std::system_error& error) {
    LogError("A video could not be saved: {}", error.what());
    return "The video could not be saved";
  }
}

}  // namespace tevra
