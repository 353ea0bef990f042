/*
 * Draws the hero's life, ammunition, rage and experience, a boss's life, the skill buttons and the
 * arrows to chests. Refreshpinfo is the common refresh: it redraws level and life, then calls
 * RefreshAmmo and Refershpower. A reload takes over the ammo gauge through isReloadAmmo, from
 * CheckAmmo until CountReloadDown ends with another Refreshpinfo.
 */
#include "engine/platform/screen.h"
#include "engine/scene/animator.h"
#include "engine/ui/widgets.h"
#include "game/battle/player/player_ctrl.h"
#include "game/battle/player/player_data.h"
#include "game/battle/roguelike/chest_core.h"
#include "game/battle/roguelike/item_obj.h"
#include "game/battle/roguelike/level_state.h"
#include "game/battle/roguelike/skill_core.h"
#include "game/battle/screens/main_panel.h"
#include "game/battle/screens/skill_power.h"
#include "game/data/profile/user_data.h"
#include "game/framework/time_util.h"
#include "game/framework/utils.h"

namespace game {
namespace {

constexpr float gridHpValue = 50;
constexpr float kLabelRise = 120;

float Share(int part, int whole) { return static_cast<float>(part) / static_cast<float>(whole); }

}  // namespace

void MainPanel::Refreshpinfo() {
  Get<Text>("txtLv").SetText(fmt::format("LV:{}", PlayerData::PlayerLevel + 1));
  Get<Image>("imgPlayerHpFill").SetFillAmount(PlayerData::PlayerHpValue);
  // Cut, not rounded, so a share of 0.996 gives 99% and not 100%.
  const int percent = PlayerData::CurrentHp <= 0 ? 0 : Trunc(PlayerData::PlayerHpValue * 100);
  Get<Text>("txtPlayerHpValue").SetText(fmt::format("{}%", percent));
  // One division stands for 50 life, so more life makes them narrower: a maximum of 200 gives 25,
  // and 300 gives 16 after rounding down.
  Get<Image>("imgPlayerHpSplit")
      .SetPerSplitWidth(FloorToInt(gridHpValue / static_cast<float>(PlayerData::MaxHp) * 100));
  RefreshAmmo();
  Refershpower();
}

void MainPanel::RefreshAmmo() {
  const int rounds = PlayerData::CurrentAmmoCount;
  const bool endless = rounds == -1 || PlayerData::IsInfiniteAmmo;
  Get("txtBulletValueImage").SetActive(endless && !isReloadAmmo);
  // Comes before the early return, so rounds above zero hide the reload notice even while the
  // countdown runs.
  if (rounds > 0) Get("imgCheckAmmo").SetActive(false);
  if (isReloadAmmo) return;
  Get<Image>("imgBulletFill").SetFillAmount(endless ? 1 : Share(rounds, PlayerData::AllAmmoCount));
  Get<Text>("txtBulletValue").SetText(endless ? "" : fmt::format("{}/{}", rounds, PlayerData::AllAmmoCount));
}

void MainPanel::Refershpower() {
  PlayerData::SetAngrySlider();
  const float gauge = PlayerData::AngrySlider;
  Get<Image>("powerbg1").SetFillAmount(gauge);
  Node& effect = Get("powerfx");
  // While rage goes on, a further refresh stops here, so the animation isn't restarted and the
  // explanation isn't opened again.
  if (PlayerCtrl::inAngry && effect.Active()) return;
  Get<Animator>("powerinfo").Play(PlayerCtrl::inAngry ? "3" : gauge > 0.66f ? "2" : gauge > 0.33f ? "1" : "0");
  effect.SetActive(PlayerCtrl::inAngry);
  // The explanation is due until CloseMaskPower has stored a 1. Once time is up it stays away,
  // since closing it would set the battle going again.
  if (PlayerCtrl::inAngry && LocalStore::GetInt(store_key::kRageExplained) <= 0 && !LevelSmoething::time_is_up) {
    Get("maskpower").SetActive(true);
    LevelSmoething::SetGamePlay(false);
  }
}

void MainPanel::CloseMaskPower() {
  Get("maskpower").SetActive(false);
  LocalStore::SetInt(store_key::kRageExplained, 1);
  LevelSmoething::SetGamePlay(true);
}

void MainPanel::RefreshExp() {
  Get<Image>("expvalue").SetFillAmount(Share(PlayerData::PlayerExp, PlayerData::PlayerExpMax));
  Get<Text>("exptext").SetText(fmt::format("{}/{}", PlayerData::PlayerExp, PlayerData::PlayerExpMax));
}

void MainPanel::CheckAmmo() {
  isReloadAmmo = true;
  Get("imgCheckAmmo").SetActive(true);
  Get<Image>("imgBulletFill").SetFillAmount(1);
  Get<Text>("txtBulletValue").SetText(FormatShortest(PlayerData::CurrentReload) + "s");
  // A new reload replaces one still counting, or both would write to the gauge.
  reload_countdown_.Stop();
  reload_countdown_ = TimeUtil::StartARoutine(this, CountReloadDown());
}

Routine MainPanel::CountReloadDown() {
  float left = PlayerData::CurrentReload;
  while (left > 0) {
    // The clamp keeps a long frame from giving a negative fill. With a reload of 2 seconds and 0.5
    // left, the bar stands at 0.25 and the text reads 0.50s. A reload time of zero skips the loop,
    // and with it the division.
    left = std::max(left - Clock::Delta(), 0.0f);
    Get<Image>("imgBulletFill").SetFillAmount(left / PlayerData::CurrentReload);
    Get<Text>("txtBulletValue").SetText(FormatFixed(RoundTo(left, 2), 2) + "s");
    co_await EndOfFrame();
  }
  // Cleared first, or RefreshAmmo would return before it draws the new count.
  isReloadAmmo = false;
  Refreshpinfo();
}

// Each level start and restart has built the skills anew, or charged them as a saved battle left them.
void MainPanel::ResetSkills() {
  for (SkillPower* button : Get("skills").FindAllBelow<SkillPower>()) button->ResetCd();
  RefreshSkill();
}

void MainPanel::RefreshSkill() {
  for (SkillPower* button : Get("skills").FindAllBelow<SkillPower>()) button->Refresh();
}

// The rage burst, which rage and revival fire for free, holds no button back.
void MainPanel::FireSkiil() {
  if (SkillCore::FireSkill == skill_id::kRage) return;
  const SkillData& fired = At(SkillCore::skillDatas, SkillCore::FireSkill);
  for (SkillPower* button : Get("skills").FindAllBelow<SkillPower>()) {
    // The skill just fired waits its own cdTime; the other buttons wait the bcdTime that it
    // imposes.
    button->StartCd(button->skillid == fired.skillid ? fired.cdTime : fired.bcdTime);
  }
}

void MainPanel::PlayerHpRefresh() {
  const float share = UserData::instance().PlayerBossHpValue;
  Get("PlayerBossHpDown").SetActive(share > 0);
  Get<Image>("PlayerBossHpUp").SetFillAmount(share);
  Get<Text>("PlayerBossHpValue").SetText(fmt::format("{}%", RoundToInt(share * 100)));
}

void MainPanel::RefreshPlayerUIPos() {
  const Vec2 hero = Utils::WorldToScreenPos(*canvas, PlayerCtrl::GetRealPos());
  Tweens::MoveLocal(Get("playerInfo"), {hero.x, hero.y + kLabelRise, 0}, 0.05f);
}

void MainPanel::HideChestIndicators() {
  for (const Node* arrow : Get("chestIndicators").Children()) arrow->Get<Image>().SetEnabled(false);
}

void MainPanel::UpdateChestIndicators() {
  constexpr float kMargin = 10;
  // All arrows are hidden first, so one whose chest has gone doesn't linger. With more chests than
  // arrows, the last chests get none.
  HideChestIndicators();
  const Node& arrows = Get("chestIndicators");
  const auto& chests = ChestCore::Instance().m_BossChest;
  const int half_screen = Screen::Width() / 2;
  const float rim = static_cast<float>(half_screen) - kMargin;
  for (int i = 0; i < std::min(arrows.ChildCount(), Count(chests)); ++i) {
    const Vec2 chest = Utils::WorldToScreenPos(*canvas, At(chests, i)->node().Position());
    const Vec2 direction = Normalized(chest);
    Node& arrow = arrows.Child(i);
    arrow.Get<Image>().SetEnabled(true);
    // Distances count from the middle of the screen. At a width of 1080 the rim is 530: a chest
    // 800 away puts its arrow at 530, and one 300 away puts it at 290, just short of the chest.
    arrow.SetLocalPosition(Vec3(direction * (Length(chest) > rim ? rim : Length(chest) - kMargin), 0));
    arrow.SetLocalEuler({0, 0, std::atan2(direction.y, direction.x) * kRadToDeg});
  }
}

void MainPanel::ShowGuideAim() {
  Image& hint = Get<Image>("img_GuideAim");
  hint.node().SetActive(true);
  const Tween blink = Tweens::Tint(hint, Color().WithAlpha(0.5f), 0.2f).Looped(Tween::kEndless, Loop::kYoyo);
  // The blink has no end of its own, so hiding the hint must kill it as well.
  const auto hide = [&hint, blink] {
    hint.node().SetActive(false);
    blink.Kill();
  };
  TimeUtil::DelayInvoke(hint, hide, 3);
}

}  // namespace game
