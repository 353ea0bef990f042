/*
 * Leads the game through its panels, first in Chinese and then in English, and saves a screenshot
 * of each. PhotographPanels enters the lobby once and gives each language a new Tour, whose Lobby,
 * Moments and Battle run in that order; each leaves the game in the lobby for the next. Every
 * picture goes through Take, which also notes its name in taken_. That set is finally held against
 * the HudManager's panels, so a panel that no step takes fails the run.
 */
#include "playtest/panel_tour.h"

#include <set>

#include "game/battle/enemies/enemy_manager.h"
#include "game/battle/roguelike/cards/rogue_manager.h"
#include "game/battle/roguelike/chest_core.h"
#include "game/battle/roguelike/level_state.h"
#include "game/battle/screens/guide_core.h"
#include "game/data/profile/setting_core.h"
#include "game/data/profile/store_keys.h"
#include "game/data/profile/user_data.h"
#include "game/framework/config.h"
#include "game/framework/localize.h"
#include "game/framework/messages.h"
#include "game/framework/msger.h"
#include "game/framework/ui/hud_core.h"
#include "game/framework/ui/notice_core.h"
#include "game/framework/ui/reward_core.h"
#include "game/lobby/progression/top_ui_panel.h"
#include "game/lobby/services/task_panel_show.h"
#include "game/lobby/shop/purchase_weapon_panel.h"
#include "game/online/my_server_data.h"
#include "playtest/bot.h"

namespace game {
namespace {

constexpr int kNoticeText = 297;
constexpr int kHintText = 365;
constexpr float kSettleSeconds = 1;
constexpr int kMinutesAway = 14;
constexpr int kEndlessSeconds = 20;

class Tour {
 public:
  Tour(Driver& driver, Path folder) : driver_(driver), folder_(std::move(folder)) {}

  void Lobby();
  // The screens that no panel of their own shows: a box being opened, the stand-in's pay sheet, the income.
  void Moments();
  void Battle();
  void Take(std::string_view name);
  const std::set<std::string, std::less<>>& taken() const { return taken_; }

 private:
  // Opens the panel by `open`, or else plainly, takes it and closes it.
  void Visit(std::string_view name, const Action& open = {});

  Driver& driver_;
  Path folder_;
  std::set<std::string, std::less<>> taken_;
};

void Tour::Take(std::string_view name) {
  driver_.Run(kSettleSeconds);
  // A name such as ShopPanel_weapons belongs to no panel. Get then finds nothing, the check is
  // skipped, and the name merely labels the picture.
  if (HudCore::Get(name) && !HudCore::IsShown(name)) Fail("{} did not open", name);
  // The suffix keeps the second language from overwriting the first, as in MailPanel_letter_zh.png
  // and MailPanel_letter_en.png.
  const bool english = SettingCore::langetype == SettingCore::kEnglish;
  Driver::Screenshot(folder_ / fmt::format("{}_{}.png", name, english ? "en" : "zh"));
  taken_.emplace(name);
}

void Tour::Visit(std::string_view name, const Action& open) {
  open ? open() : HudCore::Show(name);
  Take(name);
  HudCore::CloseHud(name);
  // Gives the closed panel time to leave the screen, or it could show in the next picture.
  driver_.Run(kSettleSeconds);
}

void Tour::Lobby() {
  TopUIPanel& tabs = TopUIPanel::instance();
  // The shop, weapon and talent tabs are all pictured on ShopPanel. Only the first picture bears
  // the panel's own name, the one that the final check looks for.
  tabs.OnClickShop();
  Take(HudTag::ShopPanel);
  tabs.OnClickWeapon();
  Take("ShopPanel_weapons");
  tabs.OnClickTalent();
  Take("ShopPanel_talents");
  tabs.OnClickOffline();
  Take(HudTag::OfflinePanel);
  tabs.OnClickFight(false);
  Take(HudTag::InitPanel);
  Take(HudTag::TopUIPanel);
  for (const std::string_view name :
       {HudTag::LoadPanel, HudTag::NPanel, HudTag::SetPanel, HudTag::ChangeNamePanel, HudTag::AgeRatingPanel,
        HudTag::InformationPanel, HudTag::PrivacyPanel, HudTag::PrivacyNotifyPanel, HudTag::TaskPanel,
        HudTag::SignInPanel, HudTag::RankPanel, HudTag::MailPanel, HudTag::CdkeyPanel, HudTag::DailyShopMallPanel,
        HudTag::PurchaseVitalityPanel, HudTag::TalentPanel, HudTag::GMPanel, HudTag::WaitPanel,
        HudTag::NoNetworkPanel}) {
    Visit(name);
  }
  // Set before the panel opens, so that it has a text to show.
  MyServerData::TipsText = kLostNetworkTips;
  Visit(HudTag::WebSocketLinkPanel);
  // The loop above took the list of mails; this second opening is for a single letter, and needs a
  // mail at place 0.
  HudCore::Show(HudTag::MailPanel);
  driver_.Tap("MailPanel/MailContent/0");
  Take("MailPanel_letter");
  driver_.Tap("MailPanel/letterClose");
  HudCore::CloseHud(HudTag::MailPanel);

  const OutcomeItemData gold{OutcomeItemType::Gold, 2000};
  Visit(HudTag::NoticePanel, [] { NoticeCore::Show(LocalizeCore::Get(kNoticeText), LocalizeCore::Get(kHintText)); });
  // The reward has to be queued before Visit shows the panel.
  RewardCore::RewardEnQueue(ProductResHelper::GetSprite(gold), std::to_string(gold.value));
  Visit(HudTag::RewardPanel);
  Visit(HudTag::ShowProductItemsPanel, [&] {
    ShowProductItemsPanel::Present({gold, {OutcomeItemType::Dia, 60}, {OutcomeItemType::Weapon, 5}});
  });
  Visit(HudTag::PurchaseWeaponPanel, [] { PurchaseWeaponPanel::Offer(PurchaseWeaponPanel::kGiftPackOffer); });
  Visit(HudTag::TaskPanelShow, [] {
    HudCore::Get<TaskPanelShow>().m_Index.push_back(1);
    HudCore::Get<TaskPanelShow>().TaskShow();
  });
}

void Tour::Moments() {
  // The time must pass before the offline tab opens, so that there is income to collect.
  driver_.SkipTime(std::chrono::minutes(kMinutesAway));
  TopUIPanel::instance().OnClickOffline();
  driver_.Tap("OfflinePanel/btnCollect");
  Take("NoticePanel_offline");
  HudCore::CloseHud(HudTag::NoticePanel);

  TopUIPanel::instance().OnClickShop();
  driver_.Tap("ShopPanel/buyVip");
  Take("SandboxPaySheet");
  driver_.Tap("SandboxPaySheet/cancel");

  // The video box rests after each opening, and the tour opens it in both languages.
  UserData::SetData(store_key::kSClassVideoBoxTime, "0");
  driver_.Tap("ShopPanel/sVideoBox/watch");
  driver_.Await("the box show", [] { return Driver::Shown("ShopPanel/boxShow"); });
  Take("ShopPanel_box");
  // The button comes later than the box show, so it needs a wait of its own. Collecting ends the
  // show before the tab changes.
  driver_.Await("the box's weapon", [] { return Driver::Shown("ShopPanel/collectOne"); });
  driver_.Tap("ShopPanel/collectOne");
  TopUIPanel::instance().OnClickFight(false);
}

void Tour::Battle() {
  driver_.StartLevel(1);
  // Nothing here turns this off again, so it also holds for the endless battle and for the next
  // language.
  Config::isGod = true;
  Bot bot(driver_, driver_.options.seed);
  while (Count(RogueManager::m_RogueIdList) < 2 || !LevelSmoething::IsGamePlay) bot.Play();
  // The stick is held over while these pictures are taken, so that TouchPanel is seen in use.
  driver_.Steer({1, 0});
  for (const std::string_view name : {HudTag::MainPanel, HudTag::TouchPanel, HudTag::HitTextPanel}) Take(name);
  driver_.Steer({0, 0});

  // From here on no level-up may get in the way.
  Config::canSpawnEnemy = false;
  // Spawning stops first, or new enemies could follow the reset.
  EnemyManager::LevelReset(true, true);
  // Plays at least 40 moves, and longer if the game is then halted: when a choice is open after
  // move 40, the bot plays on until the level runs again.
  for (int moves = 0; moves < 40 || !LevelSmoething::IsGamePlay; ++moves) bot.Play();
  driver_.Steer({0, 0});
  ChestCore::Instance().SetChestData();
  for (const std::string_view name :
       {HudTag::MunePanel, HudTag::CloseGameTipsPanel, HudTag::SaveDataPanel, HudTag::UseRoguelikePanel,
        HudTag::RoguelikePanel, HudTag::ChestPanel, HudTag::BattleBeginBuffPanel, HudTag::UpgradePlayerLVAgainPanel,
        HudTag::FinalBattleEffectPanel, HudTag::WeaponTrialPanel, HudTag::ExtraReinforcePanel,
        HudTag::DoubleRogueItemPanel, HudTag::NewPlayerPanel, HudTag::HelpPanel, HudTag::ChooseFiringModePanel,
        HudTag::RevivalPanel}) {
    Visit(name);
  }
  Visit(HudTag::GuidePanel, &GuideCore::StartTextBubbleGuide);
  // Closing the panel is not taken to end the guide, so it is given up here before the next
  // picture. The flag below is reset for the same reason.
  GuideCore::AbandonTextBubbleGuide();
  Visit(HudTag::OperationGuidePanel, [] { GuideCore::SetOpeGuideInfo(1); });
  GuideCore::IsOpeGuideStart = false;
  // The message stands in for a real boss fight. The award it brings must be tapped away before
  // the battle report can come.
  Msger::Broadcast(msg::kBossDie);
  Take("MainPanel_award");
  driver_.Tap("MainPanel/UI_huoqu");
  driver_.Await("the battle report", [] { return Driver::Shown("DeadPanel/btnConfirm"); });
  Take(HudTag::DeadPanel);
  bot.ReturnToLobby();
  // The switch outlives the level, and both the endless battle and the next language's level need
  // enemies.
  Config::canSpawnEnemy = true;

  driver_.StartEndless();
  while (UserData::instance().m_GameTime < kEndlessSeconds || !LevelSmoething::IsGamePlay) bot.Play();
  // The report is opened by hand instead of waiting for the endless battle to end.
  HudCore::Show(HudTag::DeadPanel, HudOpenType::Open);
  driver_.Await("the endless report", [] { return Driver::Shown("DeadPanel/btnConfirm"); });
  Take("DeadPanel_endless");
  bot.ReturnToLobby();
}

}  // namespace

int PhotographPanels(Driver& driver, const Path& folder) {
  driver.Draw();
  driver.EnterLobby();
  const auto& panels = HudManager::Instance().panels();
  for (const int language : {SettingCore::kChinese, SettingCore::kEnglish}) {
    SettingCore::SetLange(language);
    // A new Tour starts with an empty taken_, so a panel pictured only in Chinese still fails the
    // English round.
    Tour tour(driver, folder);
    tour.Lobby();
    tour.Moments();
    tour.Battle();
    for (const auto& panel : panels) {
      if (!tour.taken().contains(panel->name)) Fail("the tour misses {}", panel->name);
    }
  }
  // Counts panels, not pictures: the second language and extras such as DeadPanel_endless add
  // nothing.
  return Count(panels);
}

}  // namespace game
