#pragma once

#include <memory>
#include <string>

#include "platform/net/transfer.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "platform/video/video_player.h"

namespace tevra {

/// A trial of an encrypted cache: fetches a video once, keeps it enciphered, and loops a deciphered copy.
class VideoManager : public Component {
 public:
  void startVideoPlayer();
  void cleanPersistentPathFiles();
  void QuitApplication() { platform::QuitApplication(); }

  /// Always fetches `videoPath`.
  Routine loadAndPlayVideo(std::string vidPath);
  void EncryptFile(const std::string& filePath);
  /// Gives the path of the deciphered copy.
  std::string DecryptFile(const std::string& filePath);
  void updateStatusText(const std::string& textUpdate);

  std::string videoPath;
  Ref<VideoPlayer> vp;
  std::shared_ptr<Transfer> request;
  std::string fileData;
  Ref<Text> statusText;
  std::string tempFilePath;
  std::string videoId;

 private:
  void OnStart() override;
  void OnDestroy() override { DeleteTemporaryCopy(); }
  Routine Fetch(std::string cache_file);
  bool TryDecrypt(const std::string& cache_file);
  void DiscardCache(const std::string& cache_file, const std::string& reason);
  void DeleteTemporaryCopy();
};

}  // namespace tevra
