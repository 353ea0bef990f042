/*
 * Picks a sound key and passes it to SoundCore. Battle music steps through lists of tracks, and
 * playkillmod shuts out the fight and boss lists from PlayKillMod until StopPlayKillMod. Hit and
 * death voices share FrameBase::MusicMask, so the first to claim it is the one played.
 */
#include "game/framework/game_sound.h"

#include "game/battle/enemies/wave_bosses.h"
#include "game/framework/frame_base.h"
#include "game/framework/sound_core.h"

namespace game {
namespace {

// Tracks that take turns.
template <size_t kTracks>
struct Rotation {
  void PlayNext() {
    SoundCore::PlayMusic(keys[next]);
    // With three tracks, next runs 0, 1, 2 and then 0 again.
    next = (next + 1) % kTracks;
  }

  std::array<int, kTracks> keys;
  size_t next = 0;
};

Rotation<5> system_fight{{SoundEnum::system_fight1, SoundEnum::system_fight2, SoundEnum::system_fight3,
                          SoundEnum::system_fight4, SoundEnum::system_fight5}};
Rotation<5> system_boss{{SoundEnum::system_BOSS1, SoundEnum::system_BOSS2, SoundEnum::system_BOSS3,
                         SoundEnum::system_BOSS4, SoundEnum::system_BOSS5}};
Rotation<3> system_KillMod{{SoundEnum::system_KillMod1, SoundEnum::system_KillMod2, SoundEnum::system_KillMod3}};

// The exchange sets the mask and returns its old value: the first caller finds false and gets
// true, and later callers get false until the mask is cleared.
bool ClaimThisFramesVoice() { return !std::exchange(FrameBase::MusicMask, true); }

}  // namespace

void GameSound::SystemButton() { SoundCore::Play(SoundEnum::system_button); }

void GameSound::BetShot(int voice) {
  if (ClaimThisFramesVoice()) SoundCore::PlayLock(SoundEnum::voice_beshot_E1 + voice);
}

void GameSound::EnemyDead(int voice) {
  if (ClaimThisFramesVoice()) SoundCore::Play(SoundEnum::voice_dead_E1 + voice);
}

void GameSound::EnemyAttack(int voice) { SoundCore::Play(SoundEnum::voice_attack_E1 + voice); }

void GameSound::PlayFightBgm() {
  if (!playkillmod) system_fight.PlayNext();
}

void GameSound::PlayBossBgm() {
  if (!playkillmod) system_boss.PlayNext();
}

void GameSound::PlayKillMod() {
  playkillmod = true;
  system_KillMod.PlayNext();
}

void GameSound::StopPlayKillMod() {
  // Cleared first, because PlayBossBgm and PlayFightBgm return without playing while it is set.
  playkillmod = false;
  if (BossEnemyCore::bcount > 0) {
    PlayBossBgm();
  } else {
    PlayFightBgm();
  }
}

}  // namespace game
