/*
 * Maps the keys of the summons' JSON documents to the fields of their config structs.
 * LoadSummonCfg creates a config with its defaults and hands its Describe to ReadSummonDocument,
 * which parses the text and lets Describe fill the fields.
 */
#include "game/battle/roguelike/summons/summon_documents.h"

#include "engine/scene/fields.h"
#include "game/framework/asset_manager.h"

namespace game {
namespace {

template <class Enum>
void Numbered(Fields& fields, std::string_view name, Enum& value) {
  // The enum passes through an int, and the document holds that number: 1 under "selector" means
  // CircleSelector. Reordering an enum would therefore change what existing documents mean.
  auto number = static_cast<int>(value);
  fields(name, number);
  value = static_cast<Enum>(number);
}

// Keys that a document may have although nothing reads them.
void Unread(Fields& fields, std::initializer_list<std::string_view> names) {
  // The handler ignores the value, so these keys change no field.
  for (const std::string_view name : names) fields.Shorthand(name, [](const Json& /*value*/) {});
}

}  // namespace

void BaseAuroHulkCfg::Describe(Fields& fields) {
  Unread(fields, {"name", "reduceCd", "baseProbability", "addProbability", "addTargetNum", "triggerRange"});
  fields("id", id);
  Numbered(fields, "type", type);
  // The key has to match the documents letter by letter, so its spelling cannot be changed here
  // alone.
  Numbered(fields, "tagetType", tagetType);
  fields("cd", cd);
  fields("baseTargetNum", baseTargetNum);
  fields("baseAtk", baseAtk);
  fields("addAtk", addAtk);
  Numbered(fields, "selector", selector);
  fields("selectorData", selectorData);
  fields("selectorOffset", selectorOffset);
  fields("preFxId", preFxId);
  fields("preDeployDur", preDeployDur);
  Numbered(fields, "preFxOffsetType", preFxOffsetType);
  fields("deployFxId", deployFxId);
  fields("deployDur", deployDur);
  Numbered(fields, "deployFxOffsetType", deployFxOffsetType);
}

void RogueAuroraHulkBallCfg::Describe(Fields& fields) {
  // Describe is not virtual and this one hides the base's, so the shared keys are read only
  // through this explicit call. For the same reason a document must be loaded as its own derived
  // type.
  BaseAuroHulkCfg::Describe(fields);
  fields("atkRadius", atkRadius);
  fields("straightDis", straightDis);
  fields("atkDur", atkDur);
  fields("backStraightDis", backStraightDis);
  fields("backAtkDur", backAtkDur);
}

void RogueAuroraHulkBeaconCfg::Describe(Fields& fields) {
  BaseAuroHulkCfg::Describe(fields);
  fields("attractDur", attractDur);
  fields("vertigoDur", vertigoDur);
  fields("explodeRange", explodeRange);
}

void HellMineComplementCfg::Describe(Fields& fields) {
  Unread(fields, {"name"});
  fields("inActiveDur", inActiveDur);
  fields("explodeDelayDur", explodeDelayDur);
  fields("atkRadius", atkRadius);
  fields("triggerRadius", triggerRadius);
  fields("vertigoDur", vertigoDur);
  fields("lifeTime", lifeTime);
}

void HammerStormCfg::Describe(Fields& fields) {
  Unread(fields, {"name"});
  // The defaults here are zero: without this key the storm would exit at its first update.
  fields("stormLifeTime", stormLifeTime);
  fields("stormAtkSpanTime", stormAtkSpanTime);
  fields("stormCurAtkMul", stormCurAtkMul);
  fields("stormRadius", stormRadius);
}

void ReadSummonDocument(std::string_view key, const std::function<void(Fields&)>& describe) {
  // Nothing is cached here, so each call parses the document again. A caller that needs it often
  // should keep the result, as StormCfg does.
  Fields::Read(Json::Parse(Assets::Require<TextAsset>(key)->text), FieldContext{}, describe);
}

}  // namespace game
