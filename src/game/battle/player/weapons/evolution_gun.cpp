/*
 * Kill marks are worked out once in Init from the cards of the weapon's abilities. After that,
 * every kill message runs CheckStageChange, which compares the hero's kill count with them. A
 * stage change swaps the shot and the skin together, while an upgrade mark only plays a sound and
 * an effect.
 */
#include "game/battle/player/weapons/evolution_gun.h"

#include "engine/render/renderer.h"
#include "engine/scene/fields.h"
#include "engine/scene/particle_system.h"
#include "engine/ui/sprite.h"
#include "game/battle/player/player_ctrl.h"
#include "game/battle/player/weapon_abilities.h"
#include "game/data/tables/card_table.h"
#include "game/data/tables/weapon_tables.h"
#include "game/framework/asset_manager.h"
#include "game/framework/msger.h"
#include "game/framework/sound_core.h"

namespace game {
namespace {

constexpr int kAbilities = WeaponPropertyContral::kTopLevel;
constexpr int kAbilitiesPerStage = 2;
constexpr int kStageTwoLevel = 3;
constexpr int kStageThreeLevel = 5;

}  // namespace

void EvoGunTextureSet::Describe(Fields& fields) { fields("textures", textures); }

void EvolutionGun::Init(Node& model, int index, Node& player, Node& bullet_pos) {
  WeaponObj::Init(model, index, player, bullet_pos);
  // SetThresholds reads this level, so it has to be known first.
  unLockLevel = WeaponPropertyContral::UnLockLevel(*weaponset);
  EnterStage(0);
  SetThresholds();
  Msger::AddListener(msg::kKillEnemy, this, &EvolutionGun::CheckStageChange);
  evoFx1Go = Assets::Require<Template>("fx_weapon1_3_upgrade1")->Spawn(&player);
  evoFx1Go->SetActive(false);
}

void EvolutionGun::Destroy() {
  AssetManager::ReleaseInstance(evoFx1Go);
  WeaponObj::Destroy();
}

// Run this once for each gun: it adds to the sums and the list and does not clear them.
void EvolutionGun::SetThresholds() {
  const auto ability = [this](int i) -> const RougueLike& { return RougueLikeTable::Get(At(weaponset->Ability, i)); };
  // The last ability cuts the kills that all the others need.
  const double share = unLockLevel >= kAbilities ? 1 - At(ability(kAbilities - 1).Quantity, 0) / 100 : 1;
  int mark = 0;
  for (int i = 0; i < kAbilities; ++i) {
    const RougueLike& card = ability(i);
    // Five stacks of 20 kills take 100, or 90 if the last ability cuts a tenth.
    const int kills = Trunc(share * card.RogueStack * card.RogueStackTime);
    // Stage two waits for the kills of abilities 0 and 1, stage three for those of 0 to 3,
    // whatever the weapon's level.
    if (i < kAbilitiesPerStage) stageTwoKillNum += kills;
    if (i < 2 * kAbilitiesPerStage) stageThreeKillNum += kills;
    for (int stack = 0; i < unLockLevel && stack < card.RogueStack; ++stack) {
      // The marks run on from one ability to the next, and only through the unlocked ones. Each
      // stack is cut to a whole number by itself, so at a share of 0.9 two stacks of 25 end at 22
      // + 22 = 44, though the sum above counts 45.
      mark += Trunc(share * card.RogueStackTime);
      upgradeKillNum.push_back(mark);
    }
  }
}

void EvolutionGun::CheckStageChange() {
  const int kills = PlayerCtrl::killenemy;
  // The count must exceed the threshold: with 100, the change comes at 101. One call moves up by
  // one stage at most, and likewise by one upgrade.
  if ((bulletIndex == 0 && unLockLevel >= kStageTwoLevel && kills > stageTwoKillNum) ||
      (bulletIndex == 1 && unLockLevel >= kStageThreeLevel && kills > stageThreeKillNum)) {
    EnterStage(bulletIndex + 1);
  }
  if (upgradeLevel < Count(upgradeKillNum) && At(upgradeKillNum, upgradeLevel) < kills) {
    SoundCore::PlayLock(SoundEnum::voice_levelup);
    PlayFx();
    ++upgradeLevel;
  }
}

void EvolutionGun::EnterStage(int stage) {
  bulletIndex = stage;
  // The model needs a picture for every stage that the gun can reach.
  const Sprite* skin = At(gameObject->Get<EvoGunTextureSet>().textures, stage);
  for (Renderer* part : gameObject->Child("model").FindAllBelow<Renderer>()) {
    part->OwnMaterial().Set(shader::kMainTexture, skin);
  }
}

void EvolutionGun::PlayFx() const {
  evoFx1Go->SetActive(true);
  // The node stays active after its first showing, so later upgrades depend on the restart to be
  // seen.
  for (ParticleSystem* particles : evoFx1Go->FindAllBelow<ParticleSystem>()) particles->Restart();
}

}  // namespace game
