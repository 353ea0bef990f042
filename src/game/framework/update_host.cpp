/*
 * Keeps a list of listeners on a node that outlives scene loads and calls them each frame.
 */
#include "game/framework/update_host.h"

namespace game {

UpdateHost& UpdateHost::Instance() {
  static Ref<UpdateHost> host;
  if (!host) {
    Node& node = Node::Create("UpdateHost");
    node.KeepAcrossLoads();
    host = node.Add<UpdateHost>();
  }
  return *host;
}

void UpdateHost::Add(Listener<> action) {
  // Listeners whose object has gone are dropped here, whenever another is added.
  std::erase_if(actions, [](const Listener<>& listed) { return !listed.Alive(); });
  if (std::find(actions.begin(), actions.end(), action) == actions.end()) actions.push_back(std::move(action));
}

void UpdateHost::OnFrame() {
  // Listeners added during the frame wait for the next one.
  const size_t count = actions.size();
  for (size_t i = 0; i < count && i < actions.size(); ++i) {
    const Listener<> action = actions[i];  // It may remove itself.
    Guard(action);
  }
}

}  // namespace game
