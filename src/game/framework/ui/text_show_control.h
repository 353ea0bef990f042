// Reveals a text character by character, in step with a voice if it has one.
#pragma once

#include "game/common.h"

namespace game {

class TextShowControl : public Component {
 public:
  void Describe(Fields& fields) override;

  void Play();
  void Play(std::string text, Asset<AudioClip> clip = nullptr);
  void Pause() { suspend = true; }
  void Recovery() { suspend = false; }
  // Ends the reveal where it is, without the callback.
  void Stop() const { reveal_.Stop(); }

  Signal<> m_CallBack;

 private:
  void OnEnable() override;
  void OnDisable() override { Stop(); }
  Routine Reveal();
  // Blanks that come next take no time: each moves `idx` on.
  std::u32string_view VisiblePart(float& idx) const;
  void FollowInScrollView() const;

  std::string m_Text;
  int m_TextIndent = 0;
  bool m_Enable = false;
  float m_ShowSpeed = 1;  // Characters a second.
  Ref<Text> m_Conetnt;
  Ref<ScrollView> m_ScrollRect;
  Asset<AudioClip> m_AudioClip;

  std::u32string m_Text_Char;
  bool suspend = false;
  Ref<AudioSource> m_AudioSource;
  RoutineHandle reveal_;
};

}  // namespace game
