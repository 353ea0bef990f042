// The splash: the picture on its first child fades in, a sound plays, and the boot scene follows.
#pragma once

#include "game/common.h"

namespace game {

class LogoPanel : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnCreate() override;
  void LoadBootScene();

  Ref<AudioSource> m_Audio;
  float Bgtime = 1;  // Seconds until the boot scene.
  float time = 1;    // Seconds until the sound.
  Ref<Node> m_Bg;
  Ref<Node> m_LogoAnim;
};

}  // namespace game
