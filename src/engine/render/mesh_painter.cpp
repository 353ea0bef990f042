/*
 * Sorts a list's meshes so that those with the same mesh and material lie together, then paints
 * each such run with one instanced call. For each run, PaintBatch sets up the program and its
 * uniforms, binds the mesh's vertex array, fills the shared instance buffer and draws. Meshes and
 * textures are copied to GL at their first use and kept under weak pointers, which lets Sweep drop
 * the copies once the originals are gone.
 */
#include "engine/render/mesh_painter.h"

#include <glm/gtc/type_ptr.hpp>
#include <tuple>
#include <utility>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"
#include "engine/ui/sprite.h"

namespace engine {
namespace {

// The world matrix arrives as three rows, in locations 3 to 5, so the position is multiplied from
// the left. An animated vertex takes its place from the texel at its own number and the instance's
// row, scaled between the two corners. Haze grows with the square of the height above the middle
// of the view: halfway up, a haze of 0.8 gives 0.2, and full glow gives none.
constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 color_and_glow;
layout(location = 2) in vec2 uv;
layout(location = 3) in mat3x4 world_rows;
layout(location = 6) in vec4 tint;
layout(location = 7) in float row;
uniform mat4 view_projection;
uniform highp sampler2D animation;
uniform vec3 animation_min, animation_max;
uniform vec2 uv_offset;
uniform vec4 haze;
out vec4 world_and_haze;
out vec3 color;
flat out vec2 glow_and_alpha;
#ifdef TEXTURED
out vec2 texel;
#endif
void main() {
#ifdef ANIMATED
  vec3 local = mix(animation_min, animation_max, texelFetch(animation, ivec2(gl_VertexID, int(row)), 0).xyz);
#else
  vec3 local = position;
#endif
#ifdef TEXTURED
  texel = uv + uv_offset;
#endif
  vec3 world = vec4(local, 1.0) * world_rows;
  gl_Position = view_projection * vec4(world, 1.0);
  float height = clamp(gl_Position.y / gl_Position.w, 0.0, 1.0);
  world_and_haze = vec4(world, haze.a * height * height * (1.0 - color_and_glow.a));
#ifdef FLAT
  color = tint.rgb;
#else
  color = color_and_glow.rgb * tint.rgb;
#endif
  glow_and_alpha = vec2(color_and_glow.a, tint.a);
})";

// A face's direction comes from how the position changes between pixels, so neither the meshes nor the animation
// textures need normals, and faces can share their corners.
constexpr std::string_view kFragmentShader = R"(
uniform vec3 toward_sun, sun, shade;
uniform vec4 haze;
uniform sampler2D picture;
in vec4 world_and_haze;
in vec3 color;
flat in vec2 glow_and_alpha;
#ifdef TEXTURED
in vec2 texel;
#endif
out vec4 pixel;
void main() {
#ifdef FLAT
  pixel = vec4(color, 1.0) * glow_and_alpha.y;
#else
  vec3 normal = normalize(cross(dFdy(world_and_haze.xyz), dFdx(world_and_haze.xyz)));
  vec3 light = mix(shade, sun, clamp(dot(normal, toward_sun) * 0.75 + 0.3, 0.0, 1.0));
  vec3 surface = color * mix(light, vec3(1.0), glow_and_alpha.x);
#ifdef TEXTURED
  vec4 painted = texture(picture, texel);
  surface *= mix(vec3(1.0), painted.rgb, painted.a);
#endif
  pixel = vec4(mix(surface, haze.rgb, world_and_haze.w), 1.0) * glow_and_alpha.y;
#endif
})";

bool SeeThrough(const MeshDraw& draw) { return draw.tint.a < 1; }

bool ShowsThrough(const MeshDraw& draw) { return draw.through.a > 0; }

// False sorts before true, which puts solid before see-through. The pointers serve only to bring
// equal meshes and materials together.
auto BatchKey(const MeshDraw& draw) {
  return std::tuple(SeeThrough(draw), ShowsThrough(draw), draw.mesh.get(), draw.material);
}

}  // namespace

// Meshes that show through come after the other solid ones. Their hidden parts are painted first, all of them, while
// the depth buffer holds only what may hide them; then the meshes themselves cover what of that they hide of each
// other.
int MeshPainter::Paint(DrawList& list) {
  std::vector<MeshDraw>& draws = list.meshes;
  std::ranges::sort(draws, {}, BatchKey);
  glEnable(GL_CULL_FACE);
  int calls = 0;
  bool hidden_painted = false;
  for (auto first = draws.begin(); first != draws.end(); ++calls) {
    // The exchange lets this happen once, at the first batch that shows through, and hands over
    // all the draws from there on.
    if (ShowsThrough(*first) && !std::exchange(hidden_painted, true)) calls += PaintHidden(list, {first, draws.end()});
    const auto last = std::ranges::upper_bound(first, draws.end(), BatchKey(*first), {}, BatchKey);
    PaintBatch(list, {first, last}, /*hidden=*/false);
    first = last;
  }
  glDisable(GL_CULL_FACE);
  return calls;
}

int MeshPainter::PaintHidden(const DrawList& list, std::span<const MeshDraw> draws) {
  // Only what lies behind the stored depth passes now. PaintBatch writes no depth for hidden
  // parts, so they do not disturb the tests that follow.
  glDepthFunc(GL_GREATER);
  int calls = 0;
  for (auto first = draws.begin(); first != draws.end();) {
    const auto last = std::ranges::upper_bound(first, draws.end(), BatchKey(*first), {}, BatchKey);
    // See-through draws that do not show through sort between solid and see-through ones that do,
    // so the range can hold batches to pass over.
    if (ShowsThrough(*first)) {
      PaintBatch(list, {first, last}, /*hidden=*/true);
      ++calls;
    }
    first = last;
  }
  glDepthFunc(GL_LESS);
  return calls;
}

void MeshPainter::Sweep() {
  // The keys are compared by owner, not by address, so a new mesh placed where a freed one lay
  // does not match the old entry.
  const auto gone = [](const auto& entry) { return entry.first.expired(); };
  std::erase_if(meshes_, gone);
  std::erase_if(textures_, gone);
}

void MeshPainter::PaintBatch(const DrawList& list, std::span<const MeshDraw> batch, bool hidden) {
  const MeshDraw& first = batch.front();
  BindSurface(list, first, hidden);
  // A reshaped mesh that shows through has had its vertices sent by its hidden pass, earlier in this frame.
  Bind(first, /*refill=*/first.reshaped && (hidden || !ShowsThrough(first)));
  instances_.clear();
  for (const MeshDraw& draw : batch) {
    // GLM stores columns, so the transpose turns the rows into columns, and mat3x4 keeps the first
    // three. The fourth, (0, 0, 0, 1) for a world matrix, need not be sent.
    instances_.push_back({glm::mat3x4(glm::transpose(draw.world)), hidden ? draw.through : draw.tint, draw.row});
  }
  FillBuffer(GL_ARRAY_BUFFER, instance_buffer_, instances_, GL_STREAM_DRAW);
  const bool blended = hidden || SeeThrough(first);
  (blended ? glEnable : glDisable)(GL_BLEND);
  // Blended meshes are still tested against the depth buffer but leave no depth, so they do not
  // hide what is painted after them.
  glDepthMask(!blended);
  // The null pointer is an offset of 0 into the index buffer that belongs to the bound vertex
  // array.
  glDrawElementsInstanced(GL_TRIANGLES, Count(first.mesh->indices), GL_UNSIGNED_INT, nullptr, Count(batch));
}

void MeshPainter::BindSurface(const DrawList& list, const MeshDraw& draw, bool flat) {
  // Stands in for a missing material, so that the lookups below find the Lit shader and no values.
  static const Material kPlain;
  const Material& material = draw.material ? *draw.material : kPlain;
  const auto animation =
      material.shader == shader::kVertexAnimation ? material.Get<Asset<Texture>>(shader::kAnimationMap) : nullptr;
  const auto* sprite = flat ? nullptr : material.Get<const Sprite*>(shader::kMainTexture);
  const GlProgram& program = Program({animation != nullptr, !flat && (sprite || draw.mesh->texture), flat});
  program.Use();

  const Lighting& light = list.camera().light;
  const Color haze = list.camera().background.WithAlpha(light.haze);
  glUniformMatrix4fv(program.Uniform("view_projection"), 1, GL_FALSE, glm::value_ptr(list.view_projection()));
  glUniform3fv(program.Uniform("toward_sun"), 1, glm::value_ptr(Normalized(light.toward_sun)));
  glUniform3f(program.Uniform("sun"), light.sun.r, light.sun.g, light.sun.b);
  glUniform3f(program.Uniform("shade"), light.shade.r, light.shade.g, light.shade.b);
  glUniform4f(program.Uniform("haze"), haze.r, haze.g, haze.b, haze.a);
  glUniform2fv(program.Uniform("uv_offset"), 1, glm::value_ptr(material.texture_offset));

  if (animation) {
    glActiveTexture(GL_TEXTURE1);
    Bind(animation);
    glUniform1i(program.Uniform("animation"), 1);
    // The temporary Vec4 lives until the call returns, and GL copies the first three of its floats
    // before then.
    glUniform3fv(program.Uniform("animation_min"), 1, glm::value_ptr(material.Get<Vec4>(shader::kMinPosition)));
    glUniform3fv(program.Uniform("animation_max"), 1, glm::value_ptr(material.Get<Vec4>(shader::kMaxPosition)));
  }
  // A sampler uniform starts at unit 0, so the picture's is not set here. It also keeps later
  // texture binds off the animation's unit.
  glActiveTexture(GL_TEXTURE0);
  if (sprite) {
    Bind(*sprite);
  } else if (draw.mesh->texture && !flat) {
    Bind(draw.mesh->texture);
  }
}

const GlProgram& MeshPainter::Program(const ProgramKind& kind) {
  const std::string prelude = std::string(kind.animated ? "#define ANIMATED\n" : "") +
                              (kind.textured ? "#define TEXTURED\n" : "") + (kind.flat ? "#define FLAT\n" : "");
  // The program is built only when its kind is new; references into a std::map stay valid as
  // others are added.
  return programs_.try_emplace(kind, kVertexShader, kFragmentShader, prelude).first->second;
}

void MeshPainter::Bind(const MeshDraw& draw, bool refill) {
  using Vertex = Mesh::Vertex;
  const auto [entry, fresh] = meshes_.try_emplace(draw.mesh);
  const MeshCopy& copy = entry->second;
  glBindVertexArray(copy.layout);
  if (fresh || refill) {
    FillBuffer(GL_ARRAY_BUFFER, copy.vertices, draw.mesh->vertices, draw.reshaped ? GL_STREAM_DRAW : GL_STATIC_DRAW);
  }
  // The vertex array remembers its attributes and index buffer, so the rest is needed only once
  // for each mesh.
  if (!fresh) return;
  FeedAttribute<Vertex>(0, 3, GL_FLOAT, offsetof(Vertex, position));
  // The fourth byte read is glow, which lies right behind the three of color.
  FeedAttribute<Vertex>(1, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
  FeedAttribute<Vertex>(2, 2, GL_FLOAT, offsetof(Vertex, uv));
  FillBuffer(GL_ELEMENT_ARRAY_BUFFER, copy.indices, draw.mesh->indices, GL_STATIC_DRAW);
  // An attribute keeps the buffer that is bound when it is set up, so the instance buffer must
  // replace the vertex buffer here. Since all the layouts point to this one buffer, PaintBatch can
  // refill it without setting them up again.
  glBindBuffer(GL_ARRAY_BUFFER, instance_buffer_);
  for (int row = 0; row < 3; ++row) FeedAttribute<Instance>(3 + row, 4, GL_FLOAT, row * sizeof(Vec4), 1);
  FeedAttribute<Instance>(6, 4, GL_FLOAT, offsetof(Instance, tint), 1);
  FeedAttribute<Instance>(7, 1, GL_FLOAT, offsetof(Instance, row), 1);
}

void MeshPainter::Bind(const std::shared_ptr<const Texture>& texture) {
  const auto [entry, fresh] = textures_.try_emplace(texture);
  if (fresh) FillTexture(entry->second, texture->width, texture->height, texture->rgba.data(), GL_REPEAT);
  glBindTexture(GL_TEXTURE_2D, entry->second);
}

void MeshPainter::Bind(const Sprite& sprite) {
  const auto [entry, fresh] = sprites_.try_emplace(&sprite);
  if (fresh) {
    // Drawn into pixels at the first use only; later binds find the texture by the sprite's
    // address.
    const Texture picture = sprite.Rasterise(1);
    FillTexture(entry->second, picture.width, picture.height, picture.rgba.data(), GL_REPEAT);
  }
  glBindTexture(GL_TEXTURE_2D, entry->second);
}

}  // namespace engine
