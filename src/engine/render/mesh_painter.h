// Draws meshes: all those of one mesh and material in one call.
#pragma once

#include <map>
#include <memory>
#include <span>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/gl_objects.h"
#include "engine/render/gl_program.h"

namespace engine {

struct Texture;

class MeshPainter {
 public:
  // Solid meshes come first, then those whose tint lets the light through. Gives the number of draw calls.
  int Paint(DrawList& list);
  // Frees the copies of meshes and textures that are gone.
  void Sweep();

 private:
  struct Instance {
    glm::mat3x4 world_rows;
    Color tint;
    float row;
  };
  struct MeshCopy {
    GlVertexArray layout;
    GlBuffer vertices;
    GlBuffer indices;
  };
  template <class Source, class Copy>
  using Copies = std::map<std::weak_ptr<const Source>, Copy, std::owner_less<>>;

  void PaintBatch(const DrawList& list, std::span<const MeshDraw> batch);
  void BindSurface(const DrawList& list, const MeshDraw& draw);
  const GlProgram& Program(bool animated, bool textured);
  void Bind(const MeshDraw& draw);
  void Bind(const std::shared_ptr<const Texture>& texture);
  void Bind(const Sprite& sprite);

  std::map<std::pair<bool, bool>, GlProgram> programs_;
  Copies<Mesh, MeshCopy> meshes_;
  Copies<Texture, GlTexture> textures_;
  std::map<const Sprite*, GlTexture> sprites_;
  GlBuffer instance_buffer_;
  std::vector<Instance> instances_;
};

}  // namespace engine
