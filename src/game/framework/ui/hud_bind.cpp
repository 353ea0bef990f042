/*
 * Indexes a tree's nodes by name in one walk, so a node that is added or renamed later is not
 * found under its new name.
 */
#include "game/framework/ui/hud_bind.h"

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"

namespace game {

HudDictionary::HudDictionary(Node& root) : root_name_(root.Name()) {
  for (Node* node : root.Tree()) nodedic[node->Name()] = node;
}

Node* HudDictionary::Find(std::string_view name) const {
  // The map's transparent comparison lets a string_view be looked up without building a string.
  const auto found = nodedic.find(name);
  return found == nodedic.end() ? nullptr : found->second.Get();
}

Node& HudDictionary::Get(std::string_view name) const {
  Node* node = Find(name);
  if (!node) FailMissingPart("\"{}\" has no node \"{}\"", root_name_, name);
  return *node;
}

void HudBind::BindCamera(Node& node) {
  if (auto* canvas = node.Find<Canvas>()) canvas->SetCamera(Camera::ForUi());
}

}  // namespace game
