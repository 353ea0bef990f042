/*
 * Answers the requests about ranks, mails, the notice, feedback and gift codes. Handlers use
 * Call::Sql for the account's own rows and the database directly for what all accounts share, such
 * as the rank list and the codes. A mail or a code is credited and marked as used within the same
 * transaction, so a refusal in between leaves neither done.
 */
#include "sandbox/server/routes.h"
#include "sandbox/server/wire.h"

namespace sandbox {
namespace {

using engine::Json;

constexpr int kMailUnclaimed = 0;
constexpr int kMailClaimed = 2;

// The game adds the weapons and materials of a mail or a gift code by calls of its own.
void CreditCurrencies(Account& account, const std::vector<Gift>& gifts) {
  // Nothing is filtered by type here; what becomes of a weapon's id is up to AddCurrency.
  for (const Gift& gift : gifts) account.AddCurrency(gift.type_id, gift.count);
}

// Only the known members, each of the right kind: every other player reads the entry.
Json RankEntryFrom(const Json& sent) {
  Json cards = Json::Array();
  for (const Json& card : sent["cards"].Items()) {
    cards.Push(Json::Object({{"id", card["id"].Int()}, {"count", card["count"].Int()}}));
  }
  return Json::Object({{"userId", sent["userId"].String()},
                       {"nickName", sent["nickName"].String()},
                       {"weaponTypeId", sent["weaponTypeId"].Int()},
                       {"duration", sent["duration"].Int()},
                       {"cards", cards}});
}

Reply GetTianTi(Call& call) {
  Json entries = Json::Array();
  // The longest run comes first, and equal ones go by account, so the order is stable between
  // calls.
  for (const auto& row : call.database.Run("SELECT entry FROM ranks ORDER BY duration DESC, account")) {
    entries.Push(Json::Parse(row.Text(0)));
  }
  return JsonReply(entries);
}

Reply GetUserTianTi(Call& call) {
  const auto rows = call.Sql("SELECT entry FROM ranks WHERE account = ?");
  // An account without a run gets status 204 and an empty body, not a JSON value.
  return rows.empty() ? Reply{.status = status::kNoContent} : JsonReply(Json::Parse(rows.front().Text(0)));
}

Reply RankTianTi(Call& call) {
  const Json entry = ReadOrRefuse(call.request.body, RankEntryFrom);
  const int duration = entry["duration"].Int();
  Demand(duration >= 0 && call.tables.IsWeapon(entry["weaponTypeId"].Int()), "not a run");
  // Keeps one row per account with its best run. With 300 stored, 250 or another 300 changes
  // nothing and still succeeds, while 301 replaces both duration and entry. The parameters are
  // numbered because the duration is used twice.
  call.Sql(
      "INSERT INTO ranks VALUES (?1, ?2, ?3) ON CONFLICT DO UPDATE SET duration = ?2, entry = ?3 WHERE duration < ?2",
      duration, entry.Dump());
  return {};
}

Reply PullMail(Call& call) {
  Json mails = Json::Array();
  // The argument is a lower bound that is itself left out: 7 yields the mails from 8 on, claimed
  // ones included.
  for (const auto& row :
       call.Sql("SELECT id, claimed, content FROM mails WHERE account = ? AND id > ? ORDER BY id", call.Number(0))) {
    const int state = row.Int(1) != 0 ? kMailClaimed : kMailUnclaimed;
    mails.Push(Json::Object({{"id", row.Int(0)}, {"state", state}, {"content", row.Text(2)}}));
  }
  return JsonReply(mails);
}

struct StoredMail {
  bool claimed;
  std::string content;
};

// Looks for the id among the account's own mails, so another player's mail gets the same 404 as
// one that does not exist. Callers need no check for a missing row.
StoredMail OwnMail(const Call& call) {
  const auto rows = call.Sql("SELECT claimed, content FROM mails WHERE account = ? AND id = ?", call.Number(0));
  if (rows.empty()) throw Refusal(status::kNotFound, "no such mail");
  return {rows.front().Int(0) != 0, rows.front().Text(1)};
}

Reply ClaimMail(Call& call) {
  const StoredMail mail = OwnMail(call);
  Demand(!mail.claimed, "already claimed");
  // A mail's content may be any text, as PostRawMail stores it unread, so it is parsed under
  // ReadOrRefuse. If that refuses, the mail stays unclaimed.
  CreditCurrencies(call.account,
                   ReadOrRefuse(mail.content, [](const Json& content) { return GiftsFrom(content["MailItems"]); }));
  call.Sql("UPDATE mails SET claimed = 1 WHERE account = ? AND id = ?", call.Number(0));
  return {};
}

Reply DeleteMail(Call& call) {
  // The whole list is read before the first deletion.
  const auto ids = ReadOrRefuse(call.request.body, [](const Json& list) {
    std::vector<int> numbers;
    for (const Json& id : list.Items()) numbers.push_back(id.Int());
    return numbers;
  });
  for (const int id : ids) {
    // Only a mail of another account is refused. An id that nobody has passes, so deleting twice
    // succeeds. If 4 in the list [3, 4] is another's, the refusal brings 3 back as well.
    if (!call.Sql("SELECT id FROM mails WHERE account != ? AND id = ?", id).empty()) {
      throw Refusal(status::kNotFound, "no such mail");
    }
    call.Sql("DELETE FROM mails WHERE account = ? AND id = ?", id);
  }
  return {};
}

Reply AddFeedback(Call& call) {
  call.Sql("INSERT INTO feedback VALUES (?, ?)", call.request.Parameter("content"));
  return {};
}

// The items go out as a string that holds JSON, not as a nested array, hence the default of "[]".
Reply AwardReply(GiftCodeState state, const std::string& items = "[]") {
  return JsonReply(Json::Object({{"state", static_cast<int>(state)}, {"items", items}}));
}

Reply ReceiveAward(Call& call) {
  const std::string code = call.request.Parameter("key");
  const auto rows = call.database.Run("SELECT state, gifts FROM gift_codes WHERE code = ?", {code});
  // A code without a row counts as kUnknown. This and the other failures are ordinary replies with
  // a state, not refusals.
  const auto state = rows.empty() ? GiftCodeState::kUnknown : static_cast<GiftCodeState>(rows.front().Int(0));
  if (state != GiftCodeState::kAccepted) return AwardReply(state);

  call.Sql("INSERT OR IGNORE INTO redeemed VALUES (?, ?)", code);
  // The insert is ignored if this account has redeemed the code, so no changed row means a repeat.
  // It precedes the credit, which a repeat therefore never reaches.
  if (call.database.ChangedRows() == 0) return AwardReply(GiftCodeState::kAlreadyRedeemed);
  const std::string& gifts = rows.front().Text(1);
  CreditCurrencies(call.account, GiftsFrom(Json::Parse(gifts)));
  return AwardReply(state, gifts);
}

}  // namespace

std::vector<Route> ServiceRoutes() {
  return {
      {"GET", "Rank/GetTianTi", 0, GetTianTi},
      {"GET", "Rank/GetUserTianTi", 0, GetUserTianTi},
      {"POST", "Rank/RankTianTi", 0, RankTianTi},
      {"GET", "Notification/PullMail", 1, PullMail},
      {"POST", "Notification/ClaimMail", 1, ClaimMail},
      {"GET", "Notification/GetClaimMailState", 1, [](Call& call) { return BoolReply(OwnMail(call).claimed); }},
      {"POST", "Notification/DeleteMail", 0, DeleteMail},
      {"GET", "Notification/GetNotice", 0, [](Call& call) { return TextReply(call.notice); }},
      {"POST", "Feedback/Add", 0, AddFeedback},
      {"POST", "Award/ReceiveAward", 0, ReceiveAward},
  };
}

}  // namespace sandbox
