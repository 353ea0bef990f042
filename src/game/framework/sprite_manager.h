// The interface's sprites by name.
#pragma once

#include <map>

#include "game/common.h"

namespace game {

// The component of the asset "atlas_ui". The sprites that it lists are loaded with it; any other is loaded when it is
// first asked for, which keeps the start short.
class SpriteCollection : public Component {
 public:
  void Describe(Fields& fields) override;

  void InitSpriteDic();
  const Sprite* GetSprite(std::string_view name) const;

 private:
  std::vector<const Sprite*> sprites;
  std::map<std::string, const Sprite*, std::less<>> spriteDics;
};

class SpriteManager : public Component {
 public:
  // Null when there is none, which an image takes as "no sprite".
  static const Sprite* LoadSprite(std::string_view name);

 private:
  void OnCreate() override;

  static inline Ref<SpriteCollection> spriteDic;
};

}  // namespace game
