/*
 * Owns up to one summon a slot and passes frames, shots and level-ups on to the slots that are
 * filled. AddAuroraHulk turns a card into a slot and Place installs the summon there.
 */
#include "game/battle/roguelike/summons/aurora_hulk_manager.h"

#include "game/battle/roguelike/summons/aurora_hulk_beacon.h"
#include "game/data/tables/card_table.h"
#include "game/framework/singleton.h"

namespace game {
namespace {

// This card and the three after it stand for the four slots.
constexpr int kFirstHulkCard = 39;

std::unique_ptr<BaseAuroraHulk> MakeHulk(int slot) {
  switch (slot) {
    case hulk_slot::kLaser:
      return std::make_unique<AuroraHulkLaser>();
    case hulk_slot::kBall:
      return std::make_unique<AuroraHulkBall>();
    case hulk_slot::kBeacon:
      return std::make_unique<AuroraHulkBeacon>();
    default:
      // The arc needs no class of its own: the plain cool-down summon with its slot's document is
      // enough.
      return std::make_unique<CDAuroraHulk>(slot);
  }
}

}  // namespace

AuroraHulkManager& AuroraHulkManager::Instance() { return CSingleton<AuroraHulkManager>::Instance(); }

// Defined here, where BaseAuroraHulk is complete; the header only declares it, and unique_ptr
// needs the full type to delete one.
AuroraHulkManager::AuroraHulkManager() = default;
AuroraHulkManager::~AuroraHulkManager() = default;

void AuroraHulkManager::Update() {
  for (const auto& hulk : auroraHulks) {
    if (hulk) hulk->Update();
  }
}

void AuroraHulkManager::PlayerAtk() {
  for (const auto& hulk : auroraHulks) {
    // The type test matters: the base CheckDeploy ignores the cool-down and would deploy on every
    // shot.
    if (hulk && hulk->baseAuroHulkCfg.type == AuroraHulkType::AtkProbability) hulk->CheckDeploy();
  }
}

void AuroraHulkManager::PlayerUpgrade() {
  for (const auto& hulk : auroraHulks) {
    if (hulk) hulk->RefreshAtk();
  }
}

void AuroraHulkManager::Reset() {
  for (const auto& hulk : auroraHulks) {
    if (hulk) hulk->Reset();
  }
}

void AuroraHulkManager::ClearAuroraHulk() {
  // Has to come before the slots are emptied, as it recalls the ball and the marker and lets lured
  // enemies go.
  Reset();
  auroraHulks = {};
}

BaseAuroraHulk& AuroraHulkManager::Place(std::unique_ptr<BaseAuroraHulk> hulk) {
  std::unique_ptr<BaseAuroraHulk>& slot = At(auroraHulks, hulk->id);
  if (slot) slot->Reset();
  slot = std::move(hulk);
  return *slot;
}

void AuroraHulkManager::AddAuroraHulk(const RougueLike& card) {
  // Card 39 gives slot 0 and card 42 slot 3; card 43 gives 4 and is ignored. A filled slot keeps
  // its summon.
  const int slot = card.Id - kFirstHulkCard;
  if (slot >= 0 && slot < hulk_slot::kCount && !At(auroraHulks, slot)) Place(MakeHulk(slot));
}

}  // namespace game
