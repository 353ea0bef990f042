#include "engine/core/inbox.h"

namespace engine {
namespace {

std::vector<Callback<>> waiting;

}  // namespace

void Inbox::Post(Owner owner, Action action) { waiting.emplace_back(std::move(owner), std::move(action)); }

void Inbox::Deliver() {
  for (const Callback<>& callback : std::exchange(waiting, {})) Guard(callback);
}

void Inbox::Clear() { waiting.clear(); }

}  // namespace engine
