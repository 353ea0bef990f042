/*
 * Keeps the list of enabled renderers, and works out a renderer's final tint before its own AddTo
 * puts it on the draw list. Each renderer remembers its index in the list, so that Unlist can
 * remove it without a search.
 */
#include "engine/render/renderer.h"

#include "engine/scene/fields.h"

namespace engine {
namespace {

std::vector<Renderer*>& RunningRenderers() {
  static std::vector<Renderer*> renderers;
  return renderers;
}

}  // namespace

Renderer::~Renderer() { Unlist(); }

void Renderer::Describe(Fields& fields) {
  fields("material", material_);
  fields("tint", color_);
}

const std::vector<Renderer*>& Renderer::All() { return RunningRenderers(); }

Material& Renderer::OwnMaterial() {
  // A material set since the last copy makes the two differ, and is then copied in its turn.
  if (!own_material_ || own_material_ != material_) {
    own_material_ = std::make_shared<Material>(material_ ? *material_ : Material());
    if (!material_) own_material_->shader = PlainShader();
    material_ = own_material_;
  }
  return *own_material_;
}

void Renderer::Draw(DrawList& list) {
  Color tint = color_ * block_.Get<Color>(shader::kTint);
  if (material_) tint = tint * material_->Get<Color>(shader::kTint);
  // Opacity multiplies up the tree: 0.5 under a parent of 0.5 leaves 0.25, and a zero anywhere
  // skips the drawing.
  for (const Node* above = &node(); above; above = above->Parent()) tint.a *= above->Opacity();
  if (tint.a > 0) AddTo(list, tint);
}

QuadStyle Renderer::StyleOf(const Sprite* sprite, int order, bool additive) const {
  QuadStyle style{sprite, order, additive};
  if (!material_) return style;
  if (const auto* replacement = material_->Get<const Sprite*>(shader::kMainTexture)) style.sprite = replacement;
  if (material_->shader == shader::kParticleMask) style.area = material_->Find<Vec4>(shader::kArea);
  return style;
}

void Renderer::OnEnable() {
  listed_at_ = Count(RunningRenderers());
  RunningRenderers().push_back(this);
}

void Renderer::OnDisable() { Unlist(); }

void Renderer::Unlist() {
  if (listed_at_ < 0) return;
  std::vector<Renderer*>& renderers = RunningRenderers();
  // The last renderer fills the gap and takes over its index. When this one is itself the last,
  // that rewrites its own index, so -1 must be set afterwards.
  renderers[listed_at_] = renderers.back();
  renderers.back()->listed_at_ = listed_at_;
  renderers.pop_back();
  listed_at_ = -1;
}

}  // namespace engine
