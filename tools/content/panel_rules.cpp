#include "content/panel_rules.h"

#include "engine/core/log.h"
#include "game/lobby/shop/box_items.h"

namespace content {

void CheckBoxCards(const engine::Template& panel, std::string_view file) {
  std::vector<const engine::Node*> nodes = {&panel.Root()};
  for (size_t i = 0; i < nodes.size(); ++i) {
    for (engine::Node* child : nodes[i]->Children()) nodes.push_back(child);
    const auto* section = nodes[i]->Find<game::BoxSection>();
    if (!section) continue;
    for (engine::Node* card : section->Cards()) {
      if (card && !game::BoxSection::FindPicture(*card)) {
        engine::Log::Error("{}: {}: has no picture \"{}\" of its box", file, card->FullPath(),
                           game::BoxSection::kPicture);
      }
    }
  }
}

}  // namespace content
