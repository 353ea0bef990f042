/*
 * Plain calculations, apart from the one click time that all buttons bound through BtnEvent share.
 */
#include "game/framework/utils.h"

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"
#include "game/battle/player/player_controller.h"
#include "game/battle/player/player_ctrl.h"

namespace game {
namespace {

constexpr float kClickCoolDown = 0.5f;

}  // namespace

Vec2 Utils::WorldToCanvasPos(const Canvas& canvas, const Vec3& world) {
  return canvas.rect().ScreenToLocal({world.x, world.y});
}

Vec2 Utils::ScreenToCanvasPos(const Canvas& canvas, const Vec2& screenPoint) {
  // The middle of the screen becomes 0. With a screen 1000 wide and a canvas 800 wide, x = 750
  // gives 250 / 1000 * 800 = 200.
  return (screenPoint - Screen::Size() / 2.0f) / Screen::Size() * canvas.Size();
}

Vec2 Utils::WorldToScreenPos(const Canvas& canvas, const Vec3& worldPos) {
  const Vec3 seen = PlayerCtrl::playcontarl_->camera().WorldToScreen(worldPos);
  const bool behind_camera = seen.z < 0;
  return ScreenToCanvasPos(canvas, behind_camera ? -Vec2(seen) : Vec2(seen));
}

double Math_Ex::GetDist(const Vec3& p, const LineInfo& l) {
  const double b = Length(Flat(p - l.p1));
  const double d = Length(Flat(p - l.p2));
  const double f = Length(Flat(l.p1 - l.p2));
  // Two equal points make no line, so the distance to that point is given, which also avoids
  // dividing by zero.
  if (f == 0) return b;
  // Heron's formula gives the triangle's area, and twice the area over the base is the height.
  // Sides 3 and 4 on a base of 5 give s = 6, area 6 and distance 2.4.
  const double s = (b + d + f) / 2;
  // Rounding can take the product below zero for a point on the line.
  const double area = std::sqrt(std::max(s * (s - b) * (s - d) * (s - f), 0.0));
  return 2 * area / f;
}

void BtnEvent::BindEvent(Button& button, Owner owner, Action action) {
  button.on_click.Add(std::move(owner), [action = std::move(action)] {
    if (!canClick()) return;
    cdTime = Clock::Now() + kClickCoolDown;
    action();
  });
}

}  // namespace game
