/*
 * Takes the program from the boot screen to the lobby as a chain of routines, all started on the
 * scope steps_. Each routine ends by starting the next one or by putting up a notice whose retry
 * is a member function to start again from. OnFrame runs beside the chain: it shows the download's
 * progress and stops a catalogue check that takes too long. Flags in the object remember which
 * steps must not be repeated when the chain is entered again.
 */
#include "game/startup/main_enter.h"

#include "engine/assets/asset_store.h"
#include "engine/core/strings.h"
#include "engine/net/http.h"
#include "engine/scene/fields.h"
#include "engine/scene/scenes.h"
#include "game/data/profile/user_data.h"
#include "game/data/tables/table.h"
#include "game/framework/game_enter.h"
#include "game/framework/msger.h"
#include "game/online/ad_sdk_control.h"
#include "game/online/my_server_data.h"
#include "game/online/pellori_sdk_it.h"
#include "game/startup/load_config.h"
#include "game/startup/load_dll.h"
#include "game/startup/load_helper.h"

namespace game {
namespace {

// Seconds that the catalogue check may take.
constexpr float CHECKTIMEMAX = 5;
// Multiplies a byte count: 5,242,880 bytes give 5.
constexpr float byteToMb = 1.0f / (1024 * 1024);
constexpr float kPollInterval = 0.1f;
constexpr std::string_view kDownloadGroup = "preload";

Path PackagedBundles() { return AssetStore::Package() / LoadConfig::InitBundleCaching(); }

std::string UpdateFolder() { return fmt::format("{}/{}/Android", LoadConfig::ServerUrl(), LoadConfig::ServerDir()); }

// Gives nothing when the text is not JSON, lacks the field or holds something other than a string
// there, so the caller has a single failure to handle.
std::optional<std::string> AppVersion(std::string_view document) {
  const std::optional<Json> json = Json::TryParse(document);
  if (!json || !json->Has("app_version") || !(*json)["app_version"].IsString()) return std::nullopt;
  return (*json)["app_version"].String();
}

void SetStatus(std::string_view key) { LoadHelper::Instance().SetHelpInfo(LoadLocalize::Get(key)); }

}  // namespace

void MainEnter::Describe(Fields& fields) { fields("ServerAndSdk", ServerAndSdk); }

// The texts come first, because Localize reads every label from them.
void MainEnter::OnStart() {
  LoadLocalize::Init();
  LoadHelper::Instance().Localize();
  StartSetInitBundleCache();
}

// Time counts only while checkingUpdate is set. Past the limit the flag is cleared here, because
// the cancelled routine no longer reaches the line that clears it; left set, it would put the
// notice up again in each later frame.
void MainEnter::OnFrame() {
  if (downloadHandle) ShowDownloadProgress(downloadHandle->Progress());
  if (!checkingUpdate) return;
  checkUpdateTime += Clock::Delta();
  if (checkUpdateTime <= CHECKTIMEMAX) return;
  checkingUpdate = false;
  steps_.Cancel();
  OfferRetry("ConnectTimeout", "RetryConnectWhenTimeout", &MainEnter::StartCheckUpdate);
}

void MainEnter::OfferRetry(std::string_view status, std::string_view question, Step retry) {
  SetStatus(status);
  LoadHelper::Instance().SetNotify(LoadLocalize::Get(question), {this, [this, retry] { (this->*retry)(); }}, true, true,
                                   false);
}

// A list that can't be read is logged and the road goes on: with the list empty, the hook leaves
// every location as it is. The hook is set before any step that asks the store for a catalogue or
// a download.
void MainEnter::StartSetInitBundleCache() {
  bundleCacheList.clear();
  try {
    const Json listed = Json::Parse(ReadFile(PackagedBundles() / "catalog_init.json"));
    const auto keys = ReadDocument<std::vector<std::string>>(listed);
    bundleCacheList.insert(keys.begin(), keys.end());
  } catch (const Fault& fault) {
    Log::Error("catalog_init.json: {}", fault.what());
  }
  AssetStore::SetLocationHook(&RedirectCachedBundle);
  StartCheckAppVersion();
}

// For a listed key "a/b.bundle" the result is "b.bundle" in the packaged folder: the key's own
// folders are dropped. Other keys keep their location.
std::string MainEnter::RedirectCachedBundle(const AssetLocation& location) {
  if (!bundleCacheList.contains(location.primary_key)) return location.internal_id;
  return PackagedBundles() / Path(location.primary_key).filename();
}

void MainEnter::StartCheckAppVersion() {
  if (LoadConfig::IsLocalBuild()) {
    StartGame();
  } else {
    Routines::Start(steps_, CheckAppVersion());
  }
}

// Three ways out: no usable reply offers a retry, a different version shows a notice with only the
// middle button, and an equal one goes on. A BuildVersion asset that names no version counts as
// different.
Routine MainEnter::CheckAppVersion() {
  const std::string address = UpdateFolder() + "/ServerVersion.json";
  Log::Info("连接地址：{}", address);
  const Pending<HttpReply> request = Http::Get(address);
  const HttpReply reply = co_await request;

  const std::optional<std::string> wanted = reply.Ok() ? AppVersion(reply.body) : std::nullopt;
  if (!wanted) {
    Log::Error("ServerVersion.json: {}", reply.error.empty() ? "it names no version" : reply.error);
    OfferRetry("CheckVersionFailed", "RetryCheckVersion", &MainEnter::StartCheckAppVersion);
  } else if (wanted != AppVersion(Assets::Require<TextAsset>("BuildVersion")->text)) {
    LoadHelper::Instance().SetNotify(LoadLocalize::Get("PleaseUpdateClient"), {}, false, false, true);
  } else {
    StartCheckUpdate();
  }
}

void MainEnter::StartCheckUpdate() { Routines::Start(steps_, CheckUpdate()); }

Routine MainEnter::CheckUpdate() {
  SetStatus("CheckAssetUpdate");
  const WallTime start = Clock::Wall();
  // Reset at each try, so that a retry gets the full time. Only the check is timed; the catalogue
  // update below runs with the flag cleared.
  checkUpdateTime = 0;
  checkingUpdate = true;
  AssetStore::SetRemoteFolder(UpdateFolder());
  const CatalogueCheck check = co_await AssetStore::CheckCatalogue(steps_);
  checkingUpdate = false;
  Log::Info("CheckIfNeedUpdate use {0}ms", (Clock::Wall() - start).count());

  if (check == CatalogueCheck::kFailed) {
    OfferRetry("ConnectServerFailed", "RetryConnectServer", &MainEnter::StartCheckUpdate);
    co_return;
  }
  Log::Info("检测更新已完成");
  if (check == CatalogueCheck::kUpdateAvailable) {
    const bool updated = co_await AssetStore::UpdateCatalogue(steps_);
    // The road goes on at once with the catalogue it has, and the notice stays up.
    if (!updated) OfferRetry("CheckVersionFailed", "RetryCheckVersion", &MainEnter::RetakeRoadFromCatalogue);
  }
  StartDownLoad();
}

void MainEnter::RetakeRoadFromCatalogue() {
  // The road under way gives way to the new one, which downloads what the new catalogue lists before the lobby reads
  // it. The steps done once a run are not done again.
  steps_.Cancel();
  // The cancelled download no longer resets its own handle, and OnFrame would go on showing its
  // progress.
  downloadHandle.reset();
  StartCheckUpdate();
}

void MainEnter::StartDownLoad() { Routines::Start(steps_, DownLoad()); }

// The size is asked for again on each try, and zero skips straight to the services.
Routine MainEnter::DownLoad() {
  totalSize = static_cast<float>(AssetStore::DownloadSize(kDownloadGroup));
  if (totalSize > 0) {
    Log::Info("发现更新,进行下载,共有{0}MB", totalSize * byteToMb);
    // Kept in the object so that OnFrame can read the progress while this routine waits. It is
    // reset as soon as the wait ends, before either outcome is handled.
    downloadHandle = AssetStore::Download(steps_, kDownloadGroup);
    const bool downloaded = co_await *downloadHandle;
    downloadHandle.reset();
    if (!downloaded) {
      OfferRetry("DowloadFailed", "RetryDownload", &MainEnter::StartDownLoad);
      co_return;
    }
    ShowDownloadProgress(1);
  } else {
    Log::Info("资源已随安装包附带");
  }
  SetStatus("UpdateCompleted");
  StartGame();
}

void MainEnter::ShowDownloadProgress(float fraction) const {
  const float downloadedSize = fraction * totalSize;
  const LoadHelper& screen = LoadHelper::Instance();
  screen.SetDownloadInfo(FillPlaces(LoadLocalize::Get("Process"),
                                    {FormatFixed(downloadedSize * byteToMb, 2), FormatFixed(totalSize * byteToMb, 2)}));
  screen.SetHelpInfo(FillPlaces(LoadLocalize::Get("Downloading"), {std::to_string(FloorToInt(fraction * 100))}));
}

void MainEnter::StartGame() {
  // After an account switch the services stand, and the channel logs the new account in by itself.
  if (!SystemControl::m_IsFristLogin) {
    Routines::Start(steps_, WaitForLobby());
    return;
  }
  if (!servicesSetUp) {
    servicesSetUp = true;
    LoadDll::LoadGameDll();
    LoadDll::LoadFixDll();
    SetUpServices();
  }
  // A road retaken after the login was asked for only waits for its result. One cancelled while
  // the SDK was still starting has not set the flag, and goes through LogIn again.
  Routines::Start(steps_, loginAsked ? WaitForLobby() : LogIn());
}

// UserData is added to this component's own node, which is then kept, so both outlive the change
// to the lobby scene.
void MainEnter::SetUpServices() {
  ServerAndSdk->Get<PelloriSdkIt>().Init();
  ServerAndSdk->Get<MyServerData>().Init();
  Table::Init();
  node().Add<UserData>();
  node().KeepAcrossLoads();
  AdSdkControl::Instance().SdkInit();
}

// The failure flag must be cleared before LogIn starts, or WaitForLobby would find it still set
// and offer the retry again. It calls LogIn directly, past loginAsked, because here the login has
// to be asked for a second time.
void MainEnter::RetryLogin() {
  MyServerData::ClearReadyFlags();
  MyServerData::StartUpFailed = false;
  SetStatus("UpdateCompleted");
  Routines::Start(steps_, LogIn());
}

// Polls until the SDK reports that it is ready, then asks for the login and stays on as the wait
// for the lobby.
Routine MainEnter::LogIn() {
  while (!PelloriSdkIt::instance().GetSDKInit()) {
    Log::Info("SDK Init State：False");
    co_await Seconds(kPollInterval);
  }
  loginAsked = true;
  PelloriSdkIt::instance().SdkLogin();
  co_await WaitForLobby();
}

// Complete data is tested before the failure flag, so a failure reported after everything has
// arrived doesn't hold the lobby back. The refresh message goes out before the lobby scene is
// prepared.
Routine MainEnter::WaitForLobby() {
  while (!MyServerData::AllFetched()) {
    if (MyServerData::StartUpFailed) {
      OfferRetry("ConnectServerFailed", "RetryConnectServer", &MainEnter::RetryLogin);
      co_return;
    }
    co_await Seconds(kPollInterval);
  }
  Msger::Broadcast(msg::kShopRefresh);
  if (auto lobby = Scenes::Prepare(scene::kLobby)) Scenes::Activate(std::move(lobby));
}

}  // namespace game
