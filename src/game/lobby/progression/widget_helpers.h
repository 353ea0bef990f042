// Small steps that the main menu, the talent page and the weapon library all take with their widgets.
#pragma once

#include "game/common.h"

namespace game {

void ShowSprite(Image& image, std::string_view name);
// These two follow a change of language. The second shows what `compose` makes of the key's text.
void ShowText(Text& text, int key);
void ShowText(Text& text, int key, std::function<std::string(const std::string&)> compose);
// Plays every particle system on and below the node from its start.
void ReplayParticles(Node& effect);

// At once, so that a layout never counts old and new entries together.
void DestroyChildren(const Node& parent);

// An active copy of a list's template, as the parent's last child.
template <class Item>
Item& AddItem(const Item& item_template, Node& parent) {
  Node& copy = item_template.node().Clone(&parent);
  copy.SetActive(true);
  return copy.Get<Item>();
}

// Replaces the parent's children with so many active copies of a template, and numbers them in m_Id.
template <class Item>
std::vector<Ref<Item>> FillList(const Item& item_template, Node& parent, int count) {
  DestroyChildren(parent);
  std::vector<Ref<Item>> items;
  for (int position = 0; position < count; ++position)
    items.emplace_back(AddItem(item_template, parent))->m_Id = position;
  return items;
}

}  // namespace game
