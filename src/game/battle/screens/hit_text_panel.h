// The numbers that float up from hits: a ring of ready-made widgets for each kind, used in turn.
#pragma once

#include "game/common.h"
#include "game/framework/ui/hud_base.h"

namespace engine {
class Animator;
}

namespace game {

class HitTextPanel : public HudBase {
 public:
  void BindElement() override;

  // `kind` is a damage tag, "Miss", or empty for a plain hit. Before the panel's first show nothing happens.
  static void ShowText(const Vec3& position, int64_t number, bool critical, std::string_view kind);

 private:
  struct HitEffect {
    Ref<Animator> anim;
    Ref<Text> text;
  };
  struct Ring {
    std::vector<HitEffect> effects;
    size_t next = 0;
  };

  static inline Ref<HitTextPanel> Instance;
  std::vector<Ring> rings_;
};

}  // namespace game
