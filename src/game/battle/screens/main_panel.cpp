/*
 * Sets up the battle display, runs a level's clock bar and carries a won level to its award.
 * Messages registered in InitListener drive the refreshes, and BindElement must have stored the
 * bar's start position before the bar is reset or moved. When the level's seconds run out,
 * RefreshLevelTimeProgress calls EndLevel, whose kBossDie message brings ShowAward.
 * LevelSmoething::time_is_up is shared by these steps and keeps a level from ending twice.
 */
#include "game/battle/screens/main_panel.h"

#include "engine/scene/animator.h"
#include "engine/ui/widgets.h"
#include "game/battle/enemies/enemy_manager.h"
#include "game/battle/enemies/enemy_obj.h"
#include "game/battle/enemies/wave_bosses.h"
#include "game/battle/player/player_controller.h"
#include "game/battle/player/player_ctrl.h"
#include "game/battle/roguelike/cards/rogue_manager.h"
#include "game/battle/roguelike/level_state.h"
#include "game/battle/screens/battle_offer.h"
#include "game/battle/screens/guide_core.h"
#include "game/battle/screens/try_weapon_panel.h"
#include "game/data/profile/user_data.h"
#include "game/data/tables/card_table.h"
#include "game/framework/config.h"
#include "game/framework/game_sound.h"
#include "game/framework/msger.h"
#include "game/framework/sound_core.h"
#include "game/framework/time_util.h"
#include "game/framework/ui/hud_core.h"
#include "game/lobby/services/task_panel_show.h"
#include "game/online/report_core.h"

namespace game {
namespace {

constexpr int kRageExplanation = 16;
constexpr double kProgressWidth = 1340;
constexpr float kWarningSeconds = 3;

}  // namespace

void MainPanel::BindElement() {
  // Read before a slide has moved the fill, since later positions are measured from this one.
  m_ProgressUpPos = Get("levelTimeProgressFill").LocalPosition();
  BindText("powertext", kRageExplanation);
  BindWarning();
  OnClickWithSound("UI_huoqu", [this] { OnClickBossAward(); });
}

void MainPanel::BindWarning() {
  Node& warning = Get("warnmsg");
  Tweens::Fade(warning.Get<Image>(), 0.5f, 1).Eased(Ease::kLinear).Looped(Tween::kEndless, Loop::kYoyo);
  // Built once, paused and kept when done, so that BossComing can restart it for each warning.
  seqwarn = Sequence(warning)
                .Call([this, &warning] {
                  warning.SetActive(true);
                  warning.Get<Animator>().Play("animation");
                  Get<Animator>("warnleft").Play("zuo");
                  Get<Animator>("warnright").Play("you");
                })
                .Wait(kWarningSeconds)
                .Call([&warning] { warning.SetActive(false); })
                .KeptWhenDone()
                .Pause();
}

void MainPanel::InitListener() {
  Msger::AddListener(msg::kRefreshpinfo, this, &MainPanel::Refreshpinfo);
  Msger::AddListener(msg::kInitKillAndExp, this, &MainPanel::RefreshExp);
  Msger::AddListener(msg::kGameRefreshTime, this, &MainPanel::RefreshLevelTimeProgress);
  Msger::AddListener(msg::kBossDie, this, &MainPanel::ShowAward);
  Msger::AddListener(msg::kBossComing, this, &MainPanel::BossComing);
  Msger::AddListener(msg::kPlayerBossHpRefresh, this, &MainPanel::PlayerHpRefresh);
  Msger::AddListener(msg::kRefreshSkill, this, &MainPanel::RefreshSkill);
  Msger::AddListener(msg::kFireSkiil, this, &MainPanel::FireSkiil);
  Msger::AddListener(msg::kHurtPalyer, this, [this] { Get<Animator>("hurtfx").Play("fire"); });
  Msger::AddListener(msg::kCheckAmmo, this, &MainPanel::CheckAmmo);
  Msger::AddListener(msg::kRefreshPlayerUIPos, this, &MainPanel::RefreshPlayerUIPos);
  Msger::AddListener(msg::kRefreshChestIndicator, this, &MainPanel::UpdateChestIndicators);
  Msger::AddListener(msg::kShowGuideAim, this, &MainPanel::ShowGuideAim);
  OnClickWithSound("settingbtn", ShowMunePanel);
  OnClick("maskpower", [this] { CloseMaskPower(); });
  BindDeveloperControls();
}

void MainPanel::BindDeveloperControls() {
  for (Node* control : {Get("TimeTestButton").Parent(), &Get("InputField2"), &Get("UpLevel")}) {
    control->SetActive(Config::isShowGM);
  }
  // Gives no value when the field holds no whole number: the clock then stays as it is, and the
  // card lookup falls back to id 0.
  const auto typed = [this](std::string_view field) { return TryParseInt(Get<Text>(field).GetText()); };
  OnClick("TimeTestButton", [typed] {
    if (const auto seconds = typed("TimeText")) UserData::instance().m_GameTime = *seconds;
  });
  OnClick("UpLevel", playcontarl::GrantLevel);
  OnClick("RogueIdButton", [typed] {
    if (const RougueLike* card = RougueLikeTable::Find(typed("RogueText").value_or(0))) RogueManager::Pick(*card);
  });
}

void MainPanel::Show() {
  HudBase::Show();
  // A boss that is already there when the panel is shown gets its warning here, without a new
  // kBossComing message.
  if (BossEnemyCore::bcount > 0) BossComing(true);
  Get<Animator>("powerinfo").Play("0");
  Get("powerfx").SetActive(false);
  Get("img_GuideAim").SetActive(false);
  ResetSkills();
}

void MainPanel::OnShow() {
  // Until this is cleared, RefreshLevelTimeProgress can't end the new level.
  LevelSmoething::time_is_up = false;
  Get("PlayerBossHpDown").SetActive(false);
  InitLevelProgress();
  if (!Config::IsEndless() && !GuideCore::IsOpeGuideStart) MakeOpeningOffer();
  Refreshpinfo();
}

void MainPanel::Close() {
  HideChestIndicators();
  HudBase::Close();
}

void MainPanel::InitLevelProgress() {
  Get("levelTimeProgress").SetActive(!Config::IsEndless());
  Get("Type2Time").SetActive(Config::IsEndless());
  if (Config::IsEndless()) return RefreshLevelTimeProgress();
  // A slide still running would pull the fill away from its start position again.
  progress_slide_.Kill();
  Get("levelTimeProgressFill").SetLocalPosition(m_ProgressUpPos);
  Get<Text>("levelTimetxtLevelValue").SetText("0.0");
  Get<Text>("levelTimeProgressValue").SetText("0%");
  // Distance per second: in a level of 670 seconds the fill moves 1340 / 670 = 2 units a second,
  // so after 100 seconds it stands 200 to the left of its start.
  m_ProgressMoveX = static_cast<float>(kProgressWidth / UserData::instance().CurrentLevel().IniData);
}

void MainPanel::MakeOpeningOffer() {
  std::vector<const Weapon*> candidates;
  for (const Weapon& weapon : WeaponTable::list) {
    if (weapon.Quality == grade::kSsr && !UserData::instance().PlayerWeapon.Owns(weapon.Id)) {
      candidates.push_back(&weapon);
    }
  }
  // A player who owns every SSR weapon in the table gets the bonus panel instead. The pause below
  // belongs to the weapon offer alone.
  if (candidates.empty()) return HudCore::Show(HudTag::BattleBeginBuffPanel);
  Get<TryWeaponPanel>("TryPanel").Init(*Random::Pick(candidates));
  ReportOffers({AdPos::adWeaponTrial});
  LevelSmoething::SetGamePlay(false);
}

// MunePanel::OnClickRestart asks this after it has closed, so that the battle doesn't run beneath
// an offer.
bool MainPanel::OfferIsOpen() const {
  return Get("TryPanel").Active() || HudCore::IsShown(HudTag::BattleBeginBuffPanel);
}

void MainPanel::RefreshLevelTimeProgress() {
  constexpr int kMinute = 60;
  const int seconds = UserData::instance().m_GameTime;
  if (Config::IsEndless()) {
    return Get<Text>("Type2Time").SetText(TimeUtil::ConvertToMSNoUnit(static_cast<float>(seconds)));
  }
  Get<Text>("levelTimetxtLevelValue").SetText(fmt::format("{}:{}", seconds / kMinute, seconds % kMinute));
  // Compared with <= because the clock can jump past the exact second, as it does when a developer
  // types a time.
  if (UserData::instance().CurrentLevel().IniData <= seconds && !LevelSmoething::time_is_up) EndLevel();
  const float x = m_ProgressUpPos.x - m_ProgressMoveX * static_cast<float>(seconds);
  progress_slide_ = Tweens::MoveLocalAxis(Get("levelTimeProgressFill"), 0, x, 1).Eased(Ease::kLinear);
}

void MainPanel::EndLevel() {
  // Set before anything else, so that a refresh during the sweep can't end the level again. It
  // also holds back the rage explanation in Refershpower.
  LevelSmoething::time_is_up = true;
  EnemyManager::startgame2 = false;
  // The loop runs over a copy, so a kill may change enemieslist without disturbing it. An entry
  // whose enemy has gone by its turn is skipped, and bosses are left alone.
  const std::vector<Take<EnemyObj>> swept(EnemyManager::enemieslist.begin(), EnemyManager::enemieslist.end());
  for (const Take<EnemyObj>& enemy : swept) {
    if (enemy && !enemy->isboss) enemy->Hurt(kInstantKillDamage, false, false, true, damage_tag::kDead);
  }
  TaskPanelShow::PassLevel();
  Msger::Broadcast(msg::kBossDie);
}

void MainPanel::ShowAward() {
  SoundCore::StopMusic();
  SoundCore::Play(SoundEnum::voice_gamesuccess);
  GameData::result = 1;
  LevelSmoething::SetGamePlay(false);
  Get("zuanshi_jinbi").SetActive(false);
  Get("awardPanel").SetActive(true);
  Get<Animator>("awardPanel").Play("fxui_complete");
}

void MainPanel::OnClickBossAward() {
  Get("awardPanel").SetActive(false);
  HudCore::Show(HudTag::DeadPanel);
}

void MainPanel::BossComing(bool coming) {
  // A second boss during the three seconds doesn't start the warning over, and a message with
  // false does nothing.
  if (coming && !seqwarn.Playing()) seqwarn.Restart();
}

void MainPanel::ShowMunePanel() {
  if (!PlayerCtrl::m_PlayerDie && PlayerCtrl::m_ClickStop) HudCore::Show(HudTag::MunePanel);
}

}  // namespace game
