/*
 * Floats a short text over the spot where a hit lands. BindElement builds a ring of twenty widgets
 * for each row of kLooks; ShowText picks a ring through RingOf, takes its next widget, places it
 * on the canvas and plays it. A row's number in kLooks is also its ring's number, so the two must
 * keep the same order.
 */
#include "game/battle/screens/hit_text_panel.h"

#include "engine/scene/animator.h"
#include "engine/ui/widgets.h"
#include "game/battle/enemies/enemy_obj.h"
#include "game/framework/utils.h"

namespace game {
namespace {

constexpr size_t kRingSize = 20;
constexpr std::string_view kMiss = "Miss";

struct Look {
  std::string_view kind;
  std::string_view element;
};

// Plain and critical hits first, then the special kinds.
constexpr Look kLooks[] = {{"", "effect"},
                           {"", "effectcrit"},
                           {kMiss, "describe"},
                           {damage_tag::kDead, "deadtext"},
                           {damage_tag::kFire, "frietext"},
                           {damage_tag::kLightning, "lifrietext"},
                           {damage_tag::kDrone, "yefrietext"}};

size_t RingOf(std::string_view kind, bool critical) {
  const Look* special = std::ranges::find(kLooks, kind, &Look::kind);
  // The first two rows have an empty kind, so an empty `kind` must not count as found. An unknown
  // kind falls through to the plain or critical row too, while a known one, such as kDead in row
  // 3, ignores `critical`.
  if (!kind.empty() && special != std::end(kLooks)) return special - kLooks;
  return critical ? 1 : 0;
}

}  // namespace

void HitTextPanel::BindElement() {
  Instance = this;
  for (const Look& look : kLooks) {
    Ring& ring = rings_.emplace_back();
    Node& first = Get(look.element);
    while (ring.effects.size() < kRingSize) {
      Node& widget = ring.effects.empty() ? first : first.Clone(&Get("base"));
      ring.effects.push_back({widget.Get<Animator>(), widget.Child("Text").Get<Text>()});
    }
  }
}

void HitTextPanel::ShowText(const Vec3& position, int64_t number, bool critical, std::string_view kind) {
  if (!Instance) return;
  Ring& ring = Instance->rings_[RingOf(kind, critical)];
  const HitEffect& effect = ring.effects[ring.next];
  // After widget 19 comes widget 0, so a twenty-first text takes over the widget of the first.
  ring.next = (ring.next + 1) % kRingSize;

  Node& widget = effect.anim->node();
  widget.SetActive(true);
  widget.SetLocalPosition(Vec3(Utils::WorldToScreenPos(*Instance->canvas, position), 0));
  effect.text->SetText(kind == kMiss ? "m" : std::to_string(number));
  effect.anim->Play("fire");
}

}  // namespace game
