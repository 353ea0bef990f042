/*
 * Puts pickups on the ground, finds one within reach and gives the hero what it holds. SpwnItem
 * takes an object from its pool, lists it and marks it collectable unless it is a chest. Update
 * looks one up by position and passes it to EatItem, which applies the effect and then has the
 * item take itself off the list.
 */
#include "game/battle/roguelike/item_core.h"

#include "game/battle/player/player_controller.h"
#include "game/battle/player/player_ctrl.h"
#include "game/battle/roguelike/cards/rogue_manager.h"
#include "game/battle/roguelike/chest_core.h"
#include "game/battle/roguelike/exp_box_manager.h"
#include "game/battle/roguelike/item_obj.h"
#include "game/data/tables/loot_tables.h"
#include "game/data/tables/player_tables.h"
#include "game/framework/pool_manager.h"
#include "game/framework/sound_core.h"
#include "game/framework/ui/hud_core.h"

namespace game {
namespace {

void EatExpBox(const ItemObj& box) {
  PlayerCtrl::playcontarl_->Addexp(box.value);
  RogueManager::ColliderExp();
  SoundCore::Play(SoundEnum::voice_experiencebox);
  // Makes room under the cap that ExpBoxManager checks before it drops another box.
  --ExpBoxManager::ExpBoxNum;
}

void EatMedkit(const ItemObj& medkit) {
  const float heal = RogueManager::m_AddHpMedkitVlaue * static_cast<float>(medkit.itemConfig->Data);
  // Rounded down: a Data of 25 at a multiplier of 1.5 heals 37.
  PlayerCtrl::playcontarl_->AddHP(std::floor(heal));
  RogueManager::ColliderMedkit();
  SoundCore::Play(SoundEnum::rogue_voice_medkit_get);
}

void OpenChest(ItemObj& chest) {
  ChestCore& chests = ChestCore::Instance();
  // Taken off first, so that SetChestData no longer finds this chest in the list.
  std::erase(chests.m_BossChest, &chest);
  chests.SetChestData();
  HudCore::Show(HudTag::ChestPanel);
}

}  // namespace

ItemObj& ItemCore::SpwnItem(int id, const Vec3& position) {
  ItemObj& item = Require(PoolManager::GetItem(id), "a pickup's pool");
  item.node().SetPosition(position);
  AddItem(item);
  // ItemObj::Idle clears this flag, so it is set only once the item has been fetched and
  // activated.
  item.canEat = id < item_id::kChest;
  return item;
}

void ItemCore::AddItem(ItemObj& item) {
  item.node().SetActive(true);
  itemlist.emplace_back(item);
}

void ItemCore::DelItem(ItemObj& item) { std::erase(itemlist, &item); }

void ItemCore::Clear() {
  for (; !itemlist.empty(); itemlist.pop_back()) {
    // Leaves by Exit and not Eat, so nothing is collected and no animation is waited for. An empty
    // reference is just dropped.
    if (itemlist.back()) itemlist.back()->Exit();
  }
  ExpBoxManager::ExpPoolValue = 0;
  // These boxes never pass through EatExpBox, which would have counted them down one by one.
  ExpBoxManager::ExpBoxNum = 0;
}

ItemObj* ItemCore::GetItem(const Vec3& position) {
  const auto pick_range = static_cast<float>(At(SomethingTable::list, 0).PickRange);
  const float reach = (pick_range + RogueManager::AddBoxRangeValue) * colliderRange;
  // Searching from the back finds the newest match, not the nearest. The comparison is strict:
  // with a reach of 3, an item exactly 3 away is left lying.
  const auto newest = std::find_if(itemlist.rbegin(), itemlist.rend(),
                                   [&](const Ref<ItemObj>& item) { return item->GetDir(position) < reach; });
  return newest == itemlist.rend() ? nullptr : newest->Get();
}

void ItemCore::Update(const Vec3& position) {
  ItemObj* item = GetItem(position);
  // At most one pickup is collected per call, so a pile takes several.
  if (item != nullptr && item->canEat) EatItem(*item);
}

// Callers check canEat first, as Update does, because the effect is applied here without looking
// at it.
void ItemCore::EatItem(ItemObj& item) {
  if (item.IsExpBox()) EatExpBox(item);
  if (item.itemid == item_id::kMedkit) EatMedkit(item);
  if (item.itemid == item_id::kChest) OpenChest(item);
  // Comes last, since a box leaves at once and its value has to be read before that.
  item.Eat();
}

}  // namespace game
