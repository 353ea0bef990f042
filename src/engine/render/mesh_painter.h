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
  // Solid meshes come first, then those whose tint lets the light through. Those that show through what hides them
  // are drawn twice. Gives the number of draw calls.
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

  struct ProgramKind {
    bool animated = false;
    bool textured = false;
    bool flat = false;  // One colour, unlit: for the hidden parts of what shows through.
    auto operator<=>(const ProgramKind&) const = default;
  };

  // Of `draws`, paints in their through colours those that show through, where what was painted before hides them.
  int PaintHidden(const DrawList& list, std::span<const MeshDraw> draws);
  void PaintBatch(const DrawList& list, std::span<const MeshDraw> batch, bool hidden);
  void BindSurface(const DrawList& list, const MeshDraw& draw, bool flat);
  const GlProgram& Program(const ProgramKind& kind);
  // `refill` sends the vertices of a mesh that has been sent before again.
  void Bind(const MeshDraw& draw, bool refill);
  void Bind(const std::shared_ptr<const Texture>& texture);
  void Bind(const Sprite& sprite);

  std::map<ProgramKind, GlProgram> programs_;
  Copies<Mesh, MeshCopy> meshes_;
  Copies<Texture, GlTexture> textures_;
  std::map<const Sprite*, GlTexture> sprites_;
  GlBuffer instance_buffer_;
  std::vector<Instance> instances_;
};

}  // namespace engine
