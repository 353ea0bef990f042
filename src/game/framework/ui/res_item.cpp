/*
 * Fills one item cell from an outcome record. The constructor finds the cell's parts once, and
 * Init then sets them by the record's type, so the same view can be filled again with another
 * item.
 */
#include "game/framework/ui/res_item.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/data/profile/load_data_control.h"
#include "game/data/tables/weapon_tables.h"
#include "game/framework/num_format.h"
#include "game/framework/sprite_manager.h"
#include "game/lobby/shop/product_res_helper.h"

namespace game {
namespace {

// Backgrounds count from 1: the lowest weapon quality, and the lowest material.
constexpr int kLowestQuality = 3;

const Sprite* GradeBackground(int rank) { return SpriteManager::LoadSprite(fmt::format("img_bg_r{}", rank + 1)); }

}  // namespace

// The parts are found by position, so the cell's children must keep their order.
ResItem::ResItem(Node& cell)
    : cell_(cell),
      img_ItemBg(cell.Get<Image>()),
      img_ItemIcon(cell.Child(0).Get<Image>()),
      text_ItemValue(cell.Child(1).Get<Text>()),
      img_ItemLevel(cell.Child(2).Get<Image>()) {}

void ResItem::Init(const OutcomeItemData& item) const {
  img_ItemIcon->SetSprite(ProductResHelper::GetSprite(item));
  img_ItemLevel->node().SetActive(item.type == OutcomeItemType::Weapon);
  // Only the currency types write an amount, so a refilled cell would otherwise keep the old one.
  text_ItemValue->SetText("");
  switch (item.type) {
    case OutcomeItemType::Weapon: {
      const int quality = LoadDataControl::GetWeaponQ(WeaponTable::Get(item.value).WeaponUID);
      img_ItemLevel->SetSprite(SpriteManager::LoadSprite(fmt::format("Gradeimg_{}", quality)));
      // Quality 5 gives rank 2 and so "img_bg_r3".
      img_ItemBg->SetSprite(GradeBackground(quality - kLowestQuality));
      break;
    }
    case OutcomeItemType::WepMat0:
    case OutcomeItemType::WepMat1:
    case OutcomeItemType::WepMat2:
      // The three materials must stay consecutive in the enum: WepMat0 gives rank 0 and
      // "img_bg_r1", WepMat2 gives "img_bg_r3".
      img_ItemBg->SetSprite(GradeBackground(static_cast<int>(item.type) - static_cast<int>(OutcomeItemType::WepMat0)));
      break;
    case OutcomeItemType::Gold:
    case OutcomeItemType::Dia:
    case OutcomeItemType::Hp:
      img_ItemBg->SetSprite(SpriteManager::LoadSprite("img_stuffbg"));
      text_ItemValue->SetText(NumFormat::Format(item.value));
      text_ItemValue->SetAlignment({0.5f, 0.5f});
      break;
  }
}

}  // namespace game
