// The rule that keeps a burning enemy visible: every card that can set one alight needs the burn's effect.
#include "content/table_rules/table_check.h"
#include "game/data/tables/all_tables.h"

namespace content {
namespace {

// The key under which the battle's pools look for the effect shown on a burning enemy.
constexpr std::string_view kBurnEffect = "fx_RL_BeFire";
// Blasts and falling fires, the beacon's blast, and the weapons' ignite chance.
constexpr std::array kIgnitingCodes = {75, 90, 100, 106};

}  // namespace

void CheckBurns(TableCheck& check) {
  if (check.HasAsset("templates", std::string(kBurnEffect))) return;
  check.EachRow<RougueLikeTable>([](const RougueLike& card, const RowCheck& row) {
    for (const int code : card.Taype) {
      if (!Has(kIgnitingCodes, code)) continue;
      row.Expect("Taype", false,
                 fmt::format("has code {}, which sets enemies alight, but the template \"{}\" of a burn is missing",
                             code, kBurnEffect));
    }
  });
}

}  // namespace content
