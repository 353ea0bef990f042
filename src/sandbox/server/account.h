// The accounts that the sandbox's server keeps, and the changes that several of its routes share.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/database.h"
#include "sandbox/server/records.h"
#include "sandbox/server/tables.h"

namespace sandbox {

// A column that holds a 32-bit integer.
inline int IntAt(const engine::Database::Row& row, int column) { return static_cast<int>(row.Int(column)); }

// Refuses the request when the sum is below 0 or too large.
int CheckedSum(int held, int change);

// A view of one account. A change that cannot be made throws a Refusal.
class Account {
 public:
  Account(engine::Database& database, const Tables& tables, AccountId id)
      : database_(database), tables_(tables), id_(id) {}

  AccountId id() const { return id_; }

  AccountState State() const;
  void Edit(const std::function<void(AccountState&)>& change);
  // Adds a signed amount of gold, diamonds or energy. For any other type it does nothing and returns false.
  bool AddCurrency(int type, int amount);

  std::vector<Item> Backpack() const;
  std::optional<Item> Find(int type) const;
  // Refuses a weapon that is not held.
  Item HeldWeapon(int type) const;
  // A material is added to its stack; a weapon already held stays as it is.
  void AddItem(const Item& item);
  void TakeMaterial(int type, int count);
  // Stores the item under its type, where the backpack has it or else at the end.
  void Put(const Item& item);
  // Adds a currency or an item; a quality of 0 stands for the one in the item's table.
  void Grant(Item item);

  int AddMail(const std::string& content);

 private:
  engine::Database& database_;
  const Tables& tables_;
  AccountId id_;
};

// Opens the database and finds accounts in it. Of every token it keeps only a hash.
class Accounts {
 public:
  Accounts(const engine::Path& file, Tables tables);

  engine::Database& database() { return database_; }
  const Tables& tables() const { return tables_; }

  Account Get(AccountId id) { return {database_, tables_, id}; }
  Account FindOrCreate(const std::string& channel_token, engine::WallTime now);
  // These two refuse a token that they do not know.
  Account ByChannelToken(const std::string& token);
  Account ByBearerToken(const std::string& token);
  std::string IssueBearerToken(AccountId id);

  void DefineGiftCode(const std::string& code, GiftCodeState state, const std::vector<Gift>& gifts);

 private:
  Account Create(const std::string& channel_token, engine::WallTime now);
  Account ByToken(const char* sql, const std::string& token);

  engine::Database database_;
  Tables tables_;
};

}  // namespace sandbox
