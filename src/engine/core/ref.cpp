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

// Usually a field that its tree leaves unset, which the content check then names as a part the content lacks.
void FailEmptyRef(const std::type_info& type) { FailMissingPart("an empty reference was used as {}", TypeName(type)); }

Owner Owner::Forever() {
  static const Scope process;
  return process;
}

}  // namespace engine
