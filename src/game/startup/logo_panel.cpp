#include "game/startup/logo_panel.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/fields.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "game/framework/game_enter.h"

namespace game {

void LogoPanel::Describe(Fields& fields) {
  fields("m_Audio", m_Audio);
  fields("Bgtime", Bgtime);
  fields("time", time);
  fields("m_Bg", m_Bg);
  fields("m_LogoAnim", m_LogoAnim);
}

void LogoPanel::OnCreate() {
  // Kept, so that the sound plays to its end.
  node().KeepAcrossLoads();
  auto& picture = node().Child(0).Get<Image>();
  Tweens::Fade(picture, 1, Bgtime).Then(this, [this] { LoadBootScene(); });
  Tweens::Fade(picture, 1, time).Then(this, [this] { m_Audio->Play(); });
}

void LogoPanel::LoadBootScene() {
  Scenes::Load(scene::kBoot);
  // In the frame in which that scene takes over, so that no empty frame shows between the two.
  Tweens::After(this, 0, [this] {
    m_Bg->SetActive(false);
    m_LogoAnim->SetActive(false);
  });
}

}  // namespace game
