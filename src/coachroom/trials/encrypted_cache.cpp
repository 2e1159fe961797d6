#include "coachroom/trials/encrypted_cache.h"

#include "coachroom/file_cipher.h"
#include "coachroom/video_files.h"
#include "platform/crypto/cipher.h"
#include "platform/storage/files.h"

namespace tevra {

void VideoManager::OnStart() {
  videoPath = VideoAddress(Setting("cache_test_url", "/videos/cover_2.mp4"));
  videoId = "sampleVid";
  vp = object().Get<VideoPlayer>();
}

void VideoManager::startVideoPlayer() {
  vp->Stop();
  StopRoutines();
  statusText->text.clear();
  Start(loadAndPlayVideo(videoPath));
}

Routine VideoManager::loadAndPlayVideo(std::string /*vidPath*/) {
  const std::string cache_file = PersistentDataPath() + "/" + videoId + ".hop";
  if (!FileExists(cache_file)) co_await Fetch(cache_file);
  if (!FileExists(cache_file)) co_return;
  updateStatusText("Found the file at Persistent Data Path. \nfile://" + cache_file);
  if (!TryDecrypt(cache_file)) co_return;

  vp->loop = true;
  vp->SetSource(tempFilePath);
  vp->Play();
  while (vp->IsPlaying()) co_await NextFrame();
  if (!vp->Error().empty()) DiscardCache(cache_file, vp->Error());
  DeleteTemporaryCopy();
}

Routine VideoManager::Fetch(std::string cache_file) {
  updateStatusText("Could not find the file at Persistent Data Path. Downloading Now...");
  request = std::make_shared<Transfer>(videoPath);
  while (!request->IsDone()) co_await NextFrame();
  fileData = request->Body();
  updateStatusText(fmt::format("Downloaded {} bytes", fileData.size()));
  if (request->Failed()) updateStatusText(request->Error());
  if (request->Failed() || fileData.empty()) co_return;

  // The cache file gets its name only once it is enciphered.
  const std::string draft = cache_file + ".part";
  try {
    WriteFile(draft, fileData);
    EncryptFile(draft);
    std::filesystem::rename(draft, cache_file);
    updateStatusText("Saved Encrypted file at Persistent Data Path \n " + cache_file);
  } catch (const std::runtime_error& error) {
    updateStatusText(fmt::format("Could not save the file: {}", error.what()));
    DeleteFile(draft);
  }
}

bool VideoManager::TryDecrypt(const std::string& cache_file) {
  try {
    tempFilePath = DecryptFile(cache_file);
    return true;
  } catch (const CryptoError& error) {
    DiscardCache(cache_file, error.what());
  } catch (const std::system_error& error) {
    updateStatusText(fmt::format("Could not decrypt the file: {}", error.what()));
  }
  return false;
}

void VideoManager::DiscardCache(const std::string& cache_file, const std::string& reason) {
  DeleteFile(cache_file);
  updateStatusText("The stored file cannot be played and has been deleted: " + reason);
}

void VideoManager::EncryptFile(const std::string& filePath) {
  EncipherFile(filePath);
  updateStatusText("Encrypted the file");
}

std::string VideoManager::DecryptFile(const std::string& filePath) {
  const std::string copy = TemporaryCachePath() + videoId + "_vidFile.mp4";
  DecipherFile(filePath, copy);
  updateStatusText("Decrypted the file to temporary Path \n" + copy);
  return copy;
}

void VideoManager::updateStatusText(const std::string& textUpdate) {
  if (statusText) statusText->text += "\n\n " + textUpdate;
}

void VideoManager::cleanPersistentPathFiles() {
  vp->Stop();
  for (const std::filesystem::path& file : ListFiles(PersistentDataPath(), "*.hop")) {
    DeleteFile(file);
    updateStatusText("Deleted all stored Files from Persistent Data Path.");
  }
}

void VideoManager::DeleteTemporaryCopy() {
  if (!FileExists(tempFilePath)) return;
  DeleteFile(tempFilePath);
  updateStatusText("Temporary file has been deleted.");
}

}  // namespace tevra
