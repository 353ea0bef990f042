// The parameter documents that tune the summons. A key that a document leaves out keeps its default.
#pragma once

#include "game/common.h"

namespace game {

// These four are stored as their numbers.
enum class AuroraHulkType { CD, AtkProbability };
enum class AuroraHulkTargetType { Single, Range };  // A visual on each target, or one at the anchor.
enum class AuroraHulkSelector { Diastance, CircleSelector, RectangleSelector };
enum class FxOffset { Low, Middle, Top };  // Where a visual sits on an enemy.

// "AuroraHulkCfg0_json" to "AuroraHulkCfg3_json".
struct BaseAuroHulkCfg {
  static constexpr int kNoFx = -1;

  int id = 0;
  AuroraHulkType type = AuroraHulkType::CD;
  AuroraHulkTargetType tagetType = AuroraHulkTargetType::Single;
  float cd = 0;
  int baseTargetNum = 0;  // When there is no shape.
  int baseAtk = 0;
  int addAtk = 0;  // For each level of the hero.

  AuroraHulkSelector selector = AuroraHulkSelector::Diastance;
  std::vector<float> selectorData;
  Vec3 selectorOffset{0};

  // The warning, then the strike.
  int preFxId = kNoFx;
  float preDeployDur = 0;
  FxOffset preFxOffsetType = FxOffset::Low;
  int deployFxId = kNoFx;
  float deployDur = 0;
  FxOffset deployFxOffsetType = FxOffset::Low;

  void Describe(Fields& fields);
};

struct RogueAuroraHulkBallCfg : BaseAuroHulkCfg {
  float atkRadius = 0;
  // The length and the seconds of the first leg, then of the second.
  float straightDis = 0;
  float atkDur = 0;
  float backStraightDis = 0;
  float backAtkDur = 0;

  void Describe(Fields& fields);
};

struct RogueAuroraHulkBeaconCfg : BaseAuroHulkCfg {
  float attractDur = 0;
  float vertigoDur = 0;
  std::vector<float> explodeRange;  // The shape's data for the blast.

  void Describe(Fields& fields);
};

// "HellMineCfg_json".
struct HellMineComplementCfg {
  float inActiveDur = 1;      // From laying to arming.
  float explodeDelayDur = 1;  // The fuse.
  float atkRadius = 2;
  float triggerRadius = 1;
  float vertigoDur = 1;
  float lifeTime = 5;  // After this it goes off by itself.

  void Describe(Fields& fields);
};

// "HammerStormCfg_json".
struct HammerStormCfg {
  float stormLifeTime = 0;
  float stormAtkSpanTime = 0;
  float stormCurAtkMul = 0;
  float stormRadius = 0;

  void Describe(Fields& fields);
};

// A missing or broken document is a fault.
void ReadSummonDocument(std::string_view key, const std::function<void(Fields&)>& describe);

template <class Cfg>
Cfg LoadSummonCfg(std::string_view key) {
  Cfg cfg;
  ReadSummonDocument(key, [&cfg](Fields& fields) { cfg.Describe(fields); });
  return cfg;
}

template <class Cfg>
Cfg LoadHulkCfg(int slot) {
  return LoadSummonCfg<Cfg>(fmt::format("AuroraHulkCfg{}_json", slot));
}

}  // namespace game
