/*
 * Runs the lobby's main panel. BindElement collects the toggles and buttons and starts the running
 * figures, InitListener connects clicks and messages, and Show brings the state up to date at each
 * opening. A choice of mode goes through SelectMode, called by a toggle or by RefreshLevel, which
 * sets the mode in Config, redraws the panel and saves. OnClickStart then goes by that mode: it
 * starts an endless battle directly, or slides in the level list.
 */
#include "game/lobby/progression/init_panel.h"

#include "engine/ui/widgets.h"
#include "game/data/profile/user_data.h"
#include "game/framework/config.h"
#include "game/framework/game_sound.h"
#include "game/framework/msger.h"
#include "game/framework/time_util.h"
#include "game/framework/ui/hud_core.h"
#include "game/lobby/progression/battle_start.h"
#include "game/lobby/progression/level_list.h"
#include "game/lobby/progression/widget_helpers.h"
#include "game/lobby/services/sign_in_core.h"
#include "game/online/report_core.h"

namespace game {
namespace {

constexpr int kChooseLevelText = 522;
constexpr int kStartText = 587;
constexpr int kRankText = 976;
constexpr float kEnergyNoticeSeconds = 2;

struct ModeLook {
  const char* decoration;
  const char* tint;  // With the badge, none in the normal mode.
  int badge_picture;
  const char* frame;
  const char* background;
};
// Indexed by the mode's number, so the rows must stand in the order of the mode constants.
constexpr std::array<ModeLook, 3> kModeLooks = {{
    {"frightenedMan", nullptr, 0, "img_hp_gqbj_pt.9", "img_hp_bg"},
    {"frightenedMan2", "img_hp_kbti2", 20, "img_hp_gqbj_kn.9", "img_hp_bg_2"},
    {"frightenedMan3", "img_hp_chguanti2", 19, "img_hp_gqbj_dy.9", "img_hp_bg_3"},
}};

// Positions of the children of "btnStart", which must match the layout.
enum StartButtonChild { kChooseLevelLabel, kStartLabel, kPriceLabel, kEnergyIcon };

// The level last played in that mode, or else its first.
std::string ModePicture(int chosen) {
  if (chosen == mode::kEndless) return "img_hp_scene4";
  const char* key = chosen == mode::kNormal ? store_key::kLastNormalLevel : store_key::kLastDifficultLevel;
  // When the table has no level for the stored number, the search below takes the first level of
  // the mode.
  if (const GameLevelData* last = GameLevelDataTable::Find(UserData::GetNumber(key))) return last->initpanelName;
  for (const GameLevelData& level : GameLevelDataTable::list) {
    if (level.Type == chosen) return level.initpanelName;
  }
  return {};
}

// A level counts as new when its condition is met and no time has been recorded for it. UnLock
// holds a level's id and the minutes to be played there: {3, 5} asks for 300 seconds in level 3.
bool HasUnplayedLevel(int type) {
  const auto seconds_played = [](int id) { return UserData::GetNumber(store_key::LevelTime(id)); };
  return std::ranges::any_of(GameLevelDataTable::list, [&](const GameLevelData& level) {
    return level.Type == type && level.UnLock.at(1) * 60 <= seconds_played(Trunc(level.UnLock.at(0))) &&
           seconds_played(level.Id) == 0;
  });
}

// An endless loop made of callbacks: two seconds of running, a jump back to the right while
// hidden, three seconds of pause, then the same again. Both arguments are captured by reference,
// so they must outlive the loop.
void RunAcross(Node& runner, Scope& run) {
  constexpr float kFromX = 1600;
  constexpr float kToX = -2400;
  constexpr float kRunSeconds = 2;
  constexpr float kPauseSeconds = 3;
  // Drops what an earlier call left in this scope, so that two loops never move the same runner.
  run.Cancel();
  runner.SetActive(true);
  Tweens::MoveLocalAxis(runner, 0, kToX, kRunSeconds).Eased(Ease::kLinear).Then(run, [&runner, &run] {
    runner.SetLocalPosition({kFromX, runner.LocalPosition().y, runner.LocalPosition().z});
    runner.SetActive(false);
    Tweens::After(run, kPauseSeconds, [&runner, &run] { RunAcross(runner, run); }).OwnedBy(runner);
  });
}

}  // namespace

InitPanel& InitPanel::instance() { return HudCore::Get<InitPanel>(); }

void InitPanel::BindElement() {
  UserData& profile = UserData::instance();
  profile.m_PanelPosList.emplace_back(Get("All"));
  profile.m_UIWith = Get<UiRect>("All").Width();

  AniRun2();
  AniRun3();
  BindText("txtRank", kRankText);
  BindText(Get("btnStart").Child(kChooseLevelLabel), kChooseLevelText);
  BindText(Get("btnStart").Child(kStartLabel), kStartText);
  // A toggle's place in the group is its mode number, which InitListener hands to SelectMode.
  for (Node* toggle : Get("tglLevelGroup").Children()) tglLevels.emplace_back(toggle->Get<Toggle>());
  for (Node* entry : Get("leftBtns").Children()) btnAds.emplace_back(entry->Child(0).Get<Button>());
}

void InitPanel::InitListener() {
  OnClickWithSound("btnStart", [this] { OnClickStart(); });
  for (int index = 0; index < Count(tglLevels); ++index) {
    tglLevels[index]->on_change.Add(this, [this, index](bool on) {
      // The toggle that goes off may report as well, and only the one that comes on is a choice.
      if (on) SelectMode(index);
    });
  }

  OnClickWithSound("btnSignIn", [] {
    HudCore::Show(HudTag::SignInPanel);
    ReportCore::Instance().SendLobbyFunButtonEvent(FuncBtnName::btnSignIn);
  });
  OnClick("btnTask", [] {
    ReportCore::Instance().SendLobbyFunButtonEvent(FuncBtnName::btnAcheivment);
    HudCore::Show(HudTag::TaskPanel);
  });
  OnClickWithSound("btnRank", [] { HudCore::Show(HudTag::RankPanel); });
  OnClickWithSound("btnMail", [] { HudCore::Show(HudTag::MailPanel); });
  OnClickWithSound("cdkey", [] { HudCore::Show(HudTag::CdkeyPanel); });
  OnClickWithSound("noticeBtn", [] { HudCore::Show(HudTag::NPanel); });
  BindOffers();

  Msger::AddListener(msg::kRefreshSignSymbol, this, &InitPanel::SetSignSymbol);
  Msger::AddListener(msg::kGetHp, this, &InitPanel::ShowEnergyArrived);
  Msger::AddListener(msg::kRecheckInitPanelLeftBtns, this, &InitPanel::CheckLeftBtnStatus);
  Msger::AddListener(msg::kMailGuideShow, this, &InitPanel::MailGuideShow);
}

void InitPanel::Show() {
  HudBase::Show();
  isPlayGame = false;
  GameSound::playkillmod = false;
  // Must be set before RefreshLevel, whose choice of the saved mode would otherwise sound like a
  // tap.
  isShowPanel = true;
  SetSignSymbol();
  if (Config::isShowGM) HudCore::Show(HudTag::GMPanel);
  if (!SignInCore::IsTodaySignIn() && Config::canShowSignInPanel) HudCore::Show(HudTag::SignInPanel);
  RefreshLevel();
  RefreshLeftButton();
  // Show can come twice without a Close between, and the earlier loop must not go on beside the
  // new one.
  refreshAdChest.Stop();
  refreshAdChest = TimeUtil::StartALoopRoutine(
      this, [this] { RefreshAdChest(); }, nullptr, 0, 1);
  CheckLeftBtnStatus();
}

void InitPanel::Close() {
  HudBase::Close();
  refreshAdChest.Stop();
  isPlayGame = true;
}

// Each runner has a scope of its own, so restarting one leaves the other alone.
void InitPanel::AniRun2() { RunAcross(Get("frightenedMan2").Child(0), difficult_run_); }

void InitPanel::AniRun3() { RunAcross(Get("frightenedMan3").Child(0), endless_run_); }

void InitPanel::RefreshLevel() {
  // A stored number out of range is brought to the nearest mode, since it serves as an index into
  // the toggles and the looks.
  const int saved = std::clamp(UserData::GetNumber(store_key::kLastMode), mode::kNormal, mode::kEndless);
  // A toggle that is on already tells nobody, yet a battle may have changed the mode's picture.
  Toggle& toggle = *At(tglLevels, saved);
  if (toggle.IsOn()) {
    SelectMode(saved);
  } else {
    // The change handler bound in InitListener calls SelectMode from here.
    toggle.SetOn(true);
  }
  Get("NewLevel1").SetActive(HasUnplayedLevel(mode::kNormal));
  Get("NewLevel2").SetActive(HasUnplayedLevel(mode::kDifficult));
}

void InitPanel::SelectMode(int chosen) {
  // Reads the flag and clears it in one step: the first choice after Show is silent, and later
  // ones click.
  if (!std::exchange(isShowPanel, false)) GameSound::SystemButton();
  // Comes before InitMode, because the price shown there is that of the chosen mode.
  Config::curGameDiffiLevel = chosen;
  InitMode(chosen == mode::kEndless);
  ShowModeLook(chosen);
  UserData::SetNumber(store_key::kLastMode, chosen);
  UserData::instance().SaveData();
}

void InitPanel::ShowModeLook(int chosen) {
  const ModeLook& look = At(kModeLooks, chosen);
  // Compares addresses, so exactly the chosen row's decoration is active.
  for (const ModeLook& other : kModeLooks) Get(other.decoration).SetActive(&other == &look);
  BindText("txtDiffiLevel", ModeTitleText(chosen));
  Get("Colormask").SetActive(look.tint != nullptr);
  Get("LevelTpye2").SetActive(look.tint != nullptr);
  // Without a tint both images are hidden, and the row's badge number is not used.
  if (look.tint) {
    ShowSprite(Get<Image>("Colormask"), look.tint);
    ShowSprite(Get<Image>("LevelTpye2"), LocalizeCore::GetPictureName(look.badge_picture));
  }
  ShowSprite(Get<Image>("imgLevelBg"), look.frame);
  ShowSprite(Get<Image>("imgLevelIcon"), ModePicture(chosen));
  ShowSprite(Get<Image>("bg"), look.background);
}

// `isPassMode` is true for endless only. That mode starts straight from this button, so it shows
// the start label with the price and the energy icon; the others show the label for choosing a
// level.
void InitPanel::InitMode(bool isPassMode) {
  const Node& button = Get("btnStart");
  button.Child(kPriceLabel).Get<Text>().SetText(BattleStart::PriceText());
  button.Child(kChooseLevelLabel).SetActive(!isPassMode);
  for (const int child : {kStartLabel, kPriceLabel, kEnergyIcon}) button.Child(child).SetActive(isPassMode);
}

void InitPanel::OnClickStart() {
  if (Config::IsEndless()) {
    BattleStart::Endless();
    return;
  }
  // The level list takes over the background of the current mode before it slides in.
  Get<Image>("LevelContent").SetSprite(Get<Image>("bg").GetSprite());
  Get<InitPanelLevelContent>("LevelContent").SlideIn();
}

void InitPanel::SetSignSymbol() { Get("btnSignIn").Child(0).SetActive(!SignInCore::IsTodaySignIn()); }

void InitPanel::MailGuideShow() {
  const auto& mails = UserData::instance().m_MessageServerMailList;
  // With no mails all_of is true, so the mark stays hidden.
  Get("btnMailTips").SetActive(!std::ranges::all_of(mails, &MessageServerMail::IsRead));
}

void InitPanel::ShowEnergyArrived() {
  // Calls off the hiding that an earlier notice has planned. With arrivals at 0 and 1.5 seconds
  // the notice starts to close at 3.5, not at 2.
  energy_notice_.Cancel();
  Popup::In(Get("GetPanelOne"));
  Tweens::After(energy_notice_, kEnergyNoticeSeconds, [this] { Popup::Hide(Get("GetPanelOne")); });
}

}  // namespace game
