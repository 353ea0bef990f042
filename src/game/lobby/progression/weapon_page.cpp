/*
 * Runs the weapon library: which weapon is on show, which of three sections is open, how the
 * weapons are sorted, and the raising of a level. Init builds the lists and must come before the
 * other calls, since they work on those lists and on m_Weapon. Choosing a weapon goes through
 * UseWeapon, which saves the choice and then redraws from the profile. Raising a level goes from
 * OnClickUpLevelBtn to the server, and the profile changes in OnLevelRaised, the action handed
 * over with the request. The red dots are worked out anew from WeaponManager whenever a section
 * opens or the weapon changes.
 */
#include "game/lobby/progression/weapon_page.h"

#include "engine/core/strings.h"
#include "engine/ui/widgets.h"
#include "game/data/profile/user_data.h"
#include "game/data/tables/item_tables.h"
#include "game/framework/localize.h"
#include "game/framework/sound_core.h"
#include "game/lobby/progression/synthesis_panel.h"
#include "game/lobby/progression/weapon_manager.h"
#include "game/lobby/progression/weapon_page_items.h"
#include "game/lobby/progression/widget_helpers.h"
#include "game/online/my_server_data.h"

namespace game {
namespace {

constexpr int kSortByGradeText = 966;
constexpr int kSortByLevelText = 967;
constexpr int kLevelUpText = 991;
// A tab's picture when it is chosen; the next one is its picture when it is not.
constexpr int kMaterialsPicture = 31;
// For this tab, 33 is its picture while chosen and 34 while not.
constexpr int kAbilitiesPicture = 33;
constexpr int kWeaponsPicture = 35;
constexpr float kHoverHeight = 50;
constexpr float kHoverSeconds = 2;
constexpr Color kReadyColor = Color::FromBytes(0xff, 0xd8, 0x00);

WeaponData& Owned() { return UserData::instance().PlayerWeapon; }

}  // namespace

void ShopWeaponPanel::Describe(Fields& fields) {
  fields("m_WeaponName", m_WeaponName);
  fields("m_WeaponQu", m_WeaponQu);
  fields("m_TopInfo", m_TopInfo);
  fields("m_ModelContent", m_ModelContent);
  fields("m_ModelDownObj", m_ModelDownObj);
  fields("m_WeaponBg1", m_WeaponBg1);
  fields("m_WeaponBg2", m_WeaponBg2);
  fields("m_DownWeaponItem", m_DownWeaponItem);
  fields("m_DownWeaponContent", m_DownWeaponContent);
  fields("m_DownWeaponPropertyItem", m_DownWeaponPropertyItem);
  fields("m_DownWeaponPropertyContent", m_DownWeaponPropertyContent);
  fields("m_DownWeaponMaterialItem", m_DownWeaponMaterialItem);
  fields("m_DownWeaponMaterialContent", m_DownWeaponMaterialContent);
  fields("m_WeaponContent", m_WeaponContent);
  fields("m_WeaponProperty", m_WeaponProperty);
  fields("m_WeaponMaterial", m_WeaponMaterial);
  fields("m_WeaponContentImage", m_WeaponContentImage);
  fields("m_WeaponPropertyImage", m_WeaponPropertyImage);
  fields("m_WeaponMaterialImage", m_WeaponMaterialImage);
  fields("m_SortText", m_SortText);
  fields("m_UpLevelBtn", m_UpLevelBtn);
  fields("m_UpLevelBtnText", m_UpLevelBtnText);
  fields("m_UpParticle", m_UpParticle);
  fields("m_WeaponPanelData", m_WeaponPanelData);
  fields("m_WeaponDataBtn", m_WeaponDataBtn);
  fields("m_WeaponDataBtn2", m_WeaponDataBtn2);
  fields("m_UpGPanel", m_UpGPanel);
  fields("m_UpWeaponBg", m_UpWeaponBg);
  fields("m_LevelGuide", m_LevelGuide);
  fields("m_GradeGuide", m_GradeGuide);
  fields("m_LevelGuideBtn", m_LevelGuideBtn);
  fields("m_GradeGuideBtn", m_GradeGuideBtn);
  DescribeOperations(fields);
}

void ShopWeaponPanel::DescribeOperations(Fields& fields) {
  fields.Operation("OnClickWeaponsTab", [this] { OnClickWeaponBtn(Section::kWeapons); });
  fields.Operation("OnClickAbilitiesTab", [this] { OnClickWeaponBtn(Section::kAbilities); });
  fields.Operation("OnClickMaterialsTab", [this] { OnClickWeaponBtn(Section::kMaterials); });
  fields.Operation("OnClickSort", [this] { OnClickSort(); });
  fields.Operation("OnClickUpLevelBtn", [this] { OnClickUpLevelBtn(); });
  fields.Operation("OnClickUpWeapon", [this] { UpWeaponPanelShow(); });
  fields.Operation("UpLevelPanelBack", [this] { UpLevelPanelBack(); });
  fields.Operation("OnClickWeaponData", [this] { OnClickWeaponData(); });
  fields.Operation("OnClickCloseWeaponData", [this] { OnClickCloseWeaponData(); });
}

void ShopWeaponPanel::OnCreate() {
  // Axis 1 is the height. The model's holder rises by 50 in 2 seconds, sinks back in another 2,
  // and so on without end.
  Tweens::MoveLocalAxis(*m_ModelContent, 1, m_ModelContent->LocalPosition().y + kHoverHeight, kHoverSeconds)
      .Eased(Ease::kLinear)
      .Looped(Tween::kEndless, Loop::kYoyo);
}

void ShopWeaponPanel::Init() {
  instance_ = this;
  // The label offers the other order: order_ starts as by grade, so the text for sorting by level
  // stands here.
  ShowText(*m_SortText, kSortByLevelText);
  // The lists come before ShowCurrentWeaponInfo, which redraws the slots; without them there would
  // be nothing to redraw.
  BuildLists();
  m_UpGPanel->Init();
  ShowCurrentWeaponInfo(Owned().EquippedId());
  RefreshPanel(Section::kWeapons);
}

void ShopWeaponPanel::BuildLists() {
  slots_ = FillList(*m_DownWeaponItem, *m_DownWeaponContent, Count(WeaponTable::list));
  // The first weapon's abilities set the number of rows for all weapons, so no weapon in the table
  // may have fewer entries. Unused entries are 0, and their rows hide.
  abilities_ =
      FillList(*m_DownWeaponPropertyItem, *m_DownWeaponPropertyContent, Count(At(WeaponTable::list, 0).Ability));
  materials_ = FillList(*m_DownWeaponMaterialItem, *m_DownWeaponMaterialContent, Count(MaterialsTable::list));
}

void ShopWeaponPanel::Show() {
  // A battle's end, among others, can equip another weapon behind the page's back.
  ShowCurrentWeaponInfo(Owned().EquippedId());
  // A hidden m_WeaponDataBtn is taken as the sign that the weapon's data view is still open from
  // the last visit.
  if (!m_WeaponDataBtn->Active()) OnClickCloseWeaponData();
  OnClickWeaponBtn(Section::kWeapons);
}

const WeaponInfo& ShopWeaponPanel::Info() const { return Owned().Info(m_Weapon->Id); }

void ShopWeaponPanel::ShowCurrentWeaponInfo(int id) {
  // m_Weapon has to be set first, because Info() looks up the player's record by it.
  m_Weapon = &WeaponTable::Get(id);
  ShowText(*m_WeaponName, m_Weapon->LanguageID.at(0));
  ShowSprite(*m_WeaponQu, GradeBadge(Info().Grade));
  // The mark on the weapon in use moves from one slot to another, so all slots are redrawn, not
  // just the new one.
  RefreshAllDownWeapon();

  // The old model is hidden before the new one is taken. Take may return the very same node,
  // switched on, and hiding afterwards would leave the weapon invisible.
  if (weaponModel) weaponModel->SetActive(false);
  weaponModel = models.Take(m_Weapon->ShowcaseKey());
  if (weaponModel) weaponModel->SetParent(m_ModelContent.Get(), false);
}

void ShopWeaponPanel::UseWeapon(int weaponId) {
  // Entry 0 is the equipped weapon's place. It must exist already, as this replaces it and does
  // not add one.
  At(Owned().UseWeaponList, 0) = weaponId;
  UserData::SetNumber(store_key::kChosenWeapon, weaponId);
  UserData::instance().SaveData();
  ShowCurrentWeaponInfo(weaponId);
  m_WeaponPanelData->RefreshData(*m_Weapon);
  // The dots speak of the equipped weapon, so another choice can turn them on or off.
  RefreshTabHints();
}

void ShopWeaponPanel::RefreshPanel(Section open) {
  const auto show = [](Node& section, Image& tab, int picture, bool chosen) {
    section.SetActive(chosen);
    ShowSprite(tab, LocalizeCore::GetPictureName(chosen ? picture : picture + 1));
  };
  show(*m_WeaponContent, *m_WeaponContentImage, kWeaponsPicture, open == Section::kWeapons);
  show(*m_WeaponProperty, *m_WeaponPropertyImage, kAbilitiesPicture, open == Section::kAbilities);
  show(*m_WeaponMaterial, *m_WeaponMaterialImage, kMaterialsPicture, open == Section::kMaterials);
}

void ShopWeaponPanel::RefreshTabHints() {
  m_LevelGuide->SetActive(WeaponManager::GetWeaponUpLevelBool());
  m_GradeGuide->SetActive(WeaponManager::GetWeaponUpGradeBool());
}

// The order matters: RefreshTabHints sets the dots of both tabs, and then the section being opened
// clears its own. The other way round, the dot would come back on the tab that the player has just
// opened. Each click also returns the sort to grade.
void ShopWeaponPanel::OnClickWeaponBtn(Section section) {
  RefreshPanel(section);
  RefreshTabHints();
  if (section == Section::kWeapons) RefreshAllDownWeapon();
  if (section == Section::kAbilities) ShowWeaponProperty();
  if (section == Section::kMaterials) WeaponMaterialPanel();
  SortBy(WeaponOrder::kGrade);
}

void ShopWeaponPanel::RefreshAllDownWeapon() {
  for (const auto& slot : slots_) slot->RefreshWeapon();
}

void ShopWeaponPanel::SortBy(WeaponOrder order) {
  order_ = order;
  // The label names the order that the next click will bring, not the one now in force.
  ShowText(*m_SortText, order == WeaponOrder::kGrade ? kSortByLevelText : kSortByGradeText);
  WeaponCell::Sort(slots_, order);
}

void ShopWeaponPanel::OnClickSort() {
  SortBy(order_ == WeaponOrder::kGrade ? WeaponOrder::kLevel : WeaponOrder::kGrade);
}

void ShopWeaponPanel::ShowWeaponProperty() {
  // With the section open, the hint moves from the tab to the level button inside it.
  m_LevelGuide->SetActive(false);
  m_LevelGuideBtn->SetActive(WeaponManager::GetWeaponUpLevelBool());
  for (const auto& ability : abilities_) ability->Refresh(*m_Weapon, Info());
  OnClickUpOr();
}

void ShopWeaponPanel::OnClickUpOr() {
  const std::optional<int> needed = WeaponManager::KillsForNextLevel(*m_Weapon, Info());
  m_UpLevelBtn->node().SetActive(needed.has_value());
  // At the top level the button is hidden, and there is no number of kills to write on it.
  if (!needed) return;
  const bool ready = Info().KillEnemyCount >= *needed;
  ShowSprite(*m_UpLevelBtn, ready ? "btn_shengji1" : "btn_shengji2");
  m_UpLevelBtnText->SetColor(ready ? kReadyColor : Color::FromBytes(0xff, 0xff, 0xff));
  // With 30 kills out of 50, "30/50" takes the place of the "$" in the translated text.
  const std::string kills = fmt::format("{}/{}", Info().KillEnemyCount, *needed);
  ShowText(*m_UpLevelBtnText, kLevelUpText, [kills](const std::string& text) { return ReplaceAll(text, "$", kills); });
}

void ShopWeaponPanel::OnClickUpLevelBtn() {
  const WeaponInfo& info = Info();
  const std::optional<int> needed = WeaponManager::KillsForNextLevel(*m_Weapon, info);
  // Enough kills do not suffice: the level may not pass the grade. A weapon of grade 3 can go from
  // level 2 to 3, and then has to rise in grade first.
  if (!needed || info.KillEnemyCount < *needed || info.Level >= info.Grade) return;
  // The level and quality are those before the raise, but exp is what remains after it: 60 kills
  // at a price of 50 send 10.
  const BackPackData request{.typeId = ParseHex(m_Weapon->WeaponUID),
                             .level = info.Level,
                             .quality = info.Grade,
                             .exp = info.KillEnemyCount - *needed};
  // The weapon and the price are copied into the action, because m_Weapon may point to another
  // weapon by the time it runs.
  const Action raised = [this, weapon = m_Weapon, kills = *needed] { OnLevelRaised(*weapon, kills); };
  MyServerData::instance().WeaponUpLevel(request, {this, raised}, *m_Weapon);
}

void ShopWeaponPanel::OnLevelRaised(const Weapon& weapon, int kills_spent) {
  WeaponInfo& info = Owned().Info(weapon.Id);
  // The price is subtracted from the present count instead of writing back the remainder sent, so
  // kills added in the meantime are kept.
  info.KillEnemyCount -= kills_spent;
  ++info.Level;
  ShowWeaponProperty();
  // The slots show levels too. They are redrawn where they are, without a new sort.
  RefreshAllDownWeapon();
  ReplayParticles(*m_UpParticle);
  SoundCore::Play(SoundEnum::voice_weaponUpgrade);
}

void ShopWeaponPanel::WeaponMaterialPanel() {
  m_GradeGuide->SetActive(false);
  RefreshMaterials();
}

// Leaves the tab's own dot alone and updates only the one on the button, along with the counts.
void ShopWeaponPanel::RefreshMaterials() {
  m_GradeGuideBtn->SetActive(WeaponManager::GetWeaponUpGradeBool());
  for (const auto& material : materials_) material->RefreshItem();
}

}  // namespace game
