#include "engine/core/ref.h"

#include "engine/core/fault.h"
#include "engine/core/type_name.h"

namespace engine {

Life Life::Begin() {
  Life life;
  life.state_ = new State;
  return life;
}

void Life::Free() { delete state_; }

void FailEmptyRef(const std::type_info& type) { Fail("an empty reference was used as {}", TypeName(type)); }

Owner Owner::Forever() {
  static const Scope process;
  return process;
}

}  // namespace engine
