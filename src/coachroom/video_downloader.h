#pragma once

#include <string>

#include "platform/scene.h"
#include "platform/ui.h"

namespace tevra {

/// "Downloading45%" for 0.45.
std::string DownloadingText(float progress);

/// One download of a training video. Its object outlives the room, so the row that it reports to may be gone.
class VideoDataSaveScript : public Component {
 public:
  /// `filename` is the video's display name.
  void StartVideoDownLoad(std::string download_url, std::string filename, Ref<Image> downloadingSlider,
                          Ref<Text> downloadText, std::string Product_ID);
  /// Replaces the file with its ciphertext, in one step.
  void EncryptFile(const std::string& filePath);

  /// From 0 to 1.
  float progressFloat = 0;

 private:
  Routine VCVideoDownloadProcess(std::string download_url, std::string filename, Ref<Image> downloadingSlider,
                                 Ref<Text> downloadText, std::string Product_ID);
};

}  // namespace tevra
