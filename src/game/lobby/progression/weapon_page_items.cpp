/*
 * Draws the entries of the weapon library's lists and the bars that rate a weapon. Each entry
 * finds its data through m_Id, as a position in the profile's list of owned weapons, a weapon's
 * abilities or the table of materials. The page calls the refresh methods; clicks go the other
 * way, from a weapon's slot to the page's UseWeapon and from a material to its popup.
 */
#include "game/lobby/progression/weapon_page_items.h"

#include "engine/ui/widgets.h"
#include "game/data/profile/user_data.h"
#include "game/data/tables/item_tables.h"
#include "game/framework/game_sound.h"
#include "game/lobby/progression/weapon_data_panel.h"
#include "game/lobby/progression/weapon_page.h"
#include "game/lobby/progression/widget_helpers.h"

namespace game {
namespace {

// How an ability's row looks in one state. A note_text of 0 adds no note after the description.
struct AbilityLook {
  int note_text;
  const char* sprite;
  Color color;
};
constexpr AbilityLook kUnlocked = {0, "img_opencitiao", Color::FromBytes(0xff, 0xd8, 0x00)};
constexpr AbilityLook kWithinReach = {961, "img_upcitiao", Color::FromBytes(0x00, 0xff, 0x9c)};
constexpr AbilityLook kBeyondGrade = {962, "img_lockcitiao", Color::FromBytes(0x69, 0x96, 0xfb)};

const AbilityLook& LookOf(int ability, const WeaponInfo& info) {
  // At level 2 and grade 4, abilities 0 and 1 are unlocked, 2 and 3 can be reached by raising the
  // level, and those from 4 on need a higher grade first.
  if (ability < info.Level) return kUnlocked;
  return ability < info.Grade ? kWithinReach : kBeyondGrade;
}

constexpr int kFirstRatingText = 148;
constexpr int kFullRating = 400;
constexpr Color kFullRatingColor = Color::FromBytes(0xfc, 0xff, 0x00);

}  // namespace

void ShopDownWeaponItem::Describe(Fields& fields) {
  WeaponCell::Describe(fields);
  fields("m_CurrentUse", m_CurrentUse);
  fields.Operation("OnClickDownWeapon", [this] { OnClickDownWeapon(); });
}

void ShopDownWeaponItem::RefreshWeapon() {
  const WeaponData& owned = UserData::instance().PlayerWeapon;
  // Slots beyond the number of owned weapons hide, and the return below keeps them from reading
  // past the end of the lists.
  node().SetActive(m_Id < Count(owned.WeaponIdList));
  if (!node().Active()) return;
  const int id = At(owned.WeaponIdList, m_Id);
  // The lists of identifiers and of records run in parallel: one position in both stands for the
  // same weapon.
  RefreshWeaponInfo(WeaponTable::Get(id), At(owned.WeaponInfoList, m_Id));
  m_CurrentUse->SetActive(id == owned.EquippedId());
}

void ShopDownWeaponItem::OnClickDownWeapon() {
  GameSound::SystemButton();
  // The slot does not redraw itself. UseWeapon redraws every slot, this one included.
  ShopWeaponPanel::instance().UseWeapon(At(UserData::instance().PlayerWeapon.WeaponIdList, m_Id));
}

void WeaponPropertyItem::Describe(Fields& fields) {
  fields("m_StateImage", m_StateImage);
  fields("m_Level", m_Level);
  fields("m_Describe", m_Describe);
}

void WeaponPropertyItem::Refresh(const Weapon& weapon, const WeaponInfo& info) {
  // An ability of 0 means that the weapon has none at this level, and there would be no card to
  // describe.
  node().SetActive(At(weapon.Ability, m_Id) != 0);
  if (!node().Active()) return;
  const AbilityLook& look = LookOf(m_Id, info);
  m_Level->SetText(fmt::format("Lv{}", m_Id + 1));
  ShowAbility(*m_Describe, weapon, m_Id, 0, look.note_text);
  ShowSprite(*m_StateImage, look.sprite);
  m_Level->SetColor(look.color);
  m_Describe->SetColor(look.color);
}

void WeaponMaterialItem::Describe(Fields& fields) {
  fields("m_MaterialIcon", m_MaterialIcon);
  fields("m_MaterialCount", m_MaterialCount);
  fields("m_WeaponDataPanel", m_WeaponDataPanel);
  fields.Operation("OnClickMaterData", [this] { OnClickMaterData(); });
}

void WeaponMaterialItem::RefreshItem() {
  const Materials& material = At(MaterialsTable::list, m_Id);
  const int count = UserData::instance().PlayerWeaponMaterial.CountOf(material.Id);
  // A material that has run out only hides; its entry stays and shows again once the count is no
  // longer 0.
  node().SetActive(count != 0);
  ShowSprite(*m_MaterialIcon, material.ItemID);
  m_MaterialCount->SetText(std::to_string(count));
}

void WeaponMaterialItem::OnClickMaterData() {
  GameSound::SystemButton();
  m_WeaponDataPanel->RefreshProperty(At(MaterialsTable::list, m_Id).UID, false);
}

void WeaponPanelData::Rating::Describe(Fields& fields) {
  fields("label", label);
  fields("bar", bar);
  fields("value", value);
}

void WeaponPanelData::Describe(Fields& fields) {
  fields("ratings", ratings_);
  fields("m_Describe", m_Describe);
}

void WeaponPanelData::RefreshData(const Weapon& weapon) {
  ShowText(*m_Describe, weapon.WeaponData);
  for (int index = 0; index < Count(ratings_); ++index) {
    const Rating& rating = ratings_[index];
    // PowerData needs an entry for each rating, in the same order as the bars.
    const int power = At(weapon.PowerData, index);
    // The labels' texts are numbered in a row: the third rating, index 2, takes text 150.
    ShowText(*rating.label, kFirstRatingText + index);
    // The bar is scaled along its width: a power of 100 out of 400 gives 0.25. Without the cast,
    // whole-number division would give 0 for anything below 400.
    rating.bar->SetLocalScale({static_cast<float>(power) / kFullRating, 1, 1});
    rating.value->SetText(power >= kFullRating ? "Max" : std::to_string(power));
    rating.value->SetColor(power >= kFullRating ? kFullRatingColor : Color::FromBytes(0xff, 0xff, 0xff));
  }
}

}  // namespace game
