/*
 * Ties each component class to the name it is registered under, animators and particle systems
 * among them. The names are strings of their own, so renaming a class does not change the name
 * that a template has to use.
 */
#include "engine/render/render_components.h"

#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/animator.h"
#include "engine/scene/particle_system.h"
#include "engine/scene/template.h"

namespace engine {

void RegisterRenderComponents() {
  ComponentTypes::Register<Animator>("Animator");
  ComponentTypes::Register<Camera>("Camera");
  ComponentTypes::Register<LineRenderer>("LineRenderer");
  ComponentTypes::Register<MeshRenderer>("MeshRenderer");
  ComponentTypes::Register<ParticleSystem>("ParticleSystem");
  ComponentTypes::Register<SpriteRenderer>("SpriteRenderer");
  ComponentTypes::Register<TrailRenderer>("TrailRenderer");
}

}  // namespace engine
