/*
 * Holds the live settings in static members, applies each change at once and copies them to or
 * from one stored record. The Change and Set methods do not write to the store, so a change lasts
 * beyond this run only after Save.
 */
#include "game/data/profile/setting_core.h"

#include "engine/platform/screen.h"
#include "game/data/profile/store_keys.h"
#include "game/data/profile/stored_record.h"
#include "game/framework/localize.h"
#include "game/framework/music_manager.h"

namespace game {
namespace {

struct Settinginfo {
  // The defaults read the live settings, so Save needs only a freshly made record.
  double sound = SettingCore::m_SoundValue;
  double music = SettingCore::m_MusicValue;
  int langetype = SettingCore::langetype;
  int screenlevel = SettingCore::screenlevel;

  JSON_FIELDS(sound, music, langetype, screenlevel)
};

}  // namespace

void SettingCore::Init() {
  if (const auto saved = LoadStoredRecord<Settinginfo>(store_key::kSettings)) {
    // A stored volume outside the range moves to the nearer end: 1.7 becomes 1.0.
    m_SoundValue = std::clamp(saved->sound, 0.0, 1.0);
    m_MusicValue = std::clamp(saved->music, 0.0, 1.0);
    SetRenderLevel(saved->screenlevel);
  }
  // After an account switch the panels are already there, in the language of before.
  if (langetype != kChinese) SetLange(kChinese);
}

void SettingCore::Save() { SaveStoredRecord(store_key::kSettings, Settinginfo()); }

void SettingCore::ChangeSound(double volume) {
  m_SoundValue = volume;
  MusicManager::OnRefresh();
}

void SettingCore::ChangeMusic(double volume) {
  m_MusicValue = volume;
  MusicManager::OnRefresh();
}

void SettingCore::SetLange(int language) {
  langetype = language;
  LocalizeCore::OnRefresh();
}

void SettingCore::SetRenderLevel(int level) {
  // Keeps the index inside rendervalue. With four entries, level 7 becomes 3 and the scale 0.4.
  screenlevel = std::clamp(level, 0, Count(rendervalue) - 1);
  Screen::SetRenderScale(At(rendervalue, screenlevel));
}

}  // namespace game
