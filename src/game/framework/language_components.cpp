/*
 * Each component localises a widget on its own node when it is created. The text and the image are
 * bound to their key, so a change of language reaches them later, while the particle effect has
 * its material set once.
 */
#include "game/framework/language_components.h"

#include "engine/render/renderer.h"
#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/framework/sprite_manager.h"

namespace game {
namespace {

constexpr int kParticleLetteringPicture = 25;

}  // namespace

void LanguageTextComp::Describe(Fields& fields) { fields("key", langeKey); }

void LanguageTextComp::OnCreate() { Refresh(langeKey); }

void LanguageTextComp::Refresh(int key) {
  langeKey = key;
  // Binding the same widget again replaces its entry in the registry, so repeated calls do not
  // pile up.
  languageText = LanguageText(node().Get<Text>(), key);
}

void LanguageImgComp::Describe(Fields& fields) { fields("key", langeKey); }

void LanguageImgComp::OnCreate() { languageImg = LanguageImg(node().Get<Image>(), langeKey); }

void LanguageParticleComp::OnCreate() {
  const Sprite* lettering = SpriteManager::LoadSprite(LocalizeCore::GetPictureName(kParticleLetteringPicture));
  if (lettering) node().Get<Renderer>().OwnMaterial().Set(shader::kMainTexture, lettering);
}

}  // namespace game
