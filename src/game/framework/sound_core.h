// Sounds and music by key (SoundEnum). A key without a row or a clip is silent.
#pragma once

#include "game/common.h"
#include "game/framework/sound_enum.h"

namespace game {

class AudioBase;

// One row of the Sound table and its clip.
class ClipBase {
 public:
  ClipBase(std::string clip_key, bool loops) : key(std::move(clip_key)), is_loop(loops) {}

  // Loaded on first use and kept for the run; empty when there is no such asset.
  const Asset<AudioClip>& clip();

  std::string key;
  bool is_loop;
  AudioBase* audio = nullptr;  // The source that last played this key, until it goes back to the pool.

 private:
  Asset<AudioClip> clip_;
  bool load_tried_ = false;
};

class SoundCore {
 public:
  static void Init();
  static void Clear();
  static ClipBase* Get(int key);

  static void Play(int key);
  // Plays at a pitch, unless the clip already sounds eleven times.
  static void PlayLock(int key, float pitch = 1);
  static void Stop(int key);
  static bool IsPlaying(int key);

  static void PlayMusic(int key);
  // The rage music plays on.
  static void StopMusic();
  static Routine PreLoadMusic();

  // A source that is back in the pool may play anything next, so no key may go on pointing at it.
  static void Forget(const AudioBase& audio);

 private:
  static inline std::vector<ClipBase> audioClips;
};

}  // namespace game
