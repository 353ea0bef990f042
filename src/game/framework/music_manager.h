// The audio sources: one for the music, and a pool of them for effects.
#pragma once

#include "game/common.h"

namespace game {

// One source. They last for the whole run.
class AudioBase {
 public:
  static AudioBase& Create();

  void Play(const Asset<AudioClip>& clip, bool loop, float pitch);
  // It goes back to the idle pool.
  void Stop();
  void Pause();
  void Resume();
  bool isPlaying() const;

  Ref<AudioSource> audioSource;
};

class MusicManager {
 public:
  static void Init();
  static void Update();
  // Applies the volumes of the settings.
  static void OnRefresh();

  // Null when there is no clip, or too many effects sound already.
  static AudioBase* PlayAudio(const Asset<AudioClip>& clip, bool loop) { return PlayAudioLock(clip, loop, 1); }
  static AudioBase* PlayAudioLock(const Asset<AudioClip>& clip, bool loop, float pitch);
  static int GetAudioPlayingNum(std::string_view clip_name);
  static void Addaudio(AudioBase& audio);
  static void RemoveAudio(AudioBase& audio);
  static void StopAllAudio();

  // Does nothing when the music source holds this clip already, even a stopped one.
  static void PlayMusic(const Asset<AudioClip>& clip, bool loop);
  static void StopMusic();
  static void PasueMusic();
  static void ResumeMusic();

  static inline AudioBase* Music = nullptr;

 private:
  static inline std::vector<AudioBase*> audioBasesPool;
  static inline std::vector<AudioBase*> UseAudio;
  static inline int basecount = 20;  // Idle sources still to be made, one a frame.
};

}  // namespace game
