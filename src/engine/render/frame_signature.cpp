/*
 * Flattens a draw list into one run of bytes, so that comparing two frames is comparing two byte
 * vectors. Lists, texts and optional values are preceded by a count or flag, which keeps different
 * contents from running together into equal bytes. Meshes and textures go in by address, materials
 * by content.
 */
#include "engine/render/frame_signature.h"

#include <cstring>
#include <variant>

#include "engine/render/draw_list.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace engine {

// AddAll copies vertices raw, and padding could differ between equal vertices.
static_assert(sizeof(Mesh::Vertex) == sizeof(Vec3) + 4 + sizeof(Vec2), "a vertex has no padding");

void FrameSignature::Clear() {
  bytes_.clear();
  kept_.clear();
}

void FrameSignature::Bytes(const void* data, size_t size) {
  const auto* first = static_cast<const std::byte*>(data);
  bytes_.insert(bytes_.end(), first, first + size);
}

void FrameSignature::Add(std::string_view text) {
  // Without the length, "ab" then "c" would match "a" then "bc".
  Add(text.size());
  Bytes(text.data(), text.size());
}

void FrameSignature::Add(const DrawList& list) {
  const Camera& camera = list.camera();
  Add(list.view_projection());
  Add(camera.background);
  Add(camera.light.toward_sun);
  Add(camera.light.sun);
  Add(camera.light.shade);
  Add(camera.light.haze);

  Add(list.quads.size());
  for (const Quad& quad : list.quads) {
    // A sprite's picture never changes while it is loaded.
    Add(quad.style.sprite);
    Add(quad.style.order);
    Add(quad.style.additive);
    Add(quad.style.area != nullptr);
    if (quad.style.area) Add(*quad.style.area);
    Add(quad.corners);
    Add(quad.bottom);
    Add(quad.top);
  }

  Add(list.meshes.size());
  for (const MeshDraw& draw : list.meshes) {
    Add(draw.mesh.get());
    kept_.push_back(draw.mesh);
    // A reshaped mesh keeps its address while its vertices move, so only their values show the
    // change.
    if (draw.reshaped) AddAll(std::span<const Mesh::Vertex>(draw.mesh->vertices));
    Add(draw.material);
    Add(draw.world);
    Add(draw.tint);
    Add(draw.row);
    Add(draw.through);
  }
}

void FrameSignature::Add(const Material* material) {
  Add(material != nullptr);
  if (!material) return;
  Add(std::string_view(material->shader));
  Add(material->texture_offset);
  material->ForEach([this](std::string_view name, const ShaderValues::Value& value) {
    Add(name);
    // The index tells apart values of different types that happen to have the same bytes.
    Add(value.index());
    std::visit(
        [this](const auto& held) {
          if constexpr (std::is_same_v<std::decay_t<decltype(held)>, Asset<Texture>>) {
            Add(held.get());
            kept_.push_back(held);
          } else {
            Add(held);
          }
        },
        value);
  });
}

}  // namespace engine
