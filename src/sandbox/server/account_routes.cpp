/*
 * Handles the requests about an account's currencies, nickname, order ids and bulk purchases. Each
 * handler works on the account that its Call carries, and AccountRoutes ties it to a method, a
 * path and an argument count.
 */
#include "engine/core/cipher.h"
#include "sandbox/server/routes.h"
#include "sandbox/server/wire.h"

namespace sandbox {
namespace {

using engine::Json;

constexpr size_t kMaxNickNameBytes = 256;
constexpr int kOrderIdLength = 20;

Reply GetAccountInfo(Call& call) {
  const AccountState state = call.account.State();
  // The names are those of the wire: "strength" carries the energy, and "loginTicks" the time at
  // which the account was created.
  return JsonReply(Json::Object({{"flags", state.flags},
                                 {"gold", state.gold},
                                 {"diamond", state.diamond},
                                 {"isVip", state.vip},
                                 {"strength", state.energy},
                                 {"nickName", state.nick_name},
                                 {"loginTicks", state.created_ticks}}));
}

// Makes one plain handler for each currency. The result of AddCurrency is ignored, so kType must
// be a currency, or the request would succeed and change nothing.
template <int kType>
Reply AddCurrency(Call& call) {
  call.account.AddCurrency(kType, call.Number(0));
  return {};
}

Reply UpdateNickName(Call& call) {
  const std::string& name = call.arguments.at(0);
  // The limit counts bytes: a Chinese character takes three in UTF-8, so 85 of them fit.
  Demand(!name.empty() && name.size() <= kMaxNickNameBytes, "not a nickname");
  call.account.Edit([&](AccountState& state) {
    state.nick_name = name;
    // From now on IsFirstUpdateNickName answers false.
    state.renamed = true;
  });
  return {};
}

Reply NewOrderId(Call& call) {
  const std::string id = engine::RandomToken(kOrderIdLength);
  // Only the id is passed; the account is bound ahead of it, so that column must come first.
  call.Sql("INSERT INTO orders (account, id) VALUES (?, ?)", id);
  return TextReply(id);
}

// The game pays the price by a call of its own.
Reply Buy10Times(Call& call) {
  // The two prices are only checked for their sign; nothing is charged here.
  Demand(call.Number(0) >= 0 && call.Number(1) >= 0, "not a price");
  for (const Item& item : ReadOrRefuse(call.request.body, ItemsFrom)) call.account.AddItem(item);
  return {};
}

}  // namespace

std::vector<Route> AccountRoutes() {
  // The number in each route must cover the highest argument index its handler reads: Buy10Times
  // reads 0 and 1, so it has 2.
  return {
      {"GET", "Account/GetAccountInfo", 0, GetAccountInfo},
      {"POST", "Account/IncreaseStrength", 1, AddCurrency<type_id::kEnergy>},
      {"POST", "Account/IncreaseGold", 1, AddCurrency<type_id::kGold>},
      // In spite of its name it carries the signed change, like the other two.
      {"POST", "Account/DecreaseDiamond", 1, AddCurrency<type_id::kDiamond>},
      {"POST", "Account/UpdateNickName", 1, UpdateNickName},
      {"POST", "Account/IsFirstUpdateNickName", 0, [](Call& call) { return BoolReply(!call.account.State().renamed); }},
      {"GET", "Account/TrySetLockFlag", 0, [](Call& /*call*/) { return BoolReply(false); }},
      {"GET", "Account/NewOrderId", 0, NewOrderId},
      {"POST", "Account/Buy10Times", 2, Buy10Times},
  };
}

}  // namespace sandbox
