// The base of everything that a camera draws.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace engine {

class Renderer : public Component {
 public:
  ~Renderer() override;
  void Describe(Fields& fields) override;

  // The running renderers, in no order.
  static const std::vector<Renderer*>& All();

  // Null is the plain material.
  const Asset<Material>& SharedMaterial() const { return material_; }
  void SetSharedMaterial(Asset<Material> material) { material_ = std::move(material); }
  // Gives the renderer a copy of its material, once, that can be changed without touching any other renderer.
  Material& OwnMaterial();
  // Values for this renderer alone that, unlike an own material, let it be drawn in one call with its kind.
  ShaderValues& block() { return block_; }
  const ShaderValues& block() const { return block_; }

  // Multiplies its colours, as the material's "_TintColor" does.
  Color GetColor() const { return color_; }
  void SetColor(const Color& color) { color_ = color; }

  void Draw(DrawList& list);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  // The material's "_MainTex" takes the place of `sprite`.
  QuadStyle StyleOf(const Sprite* sprite, int order, bool additive) const;

 private:
  virtual void AddTo(DrawList& list, const Color& tint) = 0;
  virtual std::string_view PlainShader() const { return shader::kParticle; }
  void Unlist();

  Asset<Material> material_;
  std::shared_ptr<Material> own_material_;
  ShaderValues block_;
  Color color_;
  int listed_at_ = -1;
};

}  // namespace engine
