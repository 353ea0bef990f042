/*
 * Answers the requests about genes, level counts, sign-ins and daily gifts. ProgressRoutes ties
 * each path to a handler, which takes its arguments through Call::Number and reaches the account's
 * own rows through Call::Sql. Handlers refuse by throwing from Demand, at times after a change is
 * made, and count on the transaction around the call to take that change back.
 */
#include "sandbox/server/routes.h"
#include "sandbox/server/wire.h"

namespace sandbox {
namespace {

using engine::Json;

constexpr int kGeneSlots = 8;
constexpr int kSignInDays = 7;

Reply GetUserGenes(Call& call) {
  Json genes = Json::Array();
  // The slot is not sent: an entry's place in the array stands for it, which works because LevelUp
  // leaves no gaps.
  for (const auto& row : call.Sql("SELECT talent, level FROM genes WHERE account = ? ORDER BY slot")) {
    genes.Push(Json::Object({{"quality", row.Int(0)}, {"level", row.Int(1)}}));
  }
  return JsonReply(genes);
}

// Any talent and level will do: the game re-rolls them without telling the server.
Reply LevelUp(Call& call) {
  const int slot = call.Number(0);
  const int level = call.Number(1);
  const int gold = call.Number(2);
  const int talent = call.Number(3);
  const int open_slots = engine::Count(call.Sql("SELECT slot FROM genes WHERE account = ?"));
  // A slot may be an open one or the next to open. With 3 open, 0 to 3 pass and 4 is refused; with
  // all 8 open, 8 fails the last test.
  Demand(slot >= 0 && slot <= open_slots && slot < kGeneSlots, "no such slot");
  // Gold is negated below, so a negative amount would be a credit.
  Demand(level >= 0 && gold >= 0 && talent >= 0, "a negative value");

  call.account.AddCurrency(type_id::kGold, -gold);
  // A new slot sent without gold is paid for in diamonds, at the price of the store row numbered
  // one above it: slot 2 costs what row 3 says.
  if (slot == open_slots && gold == 0) {
    call.account.AddCurrency(type_id::kDiamond, -call.tables.diamond_price.at(slot + 1));
  }
  call.Sql("INSERT OR REPLACE INTO genes VALUES (?, ?, ?, ?)", slot, talent, level);
  return {};
}

Reply GetGameLevel(Call& call) {
  const AccountState state = call.account.State();
  return JsonReply(Json::Object({{"classicsNum", state.normal_levels}, {"rageNum", state.difficult_levels}}));
}

Reply UpdateGameLevel(Call& call) {
  call.account.Edit([&](AccountState& state) {
    // The arguments are added to the stored counts: 5 stored and 2 sent make 7.
    state.normal_levels = CheckedSum(state.normal_levels, call.Number(0));
    state.difficult_levels = CheckedSum(state.difficult_levels, call.Number(1));
  });
  return {};
}

// "allowSignIn" is true once today's reward has been claimed.
Reply GetLastSignIn(Call& call) {
  const AccountState state = call.account.State();
  return JsonReply(
      Json::Object({{"signInNum", state.sign_ins}, {"allowSignIn", state.last_sign_in_day == call.today}}));
}

Reply SignIn(Call& call) {
  call.account.Edit([&](AccountState& state) {
    // The day starts as 0, which no date equals, so a new account passes. Both checks come before
    // the changes, and the count is never reset here: after the seventh claim each further one is
    // refused.
    Demand(state.last_sign_in_day != call.today, "already signed in today");
    Demand(state.sign_ins < kSignInDays, "every day is claimed");
    state.last_sign_in_day = call.today;
    ++state.sign_ins;
  });
  return {};
}

Reply GetDailyGiftRecord(Call& call) {
  Json gifts = Json::Array();
  // Only today's rows are read, so the list starts empty again each day without a cleanup.
  for (const auto& row : call.Sql("SELECT gift FROM daily_gifts WHERE account = ? AND day = ?", call.today)) {
    gifts.Push(Json::Object({{"giftId", row.Int(0)}}));
  }
  return JsonReply(gifts);
}

// The paid gifts are credited by their payment.
Reply AddDailyGiftRecord(Call& call) {
  const int gift = call.Number(0);
  Demand(gift >= kFreeDailyGiftRow && gift <= kLastDailyGiftRow, "no such gift");
  call.Sql("INSERT OR IGNORE INTO daily_gifts VALUES (?, ?, ?)", call.today, gift);
  // A paid gift may be recorded twice without complaint, as nothing is granted for it here.
  if (gift != kFreeDailyGiftRow) return {};

  // The insert ignores a row that exists, so no changed row means a second claim. This is read
  // before the grants, while it still tells of that insert.
  Demand(call.database.ChangedRows() == 1, "already taken today");
  for (const Gift& good : call.tables.free_daily_gift) {
    call.account.Grant({.type_id = good.type_id, .count = good.count});
  }
  return {};
}

}  // namespace

std::vector<Route> ProgressRoutes() {
  return {
      {"GET", "User/GetUserGenes", 0, GetUserGenes},
      {"POST", "User/LevelUp", 4, LevelUp},
      {"GET", "User/GetGameLevel", 0, GetGameLevel},
      {"POST", "User/UpdateGameLevel", 2, UpdateGameLevel},
      {"GET", "User/GetLastSignIn", 0, GetLastSignIn},
      {"POST", "User/SignIn", 0, SignIn},
      {"GET", "User/GetDailyGiftRecord", 0, GetDailyGiftRecord},
      {"POST", "User/AddDailyGiftRecord", 1, AddDailyGiftRecord},
      {"POST", "User/HangSignIn", 0, [](Call& /*call*/) { return TextReply("0"); }},
  };
}

}  // namespace sandbox
