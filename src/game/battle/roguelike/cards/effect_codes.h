// The table that turns a slot's effect code into what it does.
#pragma once

#include <span>

namespace game {

class CardSlot;

// A handler runs again when its slot is undone. Only those that go through CardSlot::Undoable or ChangeCount take
// anything back; the rest repeat themselves.
using EffectHandler = void (*)(const CardSlot& slot);

struct EffectCode {
  int code;
  EffectHandler handler;
};

// Null for a code that does nothing.
EffectHandler FindEffect(int code);

// The table's rows, each family beside its handlers.
std::span<const EffectCode> StatEffects();
std::span<const EffectCode> KillEffects();
std::span<const EffectCode> SummonEffects();
std::span<const EffectCode> WeaponEffects();

}  // namespace game
