#pragma once

#include "platform/render/mesh_renderer.h"
#include "platform/scene.h"
#include "platform/storage/bundle.h"
#include "platform/ui.h"

namespace tevra {

/// Tries out downloadable content.
class AssetDownloadScript : public Component {
 public:
  /// The bundle's name is appended to this.
  std::string URLString;
  std::string BundleName;
  /// The texture to take from the bundle.
  std::string PathPrefix;
  Ref<Image> ProgressImage;
  /// Its first material receives the texture.
  Ref<MeshRenderer> TestMat;

  /// Also on the space key. Downloads run side by side.
  void DownloadAsset() { Start(DownLoadAsset()); }
  /// Fetches the bundle, shows its texture and keeps a copy in the data folder. A failure is only logged.
  Routine DownLoadAsset() { return Fetch(true); }
  /// The same without the texture.
  Routine DownLoadAsset2() { return Fetch(false); }
  /// Nothing for null.
  static std::optional<std::string> ObjectToByteArray(const Bundle* obj);

 private:
  void Update() override;
  Routine Fetch(bool show_texture);
};

}  // namespace tevra
