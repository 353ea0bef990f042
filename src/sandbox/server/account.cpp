/*
 * Keeps accounts in an SQLite database and applies the rules for changing them. Accounts turns a
 * token into an Account by the token's hash, and an Account is a light view that reads and writes
 * the rows of one id. Currencies are columns of the account's row and go through Edit, while
 * weapons and materials are rows in items and go through Put. A change that breaks a rule throws
 * before its own write.
 */
#include "sandbox/server/account.h"

#include <limits>

#include "engine/core/cipher.h"
#include "sandbox/channel_token.h"
#include "sandbox/server/message.h"
#include "sandbox/server/wire.h"

namespace sandbox {
namespace {

// Run at every start, hence IF NOT EXISTS; a column added here does not reach a table that already
// exists. The UNIQUE pair on items is what the upsert in Put relies on.
constexpr const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS accounts (
  id INTEGER PRIMARY KEY, channel_hash TEXT NOT NULL UNIQUE, created_ticks INTEGER NOT NULL,
  flags INTEGER DEFAULT 0, gold INTEGER DEFAULT 0, diamond INTEGER DEFAULT 0, energy INTEGER DEFAULT 0,
  vip INTEGER DEFAULT 0, nick_name TEXT DEFAULT '', renamed INTEGER DEFAULT 0,
  normal_levels INTEGER DEFAULT 0, difficult_levels INTEGER DEFAULT 0,
  sign_ins INTEGER DEFAULT 0, last_sign_in_day INTEGER DEFAULT 0);
CREATE TABLE IF NOT EXISTS logins (token_hash TEXT PRIMARY KEY, account INTEGER);
CREATE TABLE IF NOT EXISTS items (
  account INTEGER, type INTEGER, level INTEGER, quality INTEGER, count INTEGER, exp INTEGER, UNIQUE (account, type));
CREATE TABLE IF NOT EXISTS genes (account INTEGER, slot INTEGER, talent INTEGER, level INTEGER, UNIQUE (account, slot));
CREATE TABLE IF NOT EXISTS daily_gifts (account INTEGER, day INTEGER, gift INTEGER, UNIQUE (account, day, gift));
CREATE TABLE IF NOT EXISTS ranks (account INTEGER PRIMARY KEY, duration INTEGER, entry TEXT);
CREATE TABLE IF NOT EXISTS mails (
  id INTEGER PRIMARY KEY AUTOINCREMENT, account INTEGER, claimed INTEGER DEFAULT 0, content TEXT);
CREATE TABLE IF NOT EXISTS feedback (account INTEGER, content TEXT);
CREATE TABLE IF NOT EXISTS gift_codes (code TEXT PRIMARY KEY, state INTEGER, gifts TEXT);
CREATE TABLE IF NOT EXISTS redeemed (account INTEGER, code TEXT, UNIQUE (account, code));
CREATE TABLE IF NOT EXISTS orders (
  id TEXT PRIMARY KEY, account INTEGER, paid INTEGER DEFAULT 0, announced INTEGER DEFAULT 0, product TEXT DEFAULT '');
)sql";

constexpr int kStartingGold = 1000;
constexpr int kFirstNickNumber = 1000;

Mail WelcomeMail() {
  return {"欢迎来到隔离区 · Welcome",
          "幸存者，欢迎归队！城里的情况越来越糟，这份补给请先收下。记住：别停下脚步。\n\n"
          "Welcome back, survivor! The city gets worse by the day, so take these supplies first. And remember: keep "
          "moving.",
          {{type_id::kGold, 2000}, {type_id::kDiamond, 100}, {type_id::kLowMaterial, 2}}};
}

Item ReadItem(const engine::Database::Row& row) {
  return {IntAt(row, 0), IntAt(row, 1), IntAt(row, 2), IntAt(row, 3), IntAt(row, 4)};
}

}  // namespace

int CheckedSum(int held, int change) {
  // Added in 64 bits, so an overflow is seen and not wrapped: 2147483647 + 1 is refused as "too
  // much", and 50 - 80 gives -30, "not enough".
  const std::int64_t sum = std::int64_t{held} + change;
  Demand(sum >= 0, "not enough");
  Demand(sum <= std::numeric_limits<int>::max(), "too much");
  return static_cast<int>(sum);
}

AccountState Account::State() const {
  const engine::Database::Row row =
      database_
          .Run(
              "SELECT flags, gold, diamond, energy, vip, nick_name, renamed, created_ticks, normal_levels, "
              "difficult_levels, sign_ins, last_sign_in_day FROM accounts WHERE id = ?",
              {id_})
          .at(0);
  // Filled by position, so the SELECT list, these indexes and the fields of AccountState must
  // change together.
  return {IntAt(row, 0),      IntAt(row, 1), IntAt(row, 2), IntAt(row, 3), IntAt(row, 4) != 0, row.Text(5),
          IntAt(row, 6) != 0, row.Int(7),    IntAt(row, 8), IntAt(row, 9), IntAt(row, 10),     IntAt(row, 11)};
}

// Reads the whole state, lets the callback change it and writes it back. If the callback throws,
// nothing is written. An Edit of the same account inside the callback would be overwritten by the
// outer write. created_ticks is not in the UPDATE, so a change to it is dropped.
void Account::Edit(const std::function<void(AccountState&)>& change) {
  AccountState state = State();
  change(state);
  database_.Run(
      "UPDATE accounts SET flags = ?, gold = ?, diamond = ?, energy = ?, vip = ?, nick_name = ?, renamed = ?, "
      "normal_levels = ?, difficult_levels = ?, sign_ins = ?, last_sign_in_day = ? WHERE id = ?",
      {state.flags, state.gold, state.diamond, state.energy, int{state.vip}, state.nick_name, int{state.renamed},
       state.normal_levels, state.difficult_levels, state.sign_ins, state.last_sign_in_day, id_});
}

bool Account::AddCurrency(int type, int amount) {
  // Points at the field to change and stays null for a type that is no currency. With 100 gold, an
  // amount of -30 leaves 70.
  int AccountState::*balance = nullptr;
  if (type == type_id::kGold) balance = &AccountState::gold;
  if (type == type_id::kDiamond) balance = &AccountState::diamond;
  if (type == type_id::kEnergy) balance = &AccountState::energy;
  if (balance == nullptr) return false;
  Edit([&](AccountState& state) { state.*balance = CheckedSum(state.*balance, amount); });
  return true;
}

std::vector<Item> Account::Backpack() const {
  std::vector<Item> items;
  // A used-up stack keeps its row with count 0 and is only hidden here, so it returns to its old
  // place when refilled. Find does return such a row.
  for (const auto& row : database_.Run(
           "SELECT type, level, quality, count, exp FROM items WHERE account = ? AND count > 0 ORDER BY rowid",
           {id_})) {
    items.push_back(ReadItem(row));
  }
  return items;
}

std::optional<Item> Account::Find(int type) const {
  const auto rows =
      database_.Run("SELECT type, level, quality, count, exp FROM items WHERE account = ? AND type = ?", {id_, type});
  return rows.empty() ? std::nullopt : std::optional(ReadItem(rows.front()));
}

Item Account::HeldWeapon(int type) const {
  const std::optional<Item> held = Find(type);
  Demand(held && tables_.IsWeapon(type), "no such weapon in the backpack");
  return *held;
}

void Account::AddItem(const Item& item) {
  Demand(item.count >= 0 && item.level >= 0 && item.quality >= 0 && item.exp >= 0, "a negative value");
  const std::optional<Item> held = Find(item.type_id);
  if (tables_.IsMaterial(item.type_id)) {
    // The caller supplies only the count; the quality comes from the table. Holding 3 and adding 2
    // stores 5.
    Put({.type_id = item.type_id,
         .quality = tables_.QualityOf(item.type_id),
         .count = CheckedSum(held ? held->count : 0, item.count)});
    return;
  }
  Demand(tables_.IsWeapon(item.type_id), "no such item");
  // One weapon is stored whatever count the item names.
  if (!held) Put({item.type_id, item.level, item.quality, 1, item.exp});
}

void Account::TakeMaterial(int type, int count) {
  Demand(tables_.IsMaterial(type) && count >= 0, "not a material cost");
  // Needed for a material that was never held: a cost of 0 would pass the sum below and store the
  // blank item.
  if (count == 0) return;
  // A missing stack counts as 0, so any real cost is refused by CheckedSum before Put could store
  // an item without its type.
  Item stack = Find(type).value_or(Item{.count = 0});
  stack.count = CheckedSum(stack.count, -count);
  Put(stack);
}

void Account::Put(const Item& item) {
  // Updating in place keeps the rowid, and with it the item's position in the backpack. Replacing
  // the row would move it to the end.
  database_.Run(
      "INSERT INTO items VALUES (?1, ?2, ?3, ?4, ?5, ?6) "
      "ON CONFLICT DO UPDATE SET level = ?3, quality = ?4, count = ?5, exp = ?6",
      {id_, item.type_id, item.level, item.quality, item.count, item.exp});
}

void Account::Grant(Item item) {
  // Currencies must be tried first, since AddItem refuses their types. For them the count is the
  // amount.
  if (AddCurrency(item.type_id, item.count)) return;
  if (item.quality == 0) item.quality = tables_.QualityOf(item.type_id);
  AddItem(item);
}

int Account::AddMail(const std::string& content) {
  database_.Run("INSERT INTO mails (account, content) VALUES (?, ?)", {id_, content});
  // Read straight after the INSERT, as another insert on this connection would change it.
  return static_cast<int>(database_.LastInsertedId());
}

Accounts::Accounts(const engine::Path& file, Tables tables) : database_(file), tables_(std::move(tables)) {
  // A commit still survives the death of the process, and no request waits for the disk.
  database_.RunScript("PRAGMA synchronous = NORMAL");
  database_.Transaction([this] { database_.RunScript(kSchema); });
}

Account Accounts::FindOrCreate(const std::string& channel_token, engine::WallTime now) {
  // Checked here because an unknown token creates an account; in the other lookups it simply finds
  // no row.
  if (!IsChannelToken(channel_token)) throw Refusal(status::kUnauthorized, "not a channel token");
  const auto rows = database_.Run("SELECT id FROM accounts WHERE channel_hash = ?", {engine::Sha256(channel_token)});
  return rows.empty() ? Create(channel_token, now) : Get(rows.front().Int(0));
}

Account Accounts::Create(const std::string& channel_token, engine::WallTime now) {
  const std::int64_t ticks = std::chrono::nanoseconds(now.time_since_epoch()).count();
  // The row goes in first because the nickname needs its id: account 1 gets the number 1001. The
  // columns left out take their defaults until the Edit below.
  database_.Run("INSERT INTO accounts (channel_hash, created_ticks) VALUES (?, ?)",
                {engine::Sha256(channel_token), ticks});
  Account account = Get(database_.LastInsertedId());
  account.Edit([&](AccountState& state) {
    state.gold = kStartingGold;
    state.energy = tables_.full_energy;
    state.nick_name = "幸存者" + std::to_string(kFirstNickNumber + account.id());
  });
  account.Grant({.type_id = tables_.starter_weapon});
  account.AddMail(MailContent(WelcomeMail()));
  return account;
}

Account Accounts::ByChannelToken(const std::string& token) {
  return ByToken("SELECT id FROM accounts WHERE channel_hash = ?", token);
}

Account Accounts::ByBearerToken(const std::string& token) {
  return ByToken("SELECT account FROM logins WHERE token_hash = ?", token);
}

// The SQL must take the hash as its one parameter and give the account id in the first column.
Account Accounts::ByToken(const char* sql, const std::string& token) {
  const auto rows = database_.Run(sql, {engine::Sha256(token)});
  if (rows.empty()) throw Refusal(status::kUnauthorized, "bad token");
  return Get(rows.front().Int(0));
}

std::string Accounts::IssueBearerToken(AccountId id) {
  // The caller gets the only plain copy; the table keeps the hash. Earlier logins of the account
  // remain valid, as a row is added and none removed.
  std::string token = engine::RandomToken(kTokenLength);
  database_.Run("INSERT INTO logins VALUES (?, ?)", {engine::Sha256(token), id});
  return token;
}

void Accounts::DefineGiftCode(const std::string& code, GiftCodeState state, const std::vector<Gift>& gifts) {
  // Defining a code again replaces its state and gifts, but leaves the rows in redeemed as they
  // are.
  database_.Run("INSERT OR REPLACE INTO gift_codes VALUES (?, ?, ?)",
                {code, static_cast<int>(state), GiftsJson(gifts).Dump()});
}

}  // namespace sandbox
