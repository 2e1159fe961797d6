/*
 * Loads two team bundles one after the other and calls back when both are held. CheckForAssets
 * stores the request, and LoadAsstes runs Fetch for each team, which tries the cached file and
 * then Download. The routines return no result: ShowError sets failed_, LoadAsstes reads it after
 * each step, and the panel stays open with the retry button. The bundles land in the application
 * manager's own fields, which Fetch and Download fill by reference.
 */
#include "field/stadium/team_bundles.h"

#include "frame/application_manager.h"
#include "match/game_controller.h"
#include "platform/net/transfer.h"
#include "platform/storage/files.h"
#include "platform/text/letter_case.h"

namespace tevra {
namespace {

// Looked up by the name that AssetTeamName returns. Several names may share one bundle, as
// wildcatsuniv and wildcatshigh both give wildcats; a name not listed here is its own key.
const std::map<std::string, std::string> kKeyAliases = {
    {"phantomsinstitute", "phantoms"},  {"typhoonstech", "typhoonstech"},
    {"mongooseuniv", "mongoose"},       {"penguinsstate", "penguins"},
    {"penguinshigh", "penguins"},       {"salamandersstate", "salamanders"},
    {"wildcatsa&muniv", "wildcats"},    {"wildcatsuniv", "wildcats"},
    {"univofrhinos", "rhinos"},         {"jackrabbitscollege", "jackrabbits"},
    {"condorshigh", "condors"},         {"rocketshigh", "rockets"},
    {"wildcatshigh", "wildcats"},       {"hurricaneshigh", "hurricanes"},
    {"rhinoshigh", "rhinos"},           {"roughridershigh", "roughriders"},
    {"jackrabbitshigh", "jackrabbits"},
};

// A team's name may come from a saved match, and must not lead out of the cache folder.
bool IsPlainFileName(const std::string& key) {
  // The leading dot rules out "..", and the separators rule out a path: "../x" fails on its dot
  // and "a/b" on its slash, while "condors" passes.
  return !key.empty() && key[0] != '.' && key.find_first_of("/\\") == key.npos;
}

// Null unless the bytes are a whole archive with a team's uniform in it.
std::shared_ptr<Bundle> OpenTeamBundle(std::string bytes) {
  std::shared_ptr<Bundle> bundle = Bundle::FromBytes(std::move(bytes));
  return bundle && bundle->Read("Team", {".png", ".webp", ".jpg"}) ? bundle : nullptr;
}

// A damaged file is deleted, so that it is fetched again.
std::shared_ptr<Bundle> ReadCached(const std::filesystem::path& file) {
  try {
    // A file that reads but does not open as a team bundle is deleted. One that cannot be read
    // throws, stays on disk and gives null.
    std::shared_ptr<Bundle> bundle = OpenTeamBundle(ReadFile(file));
    if (!bundle) DeleteFile(file);
    return bundle;
  } catch (const std::system_error& error) {
    LogError("The cached bundle cannot be used: {}", error.what());
    return nullptr;
  }
}

// The match can go on without the cache; the next one downloads again.
void Cache(const std::filesystem::path& file, const Bundle& bundle) {
  try {
    WriteFile(file, bundle.Bytes());
  } catch (const std::system_error& error) {
    LogError("The bundle cannot be cached: {}", error.what());
  }
}

}  // namespace

void AssetBundleDownloadManager::OnStart() {
  _Inst = this;
  LogInfo("{}", PersistentDataPath());
}

std::string AssetBundleDownloadManager::AssetTeamName(const std::string& TeamName) {
  return GameController::AssetTeamName(TeamName);
}

std::string AssetBundleDownloadManager::TeamKey(const std::string& TeamName) {
  const std::string name = AssetTeamName(TeamName);
  return kKeyAliases.contains(name) ? kKeyAliases.at(name) : name;
}

void AssetBundleDownloadManager::CheckForAssets(std::string player_team, std::string ai_team,
                                                std::function<void()> after_download) {
  // Kept as members so that a retry can repeat the same request without its caller.
  FirstTeamName = std::move(player_team);
  SecondTeamName = std::move(ai_team);
  AfterDownload = std::move(after_download);
  OnRetryButtonClick();
}

void AssetBundleDownloadManager::OnRetryButtonClick() {
  RetryButton->SetActive(false);
  // Ends a load that is still under way, so that two never write to the same panel and bundles.
  StopRoutines();
  Start(LoadAsstes());
}

void AssetBundleDownloadManager::OnCancelButtonClick() {
  StopRoutines();
  Panel().SetActive(false);
  ApplicationManager::instance->PlayerTeamAssets.reset();
  ApplicationManager::instance->AITeamAssets.reset();
  if (on_cancel) on_cancel();
}

Routine AssetBundleDownloadManager::LoadAsstes() {
  DebugText->text = "Add " + AddressString();
  // Cleared for each attempt, or a retry would stop after its first team on the old failure.
  failed_ = false;
  co_await EndOfFrame();
  co_await Fetch(TeamKey(FirstTeamName), ApplicationManager::instance->PlayerTeamAssets);
  if (failed_) co_return;
  co_await Fetch(TeamKey(SecondTeamName), ApplicationManager::instance->AITeamAssets);
  if (!failed_) AfterDownload();
}

// The key is taken by value because the routine outlives the temporary that TeamKey returns.
Routine AssetBundleDownloadManager::Fetch(std::string key, Holder& held) {
  LogInfo("TeamName {}", key);
  if (!IsPlainFileName(key)) co_return ShowError("There is no such team");
  if (FileExists(CacheFile(key))) {
    // A bundle that is held but was unloaded is read again. If the file turns out damaged, held
    // becomes null and control falls through to the download.
    if (!held || !held->IsLoaded()) held = ReadCached(CacheFile(key));
    if (held) co_return;
  }
  co_await Download(key, held);
}

Routine AssetBundleDownloadManager::Download(std::string key, Holder& held) {
  if (URLString.empty()) co_return ShowError("No server is set");
  ProgessImage->fill_amount = 0;
  Panel().SetActive(true);
  LoadingText->text = "Loading: " + ToUpper(key);
  co_await EndOfFrame();

  // The parts are joined without a separator, so the key phantoms gives URLString followed
  // directly by Android/phantoms.
  Transfer download(URLString + AddressString() + key);
  while (!download.IsDone()) {
    ProgessImage->fill_amount = download.Progress();
    co_await NextFrame();
  }
  if (download.Failed()) co_return ShowError(download.Error());
  const std::shared_ptr<Bundle> bundle = OpenTeamBundle(download.Body());
  // Checked before held or the cache is touched, so a reply that is not a bundle, such as an error
  // page, reaches neither.
  if (!bundle) co_return ShowError("The download is not a team bundle");
  held = bundle;
  // The match already has its bundle here, so a failed write costs only the cached copy.
  Cache(CacheFile(key), *bundle);
  Panel().SetActive(false);
}

void AssetBundleDownloadManager::ShowError(const std::string& error) {
  failed_ = true;
  Panel().SetActive(true);
  RetryButton->SetActive(true);
  LogWarning("Error: {}", error);
  LoadingText->text = "Error: " + error;
}

std::filesystem::path AssetBundleDownloadManager::CacheFile(const std::string& key) const {
  // PathSuffix follows the data path directly; only the key gets a slash before it.
  return PersistentDataPath() + PathSuffix + "/" + key;
}

}  // namespace tevra
