/*
 * Grows and shrinks boxes by their scale, and keeps the running tween and a closing flag in a
 * component on each box. Each new movement goes through Fresh, so a box has one at a time. Clicks
 * bound here are dropped while a box around the button is closing.
 */
#include "game/framework/ui/popup.h"

#include "engine/ui/button.h"

namespace game {
namespace {

// Added to a box at its first movement.
class PopupMotion : public Component {
 public:
  // With whatever was moving the box called off.
  static PopupMotion& Fresh(Node& box) {
    auto* motion = box.Find<PopupMotion>();
    if (!motion) motion = &box.Add<PopupMotion>();
    motion->tween.Kill();
    motion->closing = false;
    return *motion;
  }

  static bool Closing(const Node& box) {
    const auto* motion = box.Find<PopupMotion>();
    // The flag alone isn't enough: a tween that ended without its callback would leave it set.
    return motion && motion->closing && motion->tween.Alive();
  }

  Tween tween;
  bool closing = false;
};

}  // namespace

Tween Popup::In(Node& box, float seconds) {
  PopupMotion& motion = PopupMotion::Fresh(box);
  // Scaled to nothing before it is activated, so it can't flash at full size.
  box.SetLocalScale(0);
  box.SetActive(true);
  return motion.tween = Tweens::Scale(box, Vec3(1), seconds);
}

void Popup::Out(Node& box, Owner owner, Action then, float seconds) {
  // The first request stands, with its own `then`.
  if (PopupMotion::Closing(box)) return;
  PopupMotion& motion = PopupMotion::Fresh(box);
  motion.closing = true;
  motion.tween = Tweens::Scale(box, Vec3(0), seconds).Then(std::move(owner), [&motion, then = std::move(then)] {
    // Cleared before `then` runs, so that `then` may start another movement of the box.
    motion.closing = false;
    if (then) then();
  });
}

void Popup::Hide(Node& box, float seconds) {
  Out(
      box, box, [&box] { box.SetActive(false); }, seconds);
}

void Popup::Settle(Node& box) {
  PopupMotion::Fresh(box);
  box.SetLocalScale(1);
}

bool Popup::IsClosing(const Node& node) {
  // Starts with the node itself and climbs to the root, so a button deep inside a closing box
  // counts as closing.
  for (const Node* box = &node; box; box = box->Parent()) {
    if (PopupMotion::Closing(*box)) return true;
  }
  return false;
}

void BindClick(Button& button, Owner owner, Action action) {
  button.on_click.Add(std::move(owner), [&button, action = std::move(action)] {
    if (!Popup::IsClosing(button.node())) action();
  });
}

}  // namespace game
