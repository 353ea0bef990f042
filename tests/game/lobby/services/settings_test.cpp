// The settings and what opens from them, gift codes, the notices, the operation guide and the developer's commands.
#include "game/settings.h"

#include "engine/core/local_store.h"
#include "engine/platform/browser.h"
#include "engine/platform/engine.h"
#include "engine/platform/screen.h"
#include "game/battle/player/player_ctrl.h"
#include "game/battle/roguelike/level_state.h"
#include "game/battle/screens/guide_core.h"
#include "game/data/profile/setting_core.h"
#include "game/data/tables/service_tables.h"
#include "game/framework/config.h"
#include "game/framework/msger.h"
#include "game/framework/ui/hyperlink_text.h"
#include "game/lobby/services/osd_core.h"
#include "game/online/aa_core.h"
#include "services_fixture.h"

namespace game {
namespace {

using testing::ElementsAre;

class Options : public ServicesTest {
 protected:
  void Open() {
    EnterLobby();
    Tap("TopUIPanel/btnSet");
  }
  // A refused name leaves ChangeNamePanel open, so it is cancelled first. Calls can then follow
  // one another, and each one types into a newly opened panel.
  void EnterName(const std::string& name) {
    if (Shown("ChangeNamePanel")) Tap("ChangeNamePanel/btn_Cancel");
    Tap("SetPanel/ChangeName");
    Type("ChangeNamePanel/InputField", name);
  }
  // From this call on, addresses the game opens are collected in opened_. Call it before the taps
  // whose pages are to be checked.
  void WatchBrowser() {
    Browser::Redirect([this](const std::string& address) { opened_.push_back(address); });
  }

  // Kept in the order of opening, because ElementsAre checks order and count as well as content.
  std::vector<std::string> opened_;
};

TEST_F(Options, ChangesApplyAtOnceAndAreSavedOnClosing) {
  Open();
  // The tap lands at 25.5% of the track's width and half its height. The tolerance admits values
  // from 0.251 to 0.259, all of which read 25% once the fraction is cut off, as the label expects.
  TapAt(Get("SetPanel/musicslider/slider_track").Get<UiRect>().ScreenBox().At({0.255f, 0.5f}));
  EXPECT_NEAR(SettingCore::m_MusicValue, 0.255, 0.004);
  EXPECT_EQ(TextOf("SetPanel/txtMusicValue"), "25%");
  Tap("SetPanel/screenlevel2");
  EXPECT_FLOAT_EQ(Screen::RenderScale(), 0.6f);
  EXPECT_FLOAT_EQ(FillOf("SetPanel/screenvalue"), 0.33f);
  Tap("SetPanel/btnlange1");
  EXPECT_EQ(TextOf("SetPanel/SuggestBtnText"), "Feedback");

  // The changes above are already in force when this copy is taken. Closing through HudCore must
  // leave the stored text as it was, and only the panel's own close button writes it. The values
  // survive in memory between the two closings, so reopening the panel is enough to save them.
  const std::string saved = LocalStore::GetText(store_key::kSettings);
  HudCore::CloseHud(HudTag::SetPanel);
  EXPECT_EQ(LocalStore::GetText(store_key::kSettings), saved);
  Tap("TopUIPanel/btnSet");
  Tap("SetPanel/btnclose");
  EXPECT_NE(LocalStore::GetText(store_key::kSettings), saved);

  // The same panel opened during a level must hide the renaming and OutBtn.
  StartLevel(1);
  HudCore::Show(HudTag::SetPanel);
  Run(0.5f);
  EXPECT_FALSE(Shown("SetPanel/ChangeName") || Shown("SetPanel/OutBtn"));
}

TEST_F(Options, ANameIsVettedAndOnlyTheFirstChangeIsFree) {
  Open();
  // An empty name has its own tip, 999, while a forbidden word and names made only of dots share
  // 1005.
  const std::pair<std::string, int> refused[] = {{"", 999}, {"我是管理员", 1005}, {".", 1005}, {"..", 1005}};
  for (const auto& [name, tip] : refused) {
    EnterName(name);
    Tap("ChangeNamePanel/btn_Confirm");
    EXPECT_TRUE(Shown("ChangeNamePanel/Tips")) << name;
    EXPECT_EQ(TextOf("ChangeNamePanel/Tips"), Say(tip)) << name;
  }
  // Refusals must not use up the free change, which the next name relies on.
  EXPECT_FALSE(ServerState().renamed);

  // The space, slash, question mark and hash have a meaning in web addresses, so this name shows
  // whether it reaches the server unaltered.
  EnterName("夜行者 /?#");
  Tap("ChangeNamePanel/btn_Confirm");
  Run(0.5f);
  EXPECT_EQ(ServerState().nick_name, "夜行者 /?#");
  EXPECT_EQ(TextOf("SetPanel/NewNameText"), "夜行者 /?#");

  // The second change costs a video. Skipping it must leave the old name in place. The panel stays
  // open with the text still typed, so Watch only has to confirm again and sit through the video.
  EnterName("second");
  Tap("ChangeNamePanel/btn_Confirm");
  Tap("SandboxAd/skip");
  EXPECT_NE(ServerState().nick_name, "second");
  Watch("ChangeNamePanel/btn_Confirm");
  EXPECT_EQ(ServerState().nick_name, "second");
}

TEST_F(Options, FeedbackIsSentWholeAndKeptUntilItArrives) {
  Open();
  // The text holds a word that names are refused for, the separators "&" and "=", and 200 more
  // letters. The server must hold it uncensored, unsplit and uncut.
  const std::string text = "管理员 a&b=c " + std::string(200, 'x');
  Tap("SetPanel/SuggestBtn");
  Type("SetPanel/suggestInput", text);
  // The first send meets the failure and the second goes through. Nothing is typed in between, so
  // the text must have stayed in the field, and ElementsAre with one entry shows that it was
  // stored once.
  server().Inject(ReplyFault::Fail("/api/Feedback/Add"));
  Tap("SetPanel/suggestSend");
  Tap("SetPanel/suggestSend");
  EXPECT_THAT(server().Feedback(account()), ElementsAre(text));
  EXPECT_FALSE(Shown("SetPanel/suggestBg"));
}

TEST_F(Options, ThePrivacyMenuOpensItsPages) {
  Open();
  WatchBrowser();
  // Set before the information page opens, because text 30, expected there below, belongs to a
  // player who is not certified.
  AACore::Instance().m_Certified = false;
  Tap("SetPanel/btn_privacy");
  // Six buttons give five addresses: the last one opens InformationPanel inside the game instead
  // of a web page.
  for (const char* page : {"privacy", "agreement", "sdks", "authority", "collection", "information"}) {
    Tap(fmt::format("PrivacyPanel/btn_{}", page));
  }
  const PageSettings& pages = Settings::Current().pages;
  EXPECT_THAT(opened_, ElementsAre(pages.privacy_policy, pages.user_agreement, pages.sdk_list, pages.system_permissions,
                                   pages.personal_information));
  EXPECT_EQ(TextOf("InformationPanel/text_certifieds"), Say(30));
  Tap("InformationPanel/btn_close");
  Tap("PrivacyPanel/btn_close");
  Run(0.3f);
  EXPECT_FALSE(Shown("PrivacyPanel"));
}

TEST_F(Options, TheConsentAndAgeNoticesWorkWhenShown) {
  EnterLobby();
  WatchBrowser();
  HudCore::Show(HudTag::AgeRatingPanel);
  EXPECT_THAT(TextOf("AgeRatingPanel/text_info"), testing::HasSubstr("\r\n\r\n"));
  Tap("AgeRatingPanel/btn_close");

  HudCore::Show(HudTag::PrivacyNotifyPanel);
  // A frame passes so that the new panel is in place before its links are asked for their screen
  // points.
  Frame();
  // Link 0 is the privacy policy and link 1 the user agreement, which is the order expected in
  // opened_.
  for (const int link : {0, 1}) TapAt(Get("PrivacyNotifyPanel/textNotify").Get<HyperlinkText>().LinkScreenPoint(link));
  EXPECT_THAT(opened_, ElementsAre(Settings::Current().pages.privacy_policy, Settings::Current().pages.user_agreement));
  Tap("PrivacyNotifyPanel/btnRight");
  EXPECT_TRUE(Profile().AgreePrivacy);
  // Agreeing is done with, so the panel is shown again to try the other button, which asks the
  // game to quit.
  HudCore::Show(HudTag::PrivacyNotifyPanel);
  Tap("PrivacyNotifyPanel/btnLeft");
  EXPECT_TRUE(Engine::QuitRequested());
}

using GiftCodes = ServicesTest;

TEST_F(GiftCodes, EachRefusalHasItsTipAndAGoodCodePaysOnce) {
  EnterLobby();
  // A refusal leaves the panel open, so it is closed first. After a code that paid, the panel is
  // already gone and this step is skipped.
  const auto redeem = [this](const std::string& code) {
    if (Shown("CdkeyPanel")) Tap("CdkeyPanel/btnclose");
    Tap("InitPanel/cdkey");
    Type("CdkeyPanel/InputField", code);
    Tap("CdkeyPanel/Button");
  };
  // The number of the state serves as the code's text too, so code "2" is in state 2 and must show
  // tip 1065. The first pair names its type so that the plain braces after it can follow.
  for (const auto& [state, tip] : {std::pair(2, 1065), {4, 1068}, {5, 1069}, {7, 1070}}) {
    server().DefineGiftCode(std::to_string(state), static_cast<sandbox::GiftCodeState>(state));
    redeem(std::to_string(state));
    EXPECT_TRUE(Shown("CdkeyPanel/tipsmask"));
    EXPECT_EQ(TextOf("CdkeyPanel/tipsText"), Say(tip));
  }
  const int gold = UserData::Gold();
  server().DefineGiftCode("a&b #1", {{0x10001, 70}, {0x10002, 2}});
  redeem("a&b #1");
  EXPECT_TRUE(Shown("ShowProductItemsPanel"));
  EXPECT_FALSE(Shown("CdkeyPanel"));
  HudCore::CloseHud(HudTag::ShowProductItemsPanel);
  // The second try must be refused with tip 1067. The totals are checked only afterwards, so a
  // double payment would show as 140 gold or four items.
  redeem("a&b #1");
  EXPECT_EQ(TextOf("CdkeyPanel/tipsText"), Say(1067));
  EXPECT_EQ(UserData::Gold(), gold + 70);
  EXPECT_EQ(Held(0x10002), 2);
}

using OperationGuideTest = ServicesTest;

TEST_F(OperationGuideTest, PlaysItsChainOverAPausedBattle) {
  StartLevel(1);
  GuideCore::SetOpeGuideInfo(1);
  Msger::Broadcast(msg::kEnterNextOperationGuide);  // Too soon to count.
  // Starting at step 1 proves that the early broadcast was ignored. The round mask belongs to step
  // 2 alone, and step 3 has no dialogue.
  for (const int step : {1, 2, 3}) {
    Run(0.5f);
    EXPECT_EQ(GuideCore::OpeGuideInfo->guideId, step);
    EXPECT_FALSE(LevelSmoething::IsGamePlay);
    EXPECT_EQ(Shown("OperationGuidePanel/imgCircleMaskBg"), step == 2);
    EXPECT_EQ(Shown("OperationGuidePanel/txtDialogue"), step != 3);
    Tap("OperationGuidePanel/btnNextStep");
  }
  Run(0.5f);
  EXPECT_FALSE(Shown("OperationGuidePanel") || GuideCore::IsOpeGuideStart);
  EXPECT_TRUE(LevelSmoething::IsGamePlay && Config::canSpawnEnemy);
}

TEST_F(OperationGuideTest, OnlyTheHoleLetsATouchThroughAndAPausingStepParks) {
  StartLevel(1);
  const Box button = Get("MainPanel/settingbtn").Get<UiRect>().ScreenBox();
  // Starts a guide whose one step highlights the settings button, taps at a share of that button's
  // box, and tells whether the tap reached it. The menu is closed again so that the next case
  // starts without it.
  const auto opens_menu = [&](int mask, const Vec2& share) {
    OperationGuideTable::Fill({{.id = 1,
                                .nextStep = 1,
                                .desId = -1,
                                .tipId = 3201,
                                .isPause = true,
                                .maskType = mask,
                                .highLightNodeName = "MainPanel/settingbtn"}});
    GuideCore::SetOpeGuideInfo(1);
    Run(0.5f);
    TapAt(button.At(share));
    const bool opened = Shown("MunePanel");
    HudCore::CloseHud(HudTag::MunePanel);
    return opened;
  };
  // Mask 0 blocks even the middle of the button. Mask 1 lets the middle through but not a point 7%
  // in from the corner, and mask 3 lets that corner through as well.
  const Vec2 middle(0.5f);
  const Vec2 corner(0.07f);
  EXPECT_FALSE(opens_menu(0, middle));
  EXPECT_TRUE(opens_menu(1, middle));
  EXPECT_FALSE(opens_menu(1, corner));
  EXPECT_TRUE(opens_menu(3, corner));

  // The step is marked isPause, so moving on hides the panel while the guide still counts as
  // started.
  Msger::Broadcast(msg::kEnterNextOperationGuide);
  Run(0.1f);
  EXPECT_FALSE(Shown("OperationGuidePanel"));
  EXPECT_TRUE(GuideCore::IsOpeAttackGuidePause && GuideCore::IsOpeGuideStart);
}

using DeveloperPanel = ServicesTest;

TEST_F(DeveloperPanel, RunsItsCommandsWhenSwitchedOn) {
  Boot();
  Config::isShowGM = true;
  EnterLobby();
  // A copy, so the later checks compare against the amounts from before the commands ran.
  const auto before = ServerState();
  Tap("GMPanel/btnExpand");
  Type("GMPanel/inputCoinValue", "-50");
  // Text that is not a number must add nothing, while the "-50" above is a valid amount and takes
  // gold away.
  Type("GMPanel/inputDiamondValue", "many");
  // The digits are read as hexadecimal: typing 20002 gives item 0x20002.
  Type("GMPanel/m_TestIdGetObj", "20002");
  Type("GMPanel/inputLevel", "3");
  // btnSetLevel is listed twice on purpose: two taps with 3 typed must leave six passed levels.
  for (const char* button : {"btnAddCoin", "btnAddDiamond", "btnAddVitality", "m_TestIdGetObjBtn", "btnSetLevel",
                             "btnSetLevel", "btnUnblocked"}) {
    Tap(fmt::format("GMPanel/{}", button));
  }
  EXPECT_EQ(ServerState().gold, before.gold - 50);
  EXPECT_EQ(ServerState().diamond, before.diamond);
  EXPECT_EQ(ServerState().energy, before.energy + 40);
  EXPECT_EQ(Held(0x20002), 1);
  EXPECT_EQ(PlayerCtrl::m_PassLevel.size(), 6U);
  EXPECT_TRUE(Config::isGod && Config::isUnBlocked);
  Tap("GMPanel/btnUnblocked");
  Tap("GMPanel/btnTempCommand");
  EXPECT_TRUE(Shown("ChestPanel"));
  HudCore::CloseHud(HudTag::ChestPanel);

  // Clearing comes last because it removes the stored profile and the file of OSDCore, then asks
  // the game to quit.
  Tap("GMPanel/btnClear");
  EXPECT_TRUE(Engine::QuitRequested());
  EXPECT_FALSE(LocalStore::Has(store_key::kUserData));
  EXPECT_FALSE(std::filesystem::exists(OSDCore::FileName()));
}

}  // namespace
}  // namespace game
