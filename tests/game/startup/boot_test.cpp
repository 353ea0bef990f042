/*
 * Drives the game from launch to the start button against a sandbox server, and checks the screen,
 * the scene tree and the requests made on the way. The road runs through the version check, the
 * catalogue, the download, the login and the start-up fetches to the lobby. Injected faults and an
 * unready channel halt it at a chosen step, where a test then tries a retry, a takeover or an
 * account switch. Reading the request record also empties it, so a count covers just the requests
 * since the last reading.
 */
#include <ranges>

#include "engine/assets/asset_store.h"
#include "engine/core/cipher.h"
#include "engine/platform/engine.h"
#include "engine/platform/host_bridge.h"
#include "engine/scene/scenes.h"
#include "engine/scene/stage.h"
#include "game/battle/roguelike/level_state.h"
#include "game/data/profile/user_data.h"
#include "game/framework/config.h"
#include "game/framework/game_enter.h"
#include "game/framework/msger.h"
#include "game/framework/num_format.h"
#include "game/online/my_server_data.h"
#include "game/online/pellori_sdk_it.h"
#include "game/startup/launch.h"
#include "game/startup/load_config.h"
#include "game/startup/load_dll.h"
#include "game/startup/main_enter.h"
#include "support/game_test.h"

namespace game {
namespace {

using sandbox::ReplyFault;
using testing::_;
using testing::Each;
using testing::HasSubstr;
using testing::MatchesRegex;
using testing::Not;
using testing::Pair;

class BootRoad : public GameTest {
 protected:
  // Takes localisation keys, not texts: status is the progress line and question is what the
  // notice asks. It lets the game run on before it compares, so a notice that gives way to the
  // next step fails.
  void AwaitNotice(std::string_view status, std::string_view question) {
    Await("a notice", [] { return Shown("BootScreen/goNotify"); });
    Run(2);
    EXPECT_EQ(TextOf("BootScreen/txtHelpInfo"), LoadLocalize::Get(status));
    EXPECT_EQ(TextOf("BootScreen/txtNotifyInfo"), LoadLocalize::Get(question));
    // A key without a text could give the same stand-by words on both sides of the comparison
    // above, which would then pass.
    EXPECT_THAT(TextOf("BootScreen/txtNotifyInfo"), Not("miss value"));
    EXPECT_EQ(Scenes::CurrentName(), scene::kBoot);
  }
  void AwaitStartButton() {
    Await("the start button", [] { return Shown("LoadPanel/StartBtn"); });
  }
  // Needs a notice that is already showing. The right button is the retry; the middle one belongs
  // to the notice that can only quit, so it must be hidden here.
  void RetryToTheStartButton() {
    EXPECT_FALSE(Shown("BootScreen/btnNotifyMid"));
    Tap("BootScreen/btnNotifyRight");
    AwaitStartButton();
  }
  // Takes the requests out of the server's record, so a second call returns only what came after
  // the first. Tests also call it just to start a new count.
  std::vector<std::string> RequestedPaths() {
    std::vector<std::string> paths;
    for (const auto& request : server().TakeRequests()) paths.push_back(request.target);
    return paths;
  }
  // Counts the paths that hold the part, not its occurrences: a path that holds it twice counts
  // once.
  static int CountHolding(const std::vector<std::string>& paths, std::string_view part) {
    return static_cast<int>(
        std::ranges::count_if(paths, [part](const std::string& path) { return path.find(part) != path.npos; }));
  }
  // Once a run, however often the road is taken over.
  void ExpectServicesSetUpOnce(std::string_view when) {
    EXPECT_EQ(Stage::Root().FindAllBelow<UserData>().size(), 1) << "profiles, " << when;
    EXPECT_EQ(sandbox().ads().set_ups(), 1) << "set-ups of the ad SDK, " << when;
  }
  // Searches the whole scene tree by exact name, so a panel built a second time shows as 2 even
  // when it is hidden.
  static int CountNodes(std::string_view name) {
    const auto nodes = Stage::Root().Tree();
    return static_cast<int>(std::ranges::count_if(nodes, [name](const Node* node) { return node->Name() == name; }));
  }
};

TEST_F(BootRoad, GoesFromTheSplashThroughADownloadToTheStartButton) {
  Prepare();
  game::Launch(Splash::kShow);
  Run(0.5f);
  EXPECT_TRUE(Shown("LogoPanel/logo"));
  Await("the boot scene", [] { return Scenes::CurrentName() == scene::kBoot; });
  EXPECT_FALSE(Shown("LogoPanel/logo"));
  // Something must be left to download here, or the zero expected in the lobby would prove
  // nothing.
  EXPECT_GT(AssetStore::DownloadSize("preload"), 0);

  // The pattern takes 1% to 99% and neither 0% nor 100%, so the download is caught while it is
  // under way and the size text below has something to show.
  Await("some progress",
        [] { return testing::Value(TextOf("BootScreen/txtHelpInfo"), MatchesRegex(".* [1-9][0-9]?%")); });
  EXPECT_THAT(TextOf("BootScreen/txtDownloadInfo"), MatchesRegex("[0-9]+\\.[0-9]{2} MB / [0-9]+\\.[0-9]{2} MB"));

  Await("the lobby scene", [] { return Scenes::CurrentName() == scene::kLobby; });
  const int64_t first_frame = Clock::FrameNumber();
  AwaitStartButton();
  // Both ends count: a lobby first seen in frame 100 and a button first seen in frame 113 make 113
  // - 100 + 1 = 14. A start-up step added or removed changes this number.
  EXPECT_EQ(Clock::FrameNumber() - first_frame + 1, 14) << "one start-up step a frame";
  EXPECT_EQ(AssetStore::DownloadSize("preload"), 0);
  EXPECT_NE(LoadDll::GetAssetData("HotUpdate.dll"), nullptr);

  Tap("NPanel/btnclose");
  Tap("LoadPanel/imgAge");
  // The shown text must have real line breaks and no '#' left in it.
  EXPECT_THAT(TextOf("LoadPanel/tipspaneltext"), testing::AllOf(HasSubstr("\n"), Not(HasSubstr("#"))));
  Tap("LoadPanel/btnclose");
  Tap("LoadPanel/StartBtn");
  EXPECT_FALSE(Shown("LoadPanel"));
}

TEST_F(BootRoad, ASecondStartDownloadsNothing) {
  EarlierRun([this] { Boot(); });
  Boot();
  EXPECT_TRUE(Logged("资源已随安装包附带"));
  // Only the table files stand for the download here; the start may still ask for other things,
  // such as the server's version.
  EXPECT_THAT(RequestedPaths(), Each(Not(HasSubstr("Table_"))));
}

TEST_F(BootRoad, ALocalBuildAsksTheUpdateServerNothing) {
  options.settings.update.local_build = true;
  Boot();
  // The update server's paths hold "/Android/", so this bars the version, the catalogue and the
  // files alike, while requests to the game server stay allowed.
  EXPECT_THAT(RequestedPaths(), Each(Not(HasSubstr("/Android/"))));
}

// One way for the road to fail. The name becomes the end of the test's name, so it must be unique
// and made of letters, digits or underscores; status and question are the localisation keys of the
// notice expected.
struct Failure {
  const char* name;
  ReplyFault fault;
  const char* status;
  const char* question;
};

class BootFailure : public BootRoad, public testing::WithParamInterface<Failure> {};

// The notice is checked twice, before and after the held replies are let go. Only the time-out
// case holds one; for the other cases the second check shows that the notice stays.
TEST_P(BootFailure, StopsAtItsNoticeAndRecoversOnRetry) {
  AllowError("ServerVersion.json");
  server().Inject(GetParam().fault);
  Launch();
  AwaitNotice(GetParam().status, GetParam().question);
  // A late answer must not set the abandoned step going again.
  server().ReleaseHeld();
  AwaitNotice(GetParam().status, GetParam().question);
  RetryToTheStartButton();
}

// The rows follow the road from the version check to the start-up fetches. "[1]" is valid JSON of
// the wrong shape and must end like a lost reply. A held catalogue gets the time-out notice, a
// failed one the connection notice. A new step that can fail needs a row here.
INSTANTIATE_TEST_SUITE_P(
    Each, BootFailure,
    testing::Values(Failure{"Version", ReplyFault::Drop("ServerVersion"), "CheckVersionFailed", "RetryCheckVersion"},
                    Failure{"NoVersion", ReplyFault::Replace("ServerVersion", "[1]"), "CheckVersionFailed",
                            "RetryCheckVersion"},
                    Failure{"Catalogue", ReplyFault::Fail("catalog.json"), "ConnectServerFailed", "RetryConnectServer"},
                    Failure{"TimeOut", ReplyFault::Hold("catalog.json"), "ConnectTimeout", "RetryConnectWhenTimeout"},
                    Failure{"Download", ReplyFault::Truncate("Table_Weapon-"), "DowloadFailed", "RetryDownload"},
                    Failure{"Login", ReplyFault::Fail("Login"), "ConnectServerFailed", "RetryConnectServer"},
                    Failure{"Fetch", ReplyFault::Fail("GetNotice"), "ConnectServerFailed", "RetryConnectServer"}),
    [](const auto& info) { return info.param.name; });

TEST_F(BootRoad, AFailedCatalogueUpdateGoesOnUnderItsNoticeWhoseRetryTakesTheRoadOver) {
  // One pass asks for the catalogue twice, to check it and to update it, so two cut replies spoil
  // exactly one pass. It is injected again before the first retry, and the second retry then meets
  // whole replies.
  const ReplyFault failed_update = ReplyFault::Truncate("catalog.json").Times(2);
  // AwaitNotice does not fit here: the status line goes on to report the download under the
  // notice, so only the question is compared. The left button shows as well, since this notice
  // need not stop the road.
  const auto await_update_notice = [this] {
    Await("a notice", [] { return Shown("BootScreen/goNotify"); });
    EXPECT_EQ(TextOf("BootScreen/txtNotifyInfo"), LoadLocalize::Get("RetryCheckVersion"));
    EXPECT_TRUE(Shown("BootScreen/btnNotifyLeft"));
    EXPECT_FALSE(Shown("BootScreen/btnNotifyMid"));
  };
  // The channel keeps the road at the login, where the notice can be seen.
  sandbox().channel().ready = false;
  server().Inject(failed_update);
  Launch();
  await_update_notice();
  // The download runs under it, and the road goes on.
  Await("the download's end", [] { return TextOf("BootScreen/txtHelpInfo") == LoadLocalize::Get("UpdateCompleted"); });
  Run(1);
  EXPECT_TRUE(Shown("BootScreen/goNotify"));
  // Drops the first pass's requests, so that the count after the retry covers the retry alone.
  RequestedPaths();

  // The retry checks and updates the catalogue again, and says so when that fails too.
  server().Inject(failed_update);
  Tap("BootScreen/btnNotifyRight");
  await_update_notice();
  EXPECT_EQ(CountHolding(RequestedPaths(), "catalog.json"), 2);
  Run(1);
  ExpectServicesSetUpOnce("after a retry before the login");

  // Taken over after the login was asked for, the road asks for none again.
  server().Inject(ReplyFault::Hold("GetNotice"));
  sandbox().channel().ready = true;
  // A token means that the login was answered. The held GetNotice keeps the road among the
  // start-up fetches, so the tap below takes it over after the login and before the lobby.
  Await("the login", [] { return !ServerData::Token().empty(); });
  Tap("BootScreen/btnNotifyRight");
  Run(1);
  ExpectServicesSetUpOnce("after a retry after the login");
  server().ReleaseHeld();
  AwaitStartButton();
  // The record was last emptied before the login, so it spans both the login and the takeover; a
  // second login by the new road would make the count 2.
  const auto paths = RequestedPaths();
  EXPECT_EQ(CountHolding(paths, "catalog.json"), 1) << "checked once more, and found up to date";
  EXPECT_EQ(CountHolding(paths, "/api/Account/Login"), 1);
  EXPECT_EQ(CountNodes("gamebase"), 1);
  EXPECT_EQ(CountNodes("LoadPanel"), 1);
  EXPECT_EQ(AssetStore::DownloadSize("preload"), 0);
}

// The road taken over downloads what the new catalogue lists; the download it gave up asks for nothing more and
// writes nothing more, even as the replies it waited for come in.
TEST_F(BootRoad, ARoadTakenOverLeavesNothingOfTheDownloadItGaveUp) {
  const Path cache = options.data_dir / "asset_cache";
  // True when each file in the cache is listed under its name in the current catalogue and has the
  // listed hash. It does not ask that all listed files are there, so it holds during a download
  // too. A leftover temporary or a file of the older catalogue makes it false.
  const auto cache_fits_the_catalogue = [&cache] {
    const auto& entries = AssetStore::CurrentCatalogue().entries();
    for (const auto& file : std::filesystem::directory_iterator(cache)) {
      const auto listed = std::ranges::find(entries, file.path().filename().string(),
                                            [](const auto& entry) { return entry.second.file; });
      const std::string bytes = ReadFile(file.path());
      if (listed == entries.end() || Sha256(bytes) != listed->second.sha256) return false;
    }
    return true;
  };
  // The first road's catalogue update fails, and the files that its download asks for first do not come.
  sandbox().channel().ready = false;
  server().Inject(ReplyFault::Truncate("catalog.json").Times(2));
  server().Inject(ReplyFault::Hold("texts-").Times(ReplyFault::kAlways));
  Launch();
  Await("a notice", [] { return Shown("BootScreen/goNotify"); });
  Run(1);
  // The files that the first road has asked for and is still waiting for, read from the requests
  // themselves, as the test does not fix which come first.
  std::vector<std::string> under_way;
  for (const std::string& path : RequestedPaths()) {
    if (path.find("texts-Table_") != path.npos) under_way.push_back(Path(path).filename());
  }
  ASSERT_FALSE(under_way.empty());

  // Meanwhile the update server has published a new version of one of those files.
  const std::string& old_file = under_way.front();
  // The new version gets a name of its own, so the request record can tell the new road's download
  // from one that the old road still makes.
  const std::string new_file = "new-" + old_file;
  Catalogue updated;
  for (CatalogueEntry entry : AssetStore::CurrentCatalogue().entries() | std::views::values) {
    if (entry.file == old_file) {
      // One added byte is enough to change both size and hash, which the entry below must give for
      // the new bytes.
      const std::string bytes = ReadFile(AssetStore::Package() / AssetStore::kUpdateFolder / old_file) + "\n";
      entry = {entry.kind, entry.key, new_file, std::ssize(bytes), Sha256(bytes), entry.group};
      server().PublishUpdateFile(new_file, bytes);
    }
    updated.Add(entry);
  }
  server().PublishUpdateFile(std::string(Catalogue::kFileName), updated.Text());
  // Ends the holding for new requests, so the new road gets its files; the replies already held
  // wait on until ReleaseHeld.
  server().ClearFaults();

  Tap("BootScreen/btnNotifyRight");
  Await("the new download's end",
        [] { return TextOf("BootScreen/txtHelpInfo") == LoadLocalize::Get("UpdateCompleted"); });
  ASSERT_EQ(AssetStore::CurrentCatalogue().Text(), updated.Text());
  EXPECT_TRUE(cache_fits_the_catalogue());

  // The late replies are let go only now, when the new cache is complete, so anything that the old
  // download writes would stand out.
  server().ReleaseHeld();
  sandbox().channel().ready = true;
  bool stale = false;
  Await("the lobby", [&] {
    // Looked at on every poll, as a stale file might be written and removed again before the
    // lobby, where a single look at the end would miss it.
    stale = stale || !cache_fits_the_catalogue();
    return Scenes::CurrentName() == scene::kLobby;
  });
  EXPECT_FALSE(stale) << "the download given up wrote into the cache";
  EXPECT_TRUE(cache_fits_the_catalogue());
  EXPECT_EQ(AssetStore::DownloadSize("preload"), 0);

  std::map<std::string, int> asked;
  for (const std::string& path : RequestedPaths()) ++asked[Path(path).filename()];
  // The catalogue is rightly asked for twice. The exchange checks that 2 and puts 1 in its place,
  // so the last check can demand 1 of all entries.
  EXPECT_EQ(std::exchange(asked[std::string(Catalogue::kFileName)], 1), 2) << "checked and updated";
  EXPECT_FALSE(asked.contains(old_file));
  EXPECT_THAT(asked, Each(Pair(_, 1))) << "asked for twice";
}

TEST_F(BootRoad, WaitsForTheChannelAndOffersToRetryACancelledLogin) {
  sandbox().channel().ready = false;
  sandbox().channel().next_login_result = "cancel";
  Launch();
  // An unready channel is waited for, not reported: no notice may come up in this time. Once it is
  // ready, the cancelled login brings one, and the retry gets through.
  Run(8);
  EXPECT_TRUE(Logged("SDK Init State：False"));
  EXPECT_FALSE(Shown("BootScreen/goNotify"));
  sandbox().channel().ready = true;
  AwaitNotice("ConnectServerFailed", "RetryConnectServer");
  RetryToTheStartButton();
}

// The middle button is the only one offered, so the road has no way on from this notice, and a tap
// on it asks the engine to quit.
TEST_F(BootRoad, AnotherVersionCanOnlyBeQuit) {
  server().Inject(ReplyFault::Replace("ServerVersion", R"({"app_version": "1.0.0 "})"));
  Launch();
  AwaitNotice("CheckAssetUpdate", "PleaseUpdateClient");
  EXPECT_FALSE(Shown("BootScreen/btnNotifyLeft"));
  EXPECT_FALSE(Shown("BootScreen/btnNotifyRight"));
  Tap("BootScreen/btnNotifyMid");
  EXPECT_TRUE(Engine::QuitRequested());
}

TEST_F(BootRoad, GoesOnWithoutTheListOfPackagedFilesAndIgnoresAPatch) {
  ExpectError("catalog_init.json");
  Prepare();
  // Points to a folder without the list of packaged files, which brings the error expected above;
  // the boot must still reach its end.
  Settings::Current().update.bundle_cache_dir = "nowhere";
  Assets::Provide(TextAsset::kKind, {"GamePatch", "GamePatch.bin", "bytes"});
  Boot();
  EXPECT_TRUE(Logged("加载游戏补丁：GamePatch"));
}

TEST_F(BootRoad, AnAccountSwitchRunsTheRoadAgainOnTheFirstPassesServices) {
  EnterLobby();
  // The addresses are kept to show that the second pass uses the same objects; equal contents
  // would not prove that.
  const UserData* profile = &UserData::instance();
  const Node* panels = GameEnter::panelbase.Get();
  const std::string first_user = SDKData::UserId;

  // Makes the second pass fail in its fetches, so the retry is tested on services that already
  // stand.
  server().Inject(ReplyFault::Fail("GetBackpack"));
  SystemControl::ChangeAccount();
  AwaitNotice("ConnectServerFailed", "RetryConnectServer");
  RetryToTheStartButton();
  EXPECT_NE(SDKData::UserId, first_user);
  EXPECT_EQ(&UserData::instance(), profile);
  EXPECT_EQ(GameEnter::panelbase, panels);
  EXPECT_EQ(CountNodes("gamebase"), 1);
  EXPECT_EQ(CountNodes("LoadPanel"), 1);

  Tap("NPanel/btnclose");
  Tap("LoadPanel/StartBtn");
  EXPECT_FALSE(Shown("LoadPanel"));
}

// The channel may offer its switch before the first lobby stands: while the road asks it for a login, while the road
// waits for the start-up data, and while the lobby's start-up queue builds what every later pass relies on. No request
// leaves the first pass half done or starts another road; once the lobby stands, the same request switches.
TEST_F(BootRoad, AnAccountSwitchAskedForBeforeTheFirstLobbyLeavesTheFirstLoginWhole) {
  constexpr int kGold = 4321;
  Prepare();
  // An amount that a new account does not have, so seeing it in the lobby proves that the first
  // login's data arrived whole.
  server().Edit(account(), [](sandbox::AccountState& state) { state.gold = kGold; });
  const sandbox::AccountId first = account();
  // Sends the channel's own message and lets the game run on, so that a switch wrongly begun has
  // time to show.
  const auto ask_for_a_switch = [this] {
    HostBridge::Send("AndroidToGameActionChangeAccount", "");
    Run(0.5f);
  };
  sandbox().channel().ready = false;
  server().Inject(ReplyFault::Hold("GetAccountInfo"));
  Launch();
  Await("the road at the login", [] { return Logged("SDK Init State：False"); });
  ask_for_a_switch();
  sandbox().channel().ready = true;
  Await("the start-up fetches", [] { return !ServerData::Token().empty(); });
  ask_for_a_switch();
  server().ReleaseHeld();
  Await("the first lobby", [] { return Scenes::CurrentName() == scene::kLobby; });
  // Guards the test itself: if the button were already there, the third request would come too
  // late to fall within the start-up queue.
  ASSERT_FALSE(Shown("LoadPanel/StartBtn")) << "the start-up queue has already run";
  ask_for_a_switch();
  AwaitStartButton();
  Run(1);

  EXPECT_EQ(account(), first);
  // A request acted on too early would show here as a second login, or below as a second MainEnter
  // or GameEnter.
  EXPECT_EQ(CountHolding(RequestedPaths(), "/api/Account/Login"), 1);
  EXPECT_EQ(Stage::Root().FindAllBelow<MainEnter>().size(), 1);
  EXPECT_EQ(Stage::Root().FindAllBelow<GameEnter>().size(), 1);
  EXPECT_EQ(ServerUserData::UserName, ServerState().nick_name);
  EXPECT_EQ(ServerUserData::Gold, kGold);
  Tap("NPanel/btnclose");
  Tap("LoadPanel/StartBtn");
  EXPECT_EQ(TextOf("TopUIPanel/txtGold"), NumFormat::Format(kGold));

  HostBridge::Send("AndroidToGameActionChangeAccount", "");
  // The button alone would not do, nor would the new account: the first changes back only when the
  // lobby is ready, the second as soon as the login is through.
  Await("the other account's lobby", [&] { return account() != first && Shown("LoadPanel/StartBtn"); });
  EXPECT_EQ(ServerUserData::UserName, ServerState().nick_name);
}

TEST_F(BootRoad, ALevelLoadsBehindTheLoadingScreen) {
  EnterLobby();
  // Set to false so that the true expected after the load can only come from the load.
  Config::canShowFinalBattleEffectPanel = false;
  StartLevel(7);
  EXPECT_EQ(Scenes::CurrentName(), "main_7");
  EXPECT_FALSE(Shown("LoadPanel"));
  EXPECT_TRUE(Config::canShowFinalBattleEffectPanel);
  EXPECT_FALSE(PelloriSdkIt::instance().canChangeAccount);

  // Between them the two messages stop play and spawning; enemies may still move, which the last
  // check keeps apart from the other two.
  Msger::Broadcast("PauseGame");
  Msger::Broadcast("DontSpawnEnemy");
  EXPECT_FALSE(LevelSmoething::IsGamePlay);
  EXPECT_FALSE(Config::canSpawnEnemy);
  EXPECT_TRUE(Config::canEnemyMove);
}

}  // namespace
}  // namespace game
