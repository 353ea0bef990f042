/*
 * Gathers the four families' rows into one array indexed by code, built on the first lookup and
 * only read after that.
 */
#include "game/battle/roguelike/cards/effect_codes.h"

#include "game/common.h"

namespace game {
namespace {

constexpr int kLastCode = 136;
using EffectTable = std::array<EffectHandler, kLastCode + 1>;

EffectTable BuildTable() {
  // Value-initialised, so codes without a row stay null.
  EffectTable table{};
  for (const auto family : {StatEffects(), KillEffects(), SummonEffects(), WeaponEffects()}) {
    for (const EffectCode& effect : family) At(table, effect.code) = effect.handler;
  }
  return table;
}

}  // namespace

EffectHandler FindEffect(int code) {
  static const EffectTable table = BuildTable();
  return code >= 0 && code <= kLastCode ? At(table, code) : nullptr;
}

}  // namespace game
