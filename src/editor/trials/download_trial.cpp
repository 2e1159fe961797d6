/*
 * Downloads a bundle on a key press, as a routine that updates a progress image each frame, then
 * optionally shows a texture from it and writes its bytes to a file. A failed transfer or an
 * unreadable reply ends the routine before anything is written.
 */
#include "editor/trials/download_trial.h"

#include "platform/net/transfer.h"
#include "platform/storage/files.h"

namespace tevra {

void AssetDownloadScript::Update() {
  if (DeveloperKeyPressed("Space")) DownloadAsset();
}

Routine AssetDownloadScript::Fetch(bool show_texture) {
  co_await EndOfFrame();
  Transfer download(URLString + BundleName);
  while (true) {
    // Read before the progress is drawn, so a finished download still gets its last update.
    const bool done = download.IsDone();
    if (!download.Failed()) ProgressImage->fill_amount = download.Progress();
    if (done) break;
    co_await EndOfFrame();
  }
  const std::shared_ptr<Bundle> bundle = download.Failed() ? nullptr : Bundle::FromBytes(download.Body());
  if (!bundle) {
    LogInfo(" uwr error{}", download.Failed() ? download.Error() : "The reply is not a bundle");
    co_return;
  }
  if (show_texture) TestMat->materials.at(0).texture = bundle->Find<Texture>(PathPrefix);
  WriteFile(PersistentDataPath() + "/" + BundleName, *ObjectToByteArray(bundle.get()));
}

std::optional<std::string> AssetDownloadScript::ObjectToByteArray(const Bundle* obj) {
  if (!obj) return std::nullopt;
  return obj->Bytes();
}

}  // namespace tevra
