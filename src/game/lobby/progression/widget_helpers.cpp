/*
 * Thin helpers over the calls that set sprites and texts, restart particles and empty a node; they
 * take the widget by reference and keep no state.
 */
#include "game/lobby/progression/widget_helpers.h"

#include "engine/scene/particle_system.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/framework/localize.h"
#include "game/framework/sprite_manager.h"

namespace game {

void ShowSprite(Image& image, std::string_view name) { image.SetSprite(SpriteManager::LoadSprite(name)); }

void ShowText(Text& text, int key) { const LanguageText binding(text, key); }

void ShowText(Text& text, int key, std::function<std::string(const std::string&)> compose) {
  // compose works on whatever the widget holds at that moment, so the key's own text has to be in
  // place before this runs.
  const Action fill = [&text, compose = std::move(compose)] { text.SetText(compose(text.GetText())); };
  const LanguageText binding(text, key, {text, fill});
}

void ReplayParticles(Node& effect) {
  for (ParticleSystem* particles : effect.FindAllBelow<ParticleSystem>()) particles->Restart();
}

void DestroyChildren(const Node& parent) {
  for (Node* child : parent.Children()) child->DestroyNow();
}

}  // namespace game
