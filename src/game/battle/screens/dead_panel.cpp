/*
 * Settles a finished battle and leads back to the lobby. Show saves, uploads, pays and grants
 * straight away, then starts a presentation that only displays the outcome: the title, two
 * counters, the rewards one after another and at last the buttons. The steps are chained through
 * presentation_, so Close can stop them at any point without touching what was paid.
 * outcomeItemDatas carries the rewards from SetOutComeItemInfo to ShowReward. Both ways out share
 * ReturnToLobby, which clears the battle before it opens the lobby.
 */
#include "game/battle/screens/dead_panel.h"

#include <ranges>

#include "engine/scene/animator.h"
#include "engine/ui/widgets.h"
#include "game/battle/enemies/enemy_death_data.h"
#include "game/battle/enemies/enemy_manager.h"
#include "game/battle/enemies/enemy_obj.h"
#include "game/battle/enemies/wave_bosses.h"
#include "game/battle/enemies/wave_schedule.h"
#include "game/battle/player/player_ctrl.h"
#include "game/battle/player/player_data.h"
#include "game/battle/roguelike/cards/rogue_manager.h"
#include "game/battle/roguelike/chest_core.h"
#include "game/battle/roguelike/level_scene.h"
#include "game/battle/roguelike/level_state.h"
#include "game/battle/roguelike/summons/aurora_hulk_manager.h"
#include "game/battle/screens/guide_core.h"
#include "game/data/profile/load_data_control.h"
#include "game/data/profile/user_data.h"
#include "game/data/tables/enemy_tables.h"
#include "game/data/tables/item_tables.h"
#include "game/framework/config.h"
#include "game/framework/frame_base.h"
#include "game/framework/game_sound.h"
#include "game/framework/msger.h"
#include "game/framework/pool_manager.h"
#include "game/framework/sound_core.h"
#include "game/framework/time_util.h"
#include "game/framework/ui/hud_core.h"
#include "game/lobby/progression/init_panel.h"
#include "game/lobby/progression/top_ui_panel.h"
#include "game/lobby/services/achievement_manager.h"
#include "game/lobby/shop/popup_manager.h"
#include "game/online/my_server_data.h"
#include "game/online/pellori_sdk_it.h"
#include "game/online/report_core.h"

namespace game {
namespace {

// One cell of the rewards.
class OutcomeItem {
 public:
  // Relies on the cell's layout: its first child holds the icon first and the value second. The
  // tween from Init works on the icon's node, not on this object, so ShowReward can use a
  // temporary.
  explicit OutcomeItem(const Node& cell)
      : itemIcon(cell.Child(0).Child(0).Get<Image>()), itemValue(cell.Child(0).Child(1).Get<Text>()) {}

  // Gives the tween that turns the icon face up.
  Tween Init(const OutcomeItemData& reward) const {
    itemValue.SetText(fmt::format("x{}", reward.value));
    itemIcon.SetSprite(ProductResHelper::GetSprite(reward));
    // At 90 degrees around the vertical axis the icon is edge-on and can't be seen; the tween
    // turns it back to no rotation in half a second.
    itemIcon.node().SetLocalEuler({0, 90, 0});
    return Tweens::RotateLocal(itemIcon.node(), Quat(), 0.5f);
  }

 private:
  Image& itemIcon;
  Text& itemValue;
};

// Weapon ids start at 1 and the list at 0, so weapon 3 is list[2].
const Weapon& EquippedWeapon() { return At(WeaponTable::list, UserData::instance().PlayerWeapon.EquippedId() - 1); }

// The experience sent is this battle's kill count, while the level and quality are those of the
// owned weapon. Show skips this for a trial weapon.
void UploadWeaponExp() {
  const Weapon& weapon = EquippedWeapon();
  const WeaponInfo& owned = UserData::instance().PlayerWeapon.Info(weapon.Id);
  MyServerData::instance().SetWeaponExp({.typeId = ParseHex(weapon.WeaponUID),
                                         .level = owned.Level,
                                         .quality = owned.Grade,
                                         .exp = PlayerCtrl::killenemy},
                                        {}, weapon);
}

// Sends the duration with the picked cards and their levels, then stores the same duration as the
// local best, which the next endless run is measured against.
void UploadBestRun(int seconds) {
  ServerRankModel run{SDKData::UserId, ServerUserData::UserName, ParseHex(EquippedWeapon().WeaponUID), seconds};
  for (const int id : RogueManager::m_RogueIdList) run.cards.push_back({id, RogueManager::PickedLevel(id)});
  MyServerData::instance().SetRankData(run);
  UserData::instance().SetBestResult(seconds);
}

int DiamondsForWaves() {
  int diamonds = 0;
  if (Config::IsEndless()) {
    // At level 3 the entries 0 to 2 pay. The minimum stops at the end of the list when the level
    // runs past it.
    for (int i = 0; i < std::min(LevelSmoething::GetLevel(), Count(PlayerCtrl::m_PassLevel)); ++i) {
      diamonds += PlayerCtrl::m_PassLevel[i]->RCoinsBasic;
    }
    return diamonds;
  }
  for (const Basic1* wave : SetEnemyData::m_BasiclList) {
    // A wave pays only once the battle has outlasted the second value of its TimePeriod: with 60
    // there, 60 seconds earn nothing and 61 earn the wave's diamonds.
    if (At(wave->TimePeriod, 1) < UserData::instance().m_GameTime) diamonds += wave->RCoinsBasic;
  }
  return diamonds;
}

// Whether this battle lasted long enough to open a level of that mode. The first level is never a candidate.
bool Unlocks(int level_mode) {
  constexpr int kMinute = 60;
  const UserData& user = UserData::instance();
  // Dropping the first row of an empty table leaves nothing to search.
  const auto candidates = GameLevelDataTable::list | std::views::drop(1);
  // Looks for the first level of the wanted mode that names the current level as its condition.
  const auto next = std::ranges::find_if(candidates, [&](const GameLevelData& level) {
    return At(level.UnLock, 0) == user.CurrentLevel().Id && level.Type == level_mode;
  });
  // The second value of UnLock is in minutes: 5 asks for 300 seconds, and exactly 300 is enough.
  // If no level depends on this one, the answer is false.
  return next != candidates.end() && At(next->UnLock, 1) * kMinute <= user.m_GameTime;
}

void SetLevelTime() {
  const int id = UserData::instance().CurrentLevel().Id;
  const GameLevelServerData& progress = UserData::instance().m_GameLevelServerData;
  // Progress is sent only while the stored level is below this one, so replaying a level that
  // already counted sends nothing. The normal mode uses the first argument, the difficult mode the
  // second.
  if (Unlocks(mode::kNormal) && progress.GameLevel1 < id) MyServerData::instance().SetGameLevelData(1, 0);
  if (Unlocks(mode::kDifficult) && progress.GameLevel2 < id) MyServerData::instance().SetGameLevelData(0, 1);
}

}  // namespace

void DeadPanel::InitListener() {
  OnClickWithSound("btnConfirm", ClickConfirm);
  OnClick("btnGetVip", OnClickGetVip);
}

void DeadPanel::Show() {
  HudBase::Show();
  // The confirm button stays hidden until ShowReward has shown the last reward.
  ShowBtnConfirm(false);
  Get("levelInfoContent").SetActive(false);
  for (Node* cell : Get("rewardContent").Children()) cell->SetActive(false);
  Get("btnGetVip").SetActive(!ServerUserData::HasVip());
  Get("txtVipExist").SetActive(ServerUserData::HasVip());

  LevelSmoething::IsGameEnd = true;
  // Cancels a waiting tutorial step, which could otherwise still create enemies behind the
  // settlement.
  GuideCore::AbandonTextBubbleGuide();
  ChestCore::Instance().StopRewardChest();
  LevelSmoething::SetGamePlay(false);
  SoundCore::PlayMusic(SoundEnum::system_settle_bgm);

  if (!PlayerData::IsTryWeapon) UploadWeaponExp();
  EnemyDeathData::SaveData();
  AcheivementManager::SaveData();
  // Must come before SetTextInfo, which caps m_GameTime. After the cap, a wave whose second
  // TimePeriod value equals the level's length could no longer pay.
  PayCurrencies();
  Config::canShowSignInPanel = true;
  SetTextInfo();
  // Reads the amounts that PayCurrencies left in GameData, and fills the list before ShowTitle
  // starts the chain that walks through it.
  SetOutComeItemInfo();
  ShowTitle();
  UserData::instance().RefreshUseWeaponId();
}

void DeadPanel::Close() {
  HudBase::Close();
  presentation_.Cancel();
  // The list is only ever appended to, so without this the next settlement would show these
  // rewards again.
  outcomeItemDatas.clear();
}

void DeadPanel::PayCurrencies() {
  const ChestCore& chests = ChestCore::Instance();
  // A kill is worth one gold. With 300 kills and 200 gold from chests a VIP gets (300 + 200) * 2 =
  // 1000; diamonds are not doubled.
  const int gold = (PlayerCtrl::killenemy + chests.chestGoldNum) * (ServerUserData::HasVip() ? 2 : 1);
  const int diamonds = DiamondsForWaves() + chests.chestDiaNum;
  // The sum is made in 64 bits, so it can't overflow before Saturate brings it back into range.
  UserData::SetGold(Saturate(int64_t{UserData::Gold()} + gold));
  UserData::SetDiamond(Saturate(int64_t{UserData::Diamond()} + diamonds));
  GameData::goldNum = gold;
  GameData::diaNum = diamonds;

  ReportCore& reports = ReportCore::Instance();
  reports.SendGameLevelEndEvent();
  reports.SendGetResEvent(res_type::kCoin, gold, GetResMethod::gameLevelEnd);
  reports.SendGetResEvent(res_type::kGem, diamonds, GetResMethod::gameLevelEnd);
}

void DeadPanel::SetOutComeItemInfo() {
  if (GameData::goldNum > 0) outcomeItemDatas.push_back({OutcomeItemType::Gold, GameData::goldNum});
  if (GameData::diaNum > 0) outcomeItemDatas.push_back({OutcomeItemType::Dia, GameData::diaNum});
  const auto& counts = ChestCore::Instance().m_MaterialNums;
  // The tier indexes both the counts and the materials table, so the two must keep the same order.
  // Gold and diamonds are only listed above, as they are already paid, but materials are granted
  // here.
  for (int tier = 0; tier < Count(counts); ++tier) {
    if (counts[tier] == 0) continue;
    const std::string& id = At(MaterialsTable::list, tier).UID;
    outcomeItemDatas.push_back({ProductResHelper::GetItemType(id), counts[tier]});
    LoadDataControl::resSource = GetResMethod::gameLevelEnd;
    UserData::AddObj(id, counts[tier]);
  }
}

void DeadPanel::SetTextInfo() const {
  UserData& user = UserData::instance();
  // A level of 900 seconds that ran for 905 counts as 900. The capped value is written back, so
  // SetLevelTime later judges the unlocks by it. Endless runs have no cap.
  if (!Config::IsEndless()) user.m_GameTime = std::min(user.m_GameTime, Trunc(user.CurrentLevel().IniData));
  const int best = user.m_MyRankData.duration;
  Get<Text>("txtTime").SetText(TimeUtil::ConvertToMSNoUnit(static_cast<float>(user.m_GameTime)));
  Get<Text>("txtBestTime").SetText(TimeUtil::ConvertToMSNoUnit(static_cast<float>(std::max(user.m_GameTime, best))));
  Get("txtLevelName").SetActive(!Config::IsEndless());
  if (!Config::IsEndless()) {
    BindText("txtLevelName", user.CurrentLevel().LanguageID1);
  } else if (best < user.m_GameTime) {
    // Only an endless run that is longer than the old best is uploaded; an equal time is not. The
    // labels above use the old best, read before this call replaces it.
    UploadBestRun(user.m_GameTime);
  }
}

void DeadPanel::ShowTitle() {
  Image& title = Get<Image>("titleAnim");
  title.node().SetActive(true);
  title.node().Get<Animator>().Play("01");
  title.SetColor(Color().WithAlpha(0));
  Tweens::Tint(title, Color(), 0.5f).Then(presentation_, [this] { ShowLevelInfoContent(); });
}

void DeadPanel::ShowLevelInfoContent() {
  Get("levelInfoContent").SetActive(true);
  TextAni("txtKillNum", PlayerCtrl::killenemy);
  // Both counters start together, but only this one leads on to the rewards. The level is shown
  // one higher than stored: a PlayerLevel of 4 reads 5.
  TextAni("txtPlayerLv", PlayerData::PlayerLevel + 1).Then(presentation_, [this] { ShowReward(0); });
}

Tween DeadPanel::TextAni(std::string_view element, int to) const {
  Text& text = Get<Text>(element);
  text.SetText("0");
  // Shows the whole part of the target times t: for 120, t = 0.5 gives 60 and t = 1 gives 120. The
  // callback keeps a reference to the label, so the label must outlive the tween.
  return Tweens::Fraction(
      presentation_, 1, [&text, to](float t) { text.SetText(std::to_string(FloorToInt(static_cast<float>(to) * t))); });
}

void DeadPanel::ShowReward(int index) {
  // Ends the chain. With no rewards at all this happens on the first call and the buttons appear
  // at once. Otherwise each finished tween calls the next index, so rewardContent needs a cell per
  // reward.
  if (index == Count(outcomeItemDatas)) return ShowBtnConfirm(true);
  Node& cell = Get("rewardContent").Child(index);
  cell.SetActive(true);
  OutcomeItem(cell).Init(At(outcomeItemDatas, index)).Then(presentation_, [this, index] { ShowReward(index + 1); });
}

void DeadPanel::ShowBtnConfirm(bool shown) const {
  Get("vipContent").SetActive(shown);
  Get("btnConfirm").SetActive(shown);
  Get("btnAcc").SetActive(!shown);
}

void DeadPanel::ClickConfirm() { ReturnToLobby(PopupManager::PopUpPurchaseWeaponPanel); }

void DeadPanel::OnClickGetVip() {
  ReturnToLobby([] { Msger::Broadcast(msg::kToShopPanel); });
}

// The order matters: the battle is reset first, the lobby is put on screen, the battle scene is
// destroyed, and only then does on_arrival run, so its popup or page change meets the lobby and
// not the battle.
void DeadPanel::ReturnToLobby(const Action& on_arrival) {
  ResetGame();
  Config::topUIType = page::kMainMenu;
  HudCore::Show(HudTag::TopUIPanel, HudOpenType::Open);
  HudCore::CloseHud(HudTag::MainPanel);
  HudCore::Get<TopUIPanel>().OnClickFight(false);
  HudCore::Get<InitPanel>().AniRun2();
  HudCore::Get<InitPanel>().AniRun3();
  PoolManager::BattleSceneDestroy();
  on_arrival();
  PelloriSdkIt::instance().SetCanChangeAccount(true);
}

void DeadPanel::ResetGame() {
  GameSound::SystemButton();
  EnemyManager::startgame = EnemyManager::startgame2 = false;
  RogueManager::m_AtkDic.clear();
  // Loops over copies of the lists, so an Exit that takes the enemy out of its list can't upset
  // the iteration.
  for (EnemyObj* enemy : std::vector(EnemyManager::enemieslist)) enemy->Exit();
  for (EnemyObj* boss : std::vector(BossEnemyCore::bosslist)) boss->Exit();
  // Has to run while the current level and m_GameTime still describe this battle, so it stands
  // before the resets below.
  if (!Config::IsEndless()) SetLevelTime();
  PlayerCtrl::ReSetPlayer();
  FrameBase::ReSetUpdate();
  LevelSmoething::SetLevel(0);
  LevelScene::QuitGame();
  AuroraHulkManager::Instance().ClearAuroraHulk();
}

}  // namespace game
