/*
 * Drops boss chests, draws their contents by weight and adds up the materials won. DropChest lets
 * a chest fall and keeps the end action; SetChestData then fills the lists of the last draw, and
 * GetChestEnd resumes play and runs that action. The falls under way are kept in one list, through
 * which the pause and resume messages and the end of the battle reach them.
 */
#include "game/battle/roguelike/chest_core.h"

#include "game/battle/enemies/enemy_obj.h"
#include "game/battle/enemies/wave_bosses.h"
#include "game/battle/roguelike/item_obj.h"
#include "game/battle/roguelike/level_state.h"
#include "game/data/tables/loot_tables.h"
#include "game/framework/msger.h"
#include "game/framework/ui/hud_core.h"

namespace game {
namespace {

constexpr float kDropHeight = 10;
constexpr float kDropSeconds = 1;

template <class Row>
std::vector<float> RunningWeights(const std::vector<Row>& rows) {
  std::vector<float> sums;
  float sum = 0;
  for (const Row& row : rows) {
    // Probabilities of 1 and 3 give running sums of 100 and 400. The factor of 100 scales the sums
    // and the draw alike, so it doesn't alter the odds.
    sum += static_cast<float>(row.Probability) * 100;
    sums.push_back(sum);
  }
  return sums;
}

// Null only when no row has any weight.
template <class Row>
const Row* DrawRow(const std::vector<Row>& rows, const std::vector<float>& sums) {
  // The list must not be empty, since its last sum is the total weight. With sums of 100 and 400 a
  // draw of 250 takes the second row. A row without weight repeats the sum before it and can't be
  // drawn.
  const double draw = Random::Fraction() * At(sums, Count(sums) - 1);
  for (int i = 0; i < Count(sums); ++i) {
    if (draw < At(sums, i)) return &At(rows, i);
  }
  return nullptr;
}

}  // namespace

ChestCore& ChestCore::Instance() {
  // Built on the first call, which works out the weights once, so the award tables must be loaded
  // by then.
  static ChestCore instance;
  return instance;
}

ChestCore::ChestCore()
    : m_ChestIncidence(RunningWeights(Award1Table::list)), m_ChestItemIncidence(RunningWeights(Award2Table::list)) {
  Msger::AddListener(msg::kAniTweenPause, this, &ChestCore::TweenPause);
  Msger::AddListener(msg::kAniTweenResume, this, &ChestCore::TweenResume);
}

void ChestCore::DropChest(Callback<> endAction, const Vec3& position) {
  ItemObj& chest = ItemCore::SpwnItem(item_id::kChest, position + kAxisY * kDropHeight);
  m_BossChest.emplace_back(chest);
  m_ChestEndAction = std::move(endAction);

  const Tween fall = Tweens::Move(chest.node(), position, kDropSeconds).Eased(Ease::kInCubic);
  // The chest can't be collected in the air; landing makes it collectable.
  fall.Then(chest.take(), [&chest] { chest.canEat = true; });
  // A chest dropped during a pause has missed the pause message, so its fall is frozen here until
  // TweenResume.
  if (!LevelSmoething::Running()) fall.SetTimeScale(0);
  // Finished falls are dropped here so that the list doesn't grow with every chest.
  std::erase_if(falls_, [](const Tween& earlier) { return !earlier.Alive(); });
  falls_.push_back(fall);
}

void ChestCore::SetChestDropPos(const EnemyObj& enemy) {
  // Other bosses still in the list mean that this isn't the last one, and the position stays as it
  // was.
  if (enemy.isboss && BossEnemyCore::bosslist.size() <= 1) m_CreatChestPos = enemy.Position();
}

void ChestCore::SetChestData() {
  // The material totals aren't cleared, because they cover the whole battle.
  for (auto* list : {&m_ChestItemId, &m_ChestItemType, &m_ChestItemValue, &m_RewardItemType, &m_RewardItemValue}) {
    list->clear();
  }
  if (const Award1* kind = DrawRow(Award1Table::list, m_ChestIncidence)) {
    m_ChestId = kind->Id;
    m_ChestItemNum = kind->ItemNum;
  }
  for (int i = 0; i < m_ChestItemNum; ++i) {
    if (const Award2* content = DrawRow(Award2Table::list, m_ChestItemIncidence)) {
      AddContent(content->Id, content->Type, content->Quantity);
    }
  }
}

void ChestCore::AddContent(int id, int type, int quantity) {
  m_ChestItemId.push_back(id);
  m_ChestItemType.push_back(type);
  m_ChestItemValue.push_back(quantity);

  const auto same_type = std::ranges::find(m_RewardItemType, type);
  if (same_type == m_RewardItemType.end()) {
    m_RewardItemType.push_back(type);
    m_RewardItemValue.push_back(quantity);
  } else {
    // Equal types share one entry: quantities of 10 and 5 become a single 15.
    m_RewardItemValue.at(same_type - m_RewardItemType.begin()) += quantity;
  }

  // Types 3 to 5 map to indexes 0 to 2. Gold and diamonds come out negative and are skipped.
  const int material = type - chest_reward::kFirstMaterial;
  if (material >= 0 && material < Count(m_MaterialNums)) At(m_MaterialNums, material) += quantity;
}

void ChestCore::GetChestEnd() {
  LevelSmoething::SetGamePlay(true);
  // The member is emptied before the action runs, so an action that drops another chest can store
  // a new one.
  std::exchange(m_ChestEndAction, nullptr)();
}

void ChestCore::StopRewardChest() {
  EndFalls();
  // Closing the panel would run it.
  m_ChestEndAction = nullptr;
  HudCore::CloseHud(HudTag::ChestPanel);
}

void ChestCore::Clear() {
  chestGoldNum = 0;
  chestDiaNum = 0;
  m_MaterialNums = {};
  m_BossChest.clear();
}

void ChestCore::TweenPause() {
  for (const Tween& fall : falls_) fall.SetTimeScale(0);
}

void ChestCore::TweenResume() {
  for (const Tween& fall : falls_) fall.SetTimeScale(1);
}

void ChestCore::EndFalls() {
  for (const Tween& fall : falls_) fall.Kill();
  falls_.clear();
}

}  // namespace game
