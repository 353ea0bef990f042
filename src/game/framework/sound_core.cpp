/*
 * Turns sound keys into calls on MusicManager. A key is the index of a row in the Sound table, and
 * Init must have copied the rows before a key gives any sound. Each row remembers the source that
 * last played it, which is what Stop and IsPlaying act on. Forget clears that link.
 */
#include "game/framework/sound_core.h"

#include "engine/audio/audio_clip.h"
#include "game/battle/player/player_ctrl.h"
#include "game/data/tables/text_tables.h"
#include "game/framework/asset_manager.h"
#include "game/framework/music_manager.h"

namespace game {
namespace {

constexpr int kMostOfOneClip = 11;

constexpr std::array<int, 14> preLoadMusicList = {
    SoundEnum::system_fight1,   SoundEnum::system_fight2,  SoundEnum::system_fight3,   SoundEnum::system_fight4,
    SoundEnum::system_fight5,   SoundEnum::system_BOSS1,   SoundEnum::system_BOSS2,    SoundEnum::system_BOSS3,
    SoundEnum::system_BOSS4,    SoundEnum::system_BOSS5,   SoundEnum::system_KillMod1, SoundEnum::system_KillMod2,
    SoundEnum::system_KillMod3, SoundEnum::system_BOSScome};

}  // namespace

const Asset<AudioClip>& ClipBase::clip() {
  // The flag is set before the load, so a clip that is missing is looked for once and not at every
  // play.
  if (!std::exchange(load_tried_, true)) clip_ = AssetManager::LoadAndNotReleaseSync<AudioClip>(key);
  return clip_;
}

void SoundCore::Init() {
  // Without this a second Init would append the rows again. Clearing also ends the life of
  // pointers that Get has returned.
  Clear();
  for (const Sound& row : SoundTable::list) audioClips.emplace_back(row.Name, row.IsLoop);
}

void SoundCore::Clear() { audioClips.clear(); }

ClipBase* SoundCore::Get(int key) { return key >= 0 && key < Count(audioClips) ? &At(audioClips, key) : nullptr; }

void SoundCore::Play(int key) {
  // The newest source replaces the one remembered before, so Stop reaches just the latest of
  // several overlapping plays. The link becomes null when no source was given.
  if (ClipBase* sound = Get(key)) sound->audio = MusicManager::PlayAudio(sound->clip(), sound->is_loop);
}

void SoundCore::PlayLock(int key, float pitch) {
  ClipBase* sound = Get(key);
  // With ten playing another one starts; with eleven the call is dropped, before the clip is even
  // loaded.
  if (!sound || MusicManager::GetAudioPlayingNum(sound->key) >= kMostOfOneClip) return;
  sound->audio = MusicManager::PlayAudioLock(sound->clip(), sound->is_loop, pitch);
}

void SoundCore::Stop(int key) {
  if (const ClipBase* sound = Get(key); sound && sound->audio) sound->audio->Stop();
}

bool SoundCore::IsPlaying(int key) {
  const ClipBase* sound = Get(key);
  return sound && sound->audio && sound->audio->isPlaying();
}

void SoundCore::PlayMusic(int key) {
  if (ClipBase* sound = Get(key)) MusicManager::PlayMusic(sound->clip(), sound->is_loop);
}

void SoundCore::StopMusic() {
  if (!PlayerCtrl::inAngry) MusicManager::StopMusic();
}

Routine SoundCore::PreLoadMusic() {
  for (const int key : preLoadMusicList) {
    // Called for its side effect: the row keeps the clip. One row is handled per frame, to spread
    // the loading.
    if (ClipBase* sound = Get(key)) sound->clip();
    co_await EndOfFrame();
  }
}

void SoundCore::Forget(const AudioBase& audio) {
  for (ClipBase& sound : audioClips) {
    if (sound.audio == &audio) sound.audio = nullptr;
  }
}

}  // namespace game
