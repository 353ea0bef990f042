/*
 * Finds the handler for a path by its method, name and number of segments, and reads the path's
 * arguments as integers for it.
 */
#include "sandbox/server/routes.h"

#include "engine/core/numbers.h"

namespace sandbox {

int Call::Number(std::size_t index) const {
  const auto number = engine::TryParseInt(arguments.at(index));
  Demand(number.has_value(), "not a number");
  return *number;
}

const Route* FindRoute(std::string_view method, const std::vector<std::string>& segments) {
  // Built on the first call and kept until the program ends, so the pointers returned into these
  // lists stay valid.
  static const std::vector<Route> groups[] = {AccountRoutes(), BackpackRoutes(), ProgressRoutes(), ServiceRoutes()};
  if (segments.size() < kRouteSegments || segments[0] != "api") return nullptr;
  const std::string name = segments[1] + "/" + segments[2];
  for (const auto& group : groups) {
    for (const Route& route : group) {
      // LevelUp takes 4 arguments, so only a path of 7 segments fits it.
      if (route.method == method && route.name == name && segments.size() == kRouteSegments + route.argument_count) {
        return &route;
      }
    }
  }
  return nullptr;
}

}  // namespace sandbox
