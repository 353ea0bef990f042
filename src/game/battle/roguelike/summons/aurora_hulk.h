// Summons that deploy by themselves in three steps: a warning, the strike and the end.
#pragma once

#include "game/battle/roguelike/effects/shape_checker.h"
#include "game/battle/roguelike/summons/aurora_hulk_manager.h"
#include "game/battle/roguelike/summons/summon_documents.h"
#include "game/common.h"
#include "game/framework/base_obj.h"

namespace game {

class BallObj;
class BaseEffectFx;
class EnemyObj;

// Steps that each run once and then last for their own time.
class StepClock {
 public:
  static constexpr int kSteps = 3;

  // The step that begins in this frame, if one does.
  std::optional<int> Advance(const std::array<float, kSteps>& stepDur);
  // The next step is the first again. What is left of the present one still has to pass.
  void Rewind() { stepIndex = 0; }

 private:
  int stepIndex = 0;
  float curStepDur = 0;
};

class BaseAuroraHulk : public Tracked {
 public:
  explicit BaseAuroraHulk(int slot) : id(slot) {}
  virtual ~BaseAuroraHulk() = default;
  BaseAuroraHulk(const BaseAuroraHulk&) = delete;
  BaseAuroraHulk& operator=(const BaseAuroraHulk&) = delete;

  // Reads the document of its slot and starts the first cool-down.
  virtual void SetRogueCfg();
  virtual void Update() = 0;
  // Starts a deployment.
  virtual void CheckDeploy();
  // Ends whatever is deployed.
  virtual void Reset();
  void RefreshAtk();

  const int id;
  BaseAuroHulkCfg baseAuroHulkCfg;
  int curAtk = 0;
  float cdDur = 0;

 protected:
  void InitCfg(const BaseAuroHulkCfg& cfg);
  void UpdateDeploy();
  virtual void PreDeployEffect();
  virtual void DeployEffect();
  virtual void DeployEnd();

  // Everyone in its shape or, with no shape, the nearest few.
  void GetTarget();
  // The visuals of the warning and of the strike: on the anchor, or on one enemy.
  void SetPreFx(float fxDur);
  void SetPreFx(const EnemyObj& enemy, float fxDur);
  void SetDeployFx(float fxDur);
  void SetDeployFx(const EnemyObj& enemy, float fxDur);

  bool cdTimerBegin = true;  // Cooling down, not deploying.
  float leftDur = 0;
  std::vector<Take<EnemyObj>> enemys;
  std::unique_ptr<BaseShapeChecker> selector;
  Ref<Node> selectorTra;  // The anchor of the shape.
  Vec3 deployFxOffset{0};

 private:
  void SetSelector();
  void SetRangeSelector();
  void Play(int fx_id, float seconds, Node* target, const Vec3& offset);
  void EndEffects();

  StepClock steps_;
  std::vector<Take<BaseEffectFx>> baseEffectFxes;
};

// Deploys whenever its cool-down ends. By itself it is the arc strike.
class CDAuroraHulk : public BaseAuroraHulk {
 public:
  using BaseAuroraHulk::BaseAuroraHulk;
  void Update() override;
};

// Deploys by chance on a shot of the hero's, once it has cooled down.
class ProbabilityAuroraHulk : public BaseAuroraHulk {
 public:
  using BaseAuroraHulk::BaseAuroraHulk;
  void Update() override;
  void CheckDeploy() override;

  float probability = 0;  // Percent, less one.

 private:
  bool CheckProbability() const { return probability >= static_cast<float>(Random::Int(0, 100)); }
  void DeployEffect() override;
};

class AuroraHulkLaser : public ProbabilityAuroraHulk {
 public:
  AuroraHulkLaser() : ProbabilityAuroraHulk(hulk_slot::kLaser) {}
};

// Keeps a ball out for the length of each deployment.
class AuroraHulkBall : public CDAuroraHulk {
 public:
  AuroraHulkBall() : CDAuroraHulk(hulk_slot::kBall) {}
  void SetRogueCfg() override;
  void Reset() override;

 private:
  void PreDeployEffect() override;
  void DeployEnd() override;
  void Recall();

  std::optional<RogueAuroraHulkBallCfg> ball_cfg_;
  Take<BallObj> ball_;
};

}  // namespace game
