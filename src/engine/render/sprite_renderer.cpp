/*
 * Turns a sprite's size, pivot and facing into one quad in the draw list, with the axes taken from
 * the camera or from the node.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/scene/fields.h"
#include "engine/ui/sprite.h"

namespace engine {

void SpriteRenderer::Describe(Fields& fields) {
  fields("sprite", sprite);
  fields("size", size);
  fields("pivot", pivot);
  fields.Choice("facing", facing, {"camera", "upright", "ground"});
  fields("additive", additive);
  fields("order", order);
  Renderer::Describe(fields);
}

void SpriteRenderer::AddTo(DrawList& list, const Color& tint) {
  const QuadStyle style = StyleOf(sprite, order, additive);
  const Vec2 shape = style.sprite ? style.sprite->size() : Vec2(1);
  // With size (2, 0) and a sprite of 200 x 100, the height is 2 * 100 / 200 = 1, so half is (1,
  // 0.5).
  const Vec2 half = Vec2(size.x, size.y != 0 ? size.y : size.x * shape.y / shape.x) / 2.0f;
  const Vec3 scale = node().Scale();
  const Vec3 right = (facing == Facing::kCamera ? list.right() : node().Right()) * scale.x * half.x;
  Vec3 up = (facing == Facing::kCamera ? list.up() : node().Up()) * scale.y * half.y;
  if (facing == Facing::kGround) up = node().Forward() * scale.z * half.y;

  // As right and up span half the quad, a pivot.x of 0 moves the centre by one whole right, which
  // puts the left edge on the node; 0.5 moves nothing.
  const Vec3 centre = node().Position() + right * (1 - 2 * pivot.x) + up * (1 - 2 * pivot.y);
  if (facing == Facing::kCamera) {
    list.AddBillboard(style, centre, right, up, tint);
  } else {
    list.AddQuad(style, centre, right, up, tint);
  }
}

}  // namespace engine
