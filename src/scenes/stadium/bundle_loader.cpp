/*
 * Builds the dialog that shows the progress of team downloads, on a canvas of its own, and
 * connects its labels, bar and buttons to an AssetBundleDownloadManager on that canvas.
 */
#include "field/stadium/team_bundles.h"
#include "frame/kit.h"
#include "platform/net/network.h"
#include "scenes/stadium/stadium.h"

namespace tevra {
namespace {

// The canvas's sorting order, high enough to keep the dialog over the menu's screens.
constexpr int kAboveTheMenu = 50;
constexpr float kButtonWidth = 200;

}  // namespace

void BuildBundleLoader() {
  const auto canvas = AddCanvas("AssetBundleDownloadManager", kAboveTheMenu);
  auto& manager = canvas.object().Add<AssetBundleDownloadManager>();
  // The "bundle_url" setting takes precedence, and the game's own server is used when it is not
  // given.
  manager.URLString = Setting("bundle_url", ServerAddress("/bundles/"));
  manager.PathSuffix = "/" + Setting("bundle_cache", "Bundles");

  const Dialog dialog = AddDialog(canvas, "LoadingPanel", "Team downloads");
  manager.LoadingText = AddParagraph(dialog.body, "").Align(kCentre);
  manager.ProgessImage = ProgressFill(AddProgressBar(dialog.body));
  manager.DebugText = AddCaption(dialog.body, "").Align(kCentre);
  // The label is made for everyone, so the manager can write to it without a check, but only a
  // developer sees it.
  manager.DebugText->object().SetActive(IsDeveloper());
  AddButton(dialog.buttons, "Cancel", Calls(manager, &AssetBundleDownloadManager::OnCancelButtonClick))
      .Width(kButtonWidth);
  manager.RetryButton = AddPrimaryButton(dialog.buttons, "Retry",
                                         Calls(manager, &AssetBundleDownloadManager::OnRetryButtonClick))
                            .Width(kButtonWidth)
                            .Hidden();
}

}  // namespace tevra
