// Draws a model, or one part of it, in flat-shaded light and with a blob shadow.
#pragma once

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "engine/render/renderer.h"

namespace engine {

struct ModelData;

// A skinned part bends with the nodes that carry its joints' names, found below this node's parent.
class MeshRenderer : public Renderer {
 public:
  void Describe(Fields& fields) override;

  // Shows the mesh in this flat colour wherever other solid meshes hide it, so that it can be seen through them; an
  // alpha of 0 turns that off. Meshes that show through do not show through each other, so the parts of one model
  // keep their own colours where they cover one another.
  void ShowThrough(const Color& colour) { through_ = colour; }

  // While one is open on this thread, the parts that first draw and wear one skin below one node find its joints once
  // for all of them. Open one only where no node changes its name or place until it closes, as while a frame is built.
  class SharedJoints {
   public:
    SharedJoints();
    ~SharedJoints();
    SharedJoints(const SharedJoints&) = delete;
    SharedJoints& operator=(const SharedJoints&) = delete;

   private:
    friend class MeshRenderer;
    using Skin = std::tuple<const Node*, const ModelData*, std::vector<int>>;  // Below where, and which joints.

    SharedJoints* outer_;
    std::map<Skin, std::vector<Node*>> found_;
  };

 private:
  void AddTo(DrawList& list, const Color& tint) override;
  std::string_view PlainShader() const override { return shader::kLit; }
  float AnimationRow() const;
  std::shared_ptr<const Mesh> Bend();
  std::vector<Node*> FindJoints(Node& top, const std::vector<int>& joints) const;

  Asset<ModelData> model_;
  int part_ = -1;  // None is the whole model, at rest.
  float shadow_ = 0;
  Color through_{0, 0, 0, 0};
  std::vector<Ref<Node>> joints_;
  std::shared_ptr<Mesh> bent_;
};

}  // namespace engine
