/*
 * Packs sprites into one texture, then sorts a list's quads and draws them as indexed triangles.
 * Paint gathers quads through Add and calls Flush wherever the next quad has another mask area, or
 * none follows. PlaceOf packs a sprite when it is first met and remembers its place for as long as
 * the painter lives; nothing is taken off the sheet. Pack writes to whichever texture is bound, so
 * the sheet must be bound whenever a quad is added.
 */
#include "engine/render/quad_painter.h"

#include <glm/gtc/type_ptr.hpp>
#include <tuple>

#include "engine/core/numbers.h"
#include "engine/ui/sprite.h"

namespace engine {
namespace {

constexpr int kSheetSide = 2048;
constexpr float kLargestSpriteSide = 256;
// Light that covered nothing at all would turn white on any but the darkest ground.
constexpr float kAdditiveCover = 0.45f;

constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 tint;
uniform mat4 view_projection;
out vec2 texel;
out vec4 color;
#ifdef MASKED
out vec2 world;
#endif
void main() {
  gl_Position = view_projection * vec4(position, 1.0);
  texel = uv;
  color = tint;
#ifdef MASKED
  world = position.xy;
#endif
})";

// The masked form drops each pixel outside a rectangle in the world's x and y, whose low corner is
// area.xy and high corner area.zw.
constexpr std::string_view kFragmentShader = R"(
uniform sampler2D sheet;
in vec2 texel;
in vec4 color;
#ifdef MASKED
uniform vec4 area;
in vec2 world;
#endif
out vec4 pixel;
void main() {
  pixel = texture(sheet, texel) * color;
#ifdef MASKED
  if (any(lessThan(world, area.xy)) || any(greaterThan(world, area.zw))) discard;
#endif
})";

// Colours are multiplied by their alpha. One that then claims less alpha adds its light to what is behind it.
std::array<uint8_t, 4> Premultiplied(const Color& color, bool additive) {
  // Red of 1 at alpha 0.5 gives a red byte of 127. The alpha byte is 127 as well, or 57 when
  // additive.
  const float alpha = Clamp01(color.a) * 255;
  const auto scaled = [&](float channel) { return static_cast<uint8_t>(Trunc(Clamp01(channel) * alpha)); };
  return {scaled(color.r), scaled(color.g), scaled(color.b), scaled(additive ? kAdditiveCover : 1)};
}

// Within one order the additive quads come last, as false sorts before true. The stable sort
// leaves ties as the list has them.
auto SortKey(const Quad* quad) { return std::tuple(quad->style.order, quad->style.additive); }

// Areas are compared by value, so equal rectangles held in different places still share a call. No
// area matches only no area.
bool SameArea(const Vec4* a, const Vec4* b) { return a && b ? *a == *b : a == b; }

}  // namespace

QuadPainter::QuadPainter()
    : plain_(kVertexShader, kFragmentShader), masked_(kVertexShader, kFragmentShader, "#define MASKED") {
  // The vertex array records its attributes against the array buffer bound at that moment, so both
  // are bound first.
  glBindVertexArray(layout_);
  glBindBuffer(GL_ARRAY_BUFFER, vertex_buffer_);
  FeedAttribute<Vertex>(0, 3, GL_FLOAT, offsetof(Vertex, position));
  FeedAttribute<Vertex>(1, 2, GL_FLOAT, offsetof(Vertex, uv));
  FeedAttribute<Vertex>(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
  FillTexture(sheet_, kSheetSide, kSheetSide, nullptr, GL_CLAMP_TO_EDGE);
  // PlaceOf reads this entry on each call, so it must exist before any quad is added. Its white
  // pixel leaves a quad's own colours unchanged.
  places_[nullptr] = Pack({1, 1, {255, 255, 255, 255}});
}

int QuadPainter::Paint(const DrawList& list) {
  sorted_.clear();
  for (const Quad& quad : list.quads) sorted_.push_back(&quad);
  std::ranges::stable_sort(sorted_, {}, SortKey);

  glBindVertexArray(layout_);
  glActiveTexture(GL_TEXTURE0);
  // Stays bound through the loop, as Add may pack a new sprite halfway.
  glBindTexture(GL_TEXTURE_2D, sheet_);
  glEnable(GL_BLEND);
  // Quads are still blended over one another, but none writes a depth that would hide a later one.
  glDepthMask(GL_FALSE);
  int calls = 0;
  for (size_t i = 0; i < sorted_.size(); ++i) {
    const Vec4* area = sorted_[i]->style.area;
    Add(*sorted_[i]);
    // Areas of none, none, A, A, B make three calls. A is flushed twice if B lies between its
    // quads, since the sort takes no account of areas.
    if (i + 1 < sorted_.size() && SameArea(area, sorted_[i + 1]->style.area)) continue;
    Flush(list, area);
    ++calls;
  }
  return calls;
}

void QuadPainter::Add(const Quad& quad) {
  const Vec4& place = PlaceOf(quad.style.sprite);
  const auto bottom = Premultiplied(quad.bottom, quad.style.additive);
  const auto top = Premultiplied(quad.top, quad.style.additive);
  const auto first = static_cast<uint32_t>(vertices_.size());
  // The corners run from bottom left through bottom right and top right to top left.
  vertices_.insert(vertices_.end(), {{quad.corners[0], {place.x, place.w}, bottom},
                                     {quad.corners[1], {place.z, place.w}, bottom},
                                     {quad.corners[2], {place.z, place.y}, top},
                                     {quad.corners[3], {place.x, place.y}, top}});
  // Two triangles share the diagonal from the first corner to the third: the second quad of a
  // batch gives 4, 5, 6 and 4, 6, 7.
  indices_.insert(indices_.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void QuadPainter::Flush(const DrawList& list, const Vec4* area) {
  const GlProgram& program = area ? masked_ : plain_;
  program.Use();
  glUniformMatrix4fv(program.Uniform("view_projection"), 1, GL_FALSE, glm::value_ptr(list.view_projection()));
  if (area) glUniform4fv(program.Uniform("area"), 1, glm::value_ptr(*area));
  FillBuffer(GL_ARRAY_BUFFER, vertex_buffer_, vertices_, GL_STREAM_DRAW);
  FillBuffer(GL_ELEMENT_ARRAY_BUFFER, index_buffer_, indices_, GL_STREAM_DRAW);
  glDrawElements(GL_TRIANGLES, Count(indices_), GL_UNSIGNED_INT, nullptr);
  vertices_.clear();
  indices_.clear();
}

const Vec4& QuadPainter::PlaceOf(const Sprite* sprite) {
  // A new sprite starts with the white pixel's place, and keeps it unless Pack succeeds below.
  const auto [entry, fresh] = places_.try_emplace(sprite, places_.at(nullptr));
  Vec4& place = entry->second;
  if (fresh) {
    // Sprites are only ever shrunk: a longest side of 512 is drawn at 0.5, one of 100 at 1.
    const float side = std::max(sprite->size().x, sprite->size().y);
    Guard([&] { place = Pack(sprite->Rasterise(std::min(kLargestSpriteSide / side, 1.0f))); });
  }
  return place;
}

Vec4 QuadPainter::Pack(Texture picture) {
  const glm::ivec2 size(picture.width, picture.height);
  // Sprites stand side by side on shelves. One 100 wide at x = 2000 would pass 2048, so it starts
  // a new shelf below the tallest sprite of the last.
  if (free_.x + size.x > kSheetSide) free_ = {0, free_.y + std::exchange(shelf_height_, 0)};
  if (free_.y + size.y > kSheetSide) Fail("the sheet of world sprites is full");
  for (size_t at = 0; at < picture.rgba.size(); at += 4) {
    for (size_t channel = at; channel < at + 3; ++channel) {
      // Matches the premultiplied vertex colours: a channel of 200 at alpha 128 becomes 100.
      picture.rgba[channel] = picture.rgba[channel] * picture.rgba[at + 3] / 255;
    }
  }
  glTexSubImage2D(GL_TEXTURE_2D, 0, free_.x, free_.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.rgba.data());
  // From the middle of the first pixel to the middle of the last, so that no neighbour bleeds in.
  const Vec4 place = Vec4(Vec2(free_) + 0.5f, Vec2(free_ + size) - 0.5f) / static_cast<float>(kSheetSide);
  free_.x += size.x;
  shelf_height_ = std::max(shelf_height_, size.y);
  return place;
}

}  // namespace engine
