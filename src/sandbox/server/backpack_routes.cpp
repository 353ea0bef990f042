/*
 * Serves the item requests of the calling account: reads its items, adds to them, and raises
 * weapons. A handler parses the body, checks it and writes through call.account, and an empty
 * reply means success. Handlers run inside the dispatcher's transaction, so a throw halfway
 * through Synthesize also undoes the materials it had already taken.
 */
#include "sandbox/server/routes.h"
#include "sandbox/server/wire.h"

namespace sandbox {
namespace {

using engine::Json;

struct Synthesis {
  Item result;
  std::vector<Item> costs;
};

Reply GetBackpack(Call& call) {
  Json items = Json::Array();
  for (const Item& item : call.account.Backpack()) items.Push(ItemJson(item));
  return JsonReply(items);
}

Reply Increase(Call& call) {
  call.account.AddItem(ReadOrRefuse(call.request.body, ItemFrom));
  return {};
}

Reply IncreaseWeaponExp(Call& call) {
  const Item sent = ReadOrRefuse(call.request.body, ItemFrom);
  Item weapon = call.account.HeldWeapon(sent.type_id);
  // The sent experience is added here, whereas IncreaseWeaponLevel replaces it: 30 held and 20
  // sent leave 50.
  weapon.exp = CheckedSum(weapon.exp, sent.exp);
  call.account.Put(weapon);
  return {};
}

// The game sends the old level, and the experience that is left.
Reply IncreaseWeaponLevel(Call& call) {
  const Item sent = ReadOrRefuse(call.request.body, ItemFrom);
  Demand(sent.level >= 0 && sent.exp >= 0, "a negative value");
  Item weapon = call.account.HeldWeapon(sent.type_id);
  // The new level counts from the sent one, not the stored one: a sent 4 stores 5.
  weapon.level = CheckedSum(sent.level, 1);
  weapon.exp = sent.exp;
  call.account.Put(weapon);
  return {};
}

void RaiseWeapon(Account& account, int type, const Item& result) {
  Demand(account.HeldWeapon(type).type_id == result.type_id, "another weapon");
  Demand(result.level >= 0 && result.quality >= 0 && result.exp >= 0 && result.count == 1, "not a weapon");
  account.Put(result);
}

Reply Synthesize(Call& call) {
  const Synthesis synthesis = ReadOrRefuse(call.request.body, [](const Json& json) {
    return Synthesis{ItemFrom(json["newobj"]), ItemsFrom(json["costs"])};
  });
  Demand(!synthesis.costs.empty(), "nothing to raise");
  const int raised = synthesis.costs.front().type_id;
  const bool is_weapon = call.tables.IsWeapon(raised);

  // If the first cost is a weapon, it is the one being raised and must not be consumed, so taking
  // starts at index 1. Otherwise the first cost is a material like the rest and is taken too.
  for (size_t i = is_weapon ? 1 : 0; i < synthesis.costs.size(); ++i) {
    call.account.TakeMaterial(synthesis.costs[i].type_id, synthesis.costs[i].count);
  }
  if (is_weapon) {
    RaiseWeapon(call.account, raised, synthesis.result);
  } else {
    call.account.AddItem(synthesis.result);
  }
  return {};
}

}  // namespace

std::vector<Route> BackpackRoutes() {
  return {
      {"GET", "Backpack/GetBackpack", 0, GetBackpack},
      {"POST", "Backpack/Increase", 0, Increase},
      {"POST", "Backpack/IncreaseWeaponExp", 0, IncreaseWeaponExp},
      {"POST", "Backpack/IncreaseWeaponLevel", 0, IncreaseWeaponLevel},
      {"POST", "Backpack/Synthesize", 0, Synthesize},
  };
}

}  // namespace sandbox
