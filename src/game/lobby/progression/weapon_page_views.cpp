// The two views for which the weapon library moves aside: a weapon's ratings, and synthesis.
//
// Every move is measured from where a node stands, so one that is still running must arrive before the next begins.
#include "engine/ui/widgets.h"
#include "game/data/profile/inventory.h"
#include "game/lobby/progression/synthesis_panel.h"
#include "game/lobby/progression/top_ui_panel.h"
#include "game/lobby/progression/weapon_page.h"
#include "game/lobby/progression/weapon_page_items.h"
#include "game/lobby/progression/widget_helpers.h"

namespace game {
namespace {

constexpr float kStatViewShift = 220;
// These two are in world units, of which the screen is ten high.
constexpr float kBarShift = 5;
constexpr float kSectionsShift = 10;
constexpr float kQuickSeconds = 0.5f;
constexpr float kSlowSeconds = 1;

}  // namespace

void ShopWeaponPanel::OnClickWeaponData() {
  m_WeaponPanelData->RefreshData(*m_Weapon);
  SlideStatView(true);
}

void ShopWeaponPanel::OnClickCloseWeaponData() { SlideStatView(false); }

void ShopWeaponPanel::SlideStatView(bool open) {
  Tweens::CompleteAll(stat_moves_);
  for (Node* moved : {m_WeaponBg1.Get(), &m_WeaponPanelData->node()}) {
    const float x = moved->LocalPosition().x + (open ? -kStatViewShift : kStatViewShift);
    Tweens::MoveLocalAxis(*moved, 0, x, kQuickSeconds).OwnedBy(stat_moves_);
  }
  m_WeaponDataBtn->SetActive(!open);
  m_WeaponDataBtn2->SetActive(open);
}

void ShopWeaponPanel::UpWeaponPanelShow() {
  MakeRoomForSynthesis(true).Eased(Ease::kLinear).Then(this, [this] { OnClickSort(); });
  RefreshTabHints();
  WeaponMaterialPanel();
  ShowShowcaseAndTabs(false);
  m_UpGPanel->Open(*m_Weapon);
}

void ShopWeaponPanel::UpLevelPanelBack() {
  MakeRoomForSynthesis(false).Then(this, [this] { ShowShowcaseAndTabs(true); });
  m_UpGPanel->node().SetActive(false);
  ShowSprite(*m_WeaponQu, GradeBadge(Info().Grade));
  RefreshMaterials();
}

void ShopWeaponPanel::ShowShowcaseAndTabs(bool shown) {
  m_ModelContent->SetActive(shown);
  m_ModelDownObj->SetActive(shown);
  for (const auto& tab : {m_WeaponContentImage, m_WeaponPropertyImage, m_WeaponMaterialImage}) {
    tab->node().SetActive(shown);
  }
}

// Gives the sections' move, which is the longest.
Tween ShopWeaponPanel::MakeRoomForSynthesis(bool open) {
  Tweens::CompleteAll(synthesis_moves_);
  m_WeaponBg1->SetActive(!open);
  m_WeaponBg2->SetActive(open);
  const auto move = [&](Node& moved, float shift, float seconds) {
    return Tweens::MoveAxis(moved, 1, moved.Position().y + (open ? shift : -shift), seconds).OwnedBy(synthesis_moves_);
  };
  move(*TopUIPanel::instance().m_UpObj, kBarShift, kQuickSeconds);
  move(*TopUIPanel::instance().m_DownObj, -kBarShift, kQuickSeconds);
  move(*m_TopInfo, kBarShift, open ? kQuickSeconds : kSlowSeconds);
  return move(*m_WeaponMaterial->Parent(), -kSectionsShift, kSlowSeconds);
}

}  // namespace game
