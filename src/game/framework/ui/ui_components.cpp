/*
 * Scene behaviours for particles and pressed buttons. UIMaskManager moves particles onto a masking
 * shader and gives it a rectangle in world coordinates, while UIParticleScale records scales at
 * creation and applies one factor to them at the start.
 */
#include "game/framework/ui/ui_components.h"

#include "engine/core/strings.h"
#include "engine/platform/screen.h"
#include "engine/scene/fields.h"
#include "engine/scene/particle_system.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"
#include "game/framework/config.h"

namespace game {
namespace {

constexpr float kWideAspect = 16.0f / 9.0f;
constexpr Color geryColor = Color::FromBytes(200, 200, 200);
constexpr Color whiteColor = Color::FromBytes(255, 255, 255);

bool IsMaskShader(std::string_view name) { return Contains(name, "Mask"); }

}  // namespace

void UIMaskManager::Describe(Fields& fields) {
  fields("m_rectTrans", m_rectTrans);
  fields("isStart", isStart);
  fields("isEnable", isEnable);
  fields("isDelay", isDelay);
  fields("delayTime", delayTime);
}

void UIMaskManager::OnEnable() {
  if (isEnable) MaskAfterDelay();
}

void UIMaskManager::OnStart() {
  // OnEnable has seen to the mask already.
  if (isEnable) return;
  MaskAfterDelay();
  // Masks at once, so that the particles are not uncut until the delay has passed.
  if (isDelay && isStart) InitParticleMask();
}

// The area is stored in world coordinates and does not follow a moving rectangle, so it is written
// again every frame there.
void UIMaskManager::OnFrame() {
  // The shop's content scrolls.
  if (Config::topUIType == page::kShop) InitParticleMask();
}

void UIMaskManager::MaskAfterDelay() {
  if (isDelay) {
    After(delayTime, [this] { InitParticleMask(); });
  } else {
    InitParticleMask();
  }
}

void UIMaskManager::InitParticleMask() const {
  const auto corners = m_rectTrans->WorldCorners();
  const Vec4 area{corners[0].x, corners[0].y, corners[2].x, corners[2].y};
  for (ParticleSystem* particles : node().FindAllBelow<ParticleSystem>()) {
    Material& material = particles->OwnMaterial();
    // A name that contains "Mask" is left alone, so repeated calls add the suffix once. A shader
    // without a masked counterpart stays as it is and gets no area.
    if (!IsMaskShader(material.shader) && Material::ShaderExists(material.shader + " Mask")) material.shader += " Mask";
    if (IsMaskShader(material.shader)) material.Set(shader::kArea, area);
  }
}

void UIParticleScale::OnCreate() {
  for (ParticleSystem* particles : node().FindAllBelow<ParticleSystem>()) {
    scaleDatas.push_back({particles->node(), particles->node().LocalScale()});
  }
}

void UIParticleScale::OnStart() {
  // A 4:3 screen gives 1.33 / 1.78 = 0.75. Wider screens than 16:9 are capped at 1, so nothing
  // grows.
  const float factor = std::min(Screen::Size().x / Screen::Size().y / kWideAspect, 1.0f);
  for (const ScaleData& data : scaleDatas) {
    if (data.transform) data.transform->SetLocalScale(data.beginScale * factor);
  }
}

void SyncBtnAni::Describe(Fields& fields) { fields("m_ImgTarget", m_ImgTarget); }

void SyncBtnAni::OnPointerDown(const PointerEvent& /*event*/) { m_ImgTarget->SetColor(geryColor); }

void SyncBtnAni::OnPointerUp(const PointerEvent& /*event*/) { m_ImgTarget->SetColor(whiteColor); }

void SpriteAltsObj::Describe(Fields& fields) { fields("sprites", sprites); }

}  // namespace game
