// The routes under /api that need the bearer token, each group in a file of its own.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "sandbox/server/account.h"
#include "sandbox/server/message.h"

namespace sandbox {

// What a route works with. It runs inside one transaction.
struct Call {
  // The path's argument at `index` as an integer; refuses anything else.
  int Number(std::size_t index) const;

  // Runs one statement whose first parameter, ?1, is the account.
  template <class... Values>
  std::vector<engine::Database::Row> Sql(const char* statement, const Values&... values) const {
    return database.Run(statement, {account.id(), values...});
  }

  const Request& request;
  std::vector<std::string> arguments;  // The segments after the route's name.
  Account account;
  engine::Database& database;
  const Tables& tables;
  int today;  // The local date, as the number yyyymmdd.
  const std::string& notice;
};

struct Route {
  std::string_view method;
  std::string_view name;  // "Group/Operation".
  std::size_t argument_count;
  Reply (*handle)(Call&);
};

std::vector<Route> AccountRoutes();
std::vector<Route> BackpackRoutes();
std::vector<Route> ProgressRoutes();
std::vector<Route> ServiceRoutes();

// "api", the group and the operation come before the arguments.
inline constexpr std::size_t kRouteSegments = 3;
// Null for an unknown path.
const Route* FindRoute(std::string_view method, const std::vector<std::string>& segments);

}  // namespace sandbox
