/*
 * Posted callbacks collect in one shared list, which each delivery splits by frame number into
 * those that run now and those that stay.
 */
#include "engine/core/inbox.h"

namespace engine {
namespace {

struct Letter {
  Callback<> callback;
  int64_t asked_in_frame;
};

std::vector<Letter> waiting;

}  // namespace

void Inbox::Post(Owner owner, Action action, int64_t asked_in_frame) {
  waiting.push_back({{std::move(owner), std::move(action)}, asked_in_frame});
}

void Inbox::Deliver() {
  const int64_t frame = Clock::FrameNumber();
  std::vector<Letter> due;
  // The loop walks the old list while it refills the emptied `waiting`.
  for (Letter& letter : std::exchange(waiting, {})) {
    (letter.asked_in_frame < frame ? due : waiting).push_back(std::move(letter));
  }
  for (const Letter& letter : due) Guard(letter.callback);
}

void Inbox::Clear() { waiting.clear(); }

}  // namespace engine
