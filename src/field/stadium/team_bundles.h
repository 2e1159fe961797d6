#pragma once

#include <functional>

#include "platform/scene.h"
#include "platform/storage/bundle.h"
#include "platform/ui.h"

namespace tevra {

/// Gets both teams' bundles into the application manager before a match, from the cache or from the server.
/// Its object's first child is the loading panel.
class AssetBundleDownloadManager : public Component {
 public:
  static inline Ref<AssetBundleDownloadManager> _Inst;

  /// Calls `after_download` once both bundles are loaded. After a failure the panel offers a retry.
  void CheckForAssets(std::string player_team, std::string ai_team, std::function<void()> after_download);
  void OnRetryButtonClick();
  /// Gives the request up, and lets go of what it has loaded so far.
  void OnCancelButtonClick();
  std::function<void()> on_cancel;

  static std::string AddressString() { return "Android/"; }
  /// A team's name as its folder is called at the user's level.
  static std::string AssetTeamName(const std::string& TeamName);
  /// The name of a team's bundle, on the server and in the cache.
  static std::string TeamKey(const std::string& TeamName);

  std::string URLString;
  std::string PathSuffix;
  Ref<Object> RetryButton;
  Ref<Text> LoadingText;
  Ref<Image> ProgessImage;
  Ref<Text> DebugText;

 private:
  using Holder = std::shared_ptr<Bundle>;

  void OnStart() override;
  Routine LoadAsstes();
  /// Fills `held`, or shows why not and sets `failed_`.
  Routine Fetch(std::string key, Holder& held);
  Routine Download(std::string key, Holder& held);
  void ShowError(const std::string& error);
  std::filesystem::path CacheFile(const std::string& key) const;
  Object& Panel() const { return object().Child(0); }

  std::string FirstTeamName;
  std::string SecondTeamName;
  std::function<void()> AfterDownload;
  bool failed_ = false;
};

}  // namespace tevra
