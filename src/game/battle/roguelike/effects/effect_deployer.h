// What carries a skill out: a cast in four timed steps, or the area that a summoning skill leaves behind.
#pragma once

#include "game/battle/roguelike/effects/effect.h"
#include "game/battle/roguelike/effects/shape_checker.h"
#include "game/framework/base_obj.h"

namespace game {

class BaseEffectFx;

class BaseEffectDeployer {
 protected:
  using Visuals = std::vector<Take<BaseEffectFx>>;

  BaseEffectDeployer(EnemyObj& caster, std::shared_ptr<const Effect> skill);

  void SelectTarget();
  // Targets that have left the field since they were selected are skipped.
  void ModifyProperty();
  static void ModifyEnemyProperty(const Take<EnemyObj>& target, const std::vector<PropertyChange>& changes);
  static void EndVisuals(const Visuals& visuals);

  Take<EnemyObj> deployer;
  std::shared_ptr<const Effect> effect;
  std::unique_ptr<BaseShapeChecker> selector;
  Visuals effectFxs;

 private:
  void SelectTargetInRange();
  void SelectPlayerInRange();
  bool Holds(Node& node) const;

  Ref<EnemyObj> blamed_;  // The caster, even after its death.
  std::vector<Take<EnemyObj>> targets;
  bool isPlayerInRange = false;
};

// One cast.
class CommonEffectDeployer : public BaseEffectDeployer {
 public:
  CommonEffectDeployer(EnemyObj& caster, std::shared_ptr<const Effect> skill);

  void Update();
  void InterruptCast() const;

 private:
  void PreCast();
  void Casting();
  void AftCast();
  void EndCast();
  void SpanCasting();
  void SummonMagicCircle();
  void SetPreCastFx();
  void SetCastFx();
  void ModifyCasterProperty() const;
  // The most wounded enemy when the cast began or, if that one has left, the caster.
  Node& SummonPoint() const;

  size_t stepIndex = 0;
  float curStepDur = 0;
  bool isCasting = false;
  float curCastingSpan = 0;
  Visuals alertFxs;
  Take<EnemyObj> summonPos;
};

// An area that stays where it was put, and outlives its caster.
class EffectRuleDeployer : public BaseEffectDeployer {
 public:
  EffectRuleDeployer(EnemyObj& caster, const Node& place, std::shared_ptr<const Effect> skill, Visuals visuals);

  void Update();
  void EndEffect();

 private:
  void SpanEffect();

  float lifeTime;
  float curEffectSpan = 0;
};

}  // namespace game
