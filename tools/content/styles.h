// Named styles: pieces of JSON that documents include, so that a button or a spark is described once.
// docs/content.md describes "use", "with", "defaults", "slot", "repeat" and "each".
#pragma once

#include <memory>
#include <string>

#include "engine/core/json.h"

namespace content {

class Styles {
 public:
  Styles();

  // A second style of one name is a fault.
  void Add(const std::string& name, const engine::Json& style);
  engine::Json Apply(const engine::Json& document) const;

 private:
  struct Library;
  std::shared_ptr<Library> library_;
};

}  // namespace content
