// Named styles: pieces of JSON that documents include, so that a button or a spark is described once.
// docs/content.md describes "use", "with", "defaults", "slot", "repeat" and "each".
#pragma once

#include <map>
#include <string>

#include "engine/core/json.h"

namespace content {

class Styles {
 public:
  // A second style of one name is a fault.
  void Add(const std::string& name, const engine::Json& style);
  engine::Json Apply(const engine::Json& document) const;

 private:
  std::map<std::string, engine::Json> styles_;
};

}  // namespace content
