// The player's settings: volumes, language and picture quality. A change applies at once and is kept by Save.
#pragma once

#include "game/common.h"

namespace game {

class SettingCore {
 public:
  static constexpr int kChinese = 0;
  static constexpr int kEnglish = 1;
  static constexpr std::array<float, 4> rendervalue = {1.0f, 0.8f, 0.6f, 0.4f};

  static inline double m_SoundValue = 0.5;
  static inline double m_MusicValue = 1;
  static inline int screenlevel = 0;  // index into rendervalue
  static inline int langetype = kChinese;
  static inline bool openScreenShake = true;

  // Restores what was saved, except the language: every start is in Chinese.
  static void Init();
  static void Save();

  static void ChangeSound(double volume);
  static void ChangeMusic(double volume);
  static void SetLange(int language);
  static void SetRenderLevel(int level);
};

}  // namespace game
