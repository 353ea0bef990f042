/*
 * Plays effects through a pool of audio sources, and music through one source of its own.
 * PlayAudioLock moves a source from audioBasesPool to UseAudio; Update finds those that have
 * finished and stops them, which moves them back through RemoveAudio. GameEnter::gamebase must
 * exist before Init, because each source's node is created under it.
 */
#include "game/framework/music_manager.h"

#include <deque>

#include "engine/audio/audio_source.h"
#include "game/data/profile/setting_core.h"
#include "game/framework/game_enter.h"
#include "game/framework/sound_core.h"

namespace game {
namespace {

// With this many effects in use, PlayAudioLock returns null instead of a source, as it does for a
// missing clip.
constexpr int kMostEffects = 51;

float SoundVolume() { return static_cast<float>(SettingCore::m_SoundValue); }
float MusicVolume() { return static_cast<float>(SettingCore::m_MusicValue); }

bool Holds(const std::vector<AudioBase*>& list, const AudioBase& audio) {
  return std::find(list.begin(), list.end(), &audio) != list.end();
}

}  // namespace

AudioBase& AudioBase::Create() {
  // A deque does not move its elements when it grows at the end. The pool, UseAudio and Music hold
  // plain pointers to them, which a growing vector would leave dangling.
  static std::deque<AudioBase> all;
  AudioBase& audio = all.emplace_back();
  audio.audioSource = Node::Create("audio", GameEnter::gamebase.Get()).Add<AudioSource>();
  return audio;
}

void AudioBase::Play(const Asset<AudioClip>& clip, bool loop, float pitch) {
  audioSource->SetEnabled(true);
  audioSource->SetClip(clip);
  audioSource->SetLoop(loop);
  audioSource->SetVolume(SoundVolume());
  audioSource->SetPitch(pitch);
  audioSource->Play();
}

void AudioBase::Stop() {
  MusicManager::RemoveAudio(*this);
  audioSource->SetEnabled(false);
}

void AudioBase::Pause() { audioSource->Pause(); }

void AudioBase::Resume() {
  if (!isPlaying()) audioSource->Play();
}

bool AudioBase::isPlaying() const { return audioSource->Playing(); }

void MusicManager::Init() {
  Music = &AudioBase::Create();
  SoundCore::Init();
}

void MusicManager::Update() {
  // Runs backwards because Stop erases the source from UseAudio, which shifts only the entries
  // already visited.
  for (int i = Count(UseAudio) - 1; i >= 0; --i) {
    if (!At(UseAudio, i)->isPlaying()) At(UseAudio, i)->Stop();
  }
  // Fills the pool by one source a call, which spreads the cost of creating them. PlayAudioLock
  // makes one itself if the pool is empty before then.
  if (basecount > 0) {
    audioBasesPool.push_back(&AudioBase::Create());
    --basecount;
  }
}

void MusicManager::OnRefresh() {
  if (Music) Music->audioSource->SetVolume(MusicVolume());
  for (AudioBase* audio : UseAudio) audio->audioSource->SetVolume(SoundVolume());
}

AudioBase* MusicManager::PlayAudioLock(const Asset<AudioClip>& clip, bool loop, float pitch) {
  if (!clip || Count(UseAudio) >= kMostEffects) return nullptr;
  if (audioBasesPool.empty()) audioBasesPool.push_back(&AudioBase::Create());
  // Taken from the front and given back at the end, so the source that has rested longest is used
  // next.
  AudioBase* audio = audioBasesPool.front();
  audioBasesPool.erase(audioBasesPool.begin());
  audio->Play(clip, loop, pitch);
  Addaudio(*audio);
  return audio;
}

int MusicManager::GetAudioPlayingNum(std::string_view clip_name) {
  return static_cast<int>(std::count_if(UseAudio.begin(), UseAudio.end(), [clip_name](const AudioBase* audio) {
    return audio->isPlaying() && audio->audioSource->Clip()->name() == clip_name;
  }));
}

void MusicManager::Addaudio(AudioBase& audio) {
  if (Holds(UseAudio, audio)) {
    Log::Error("{}", Require(audio.audioSource->Clip(), "the source's clip").name());
  } else {
    UseAudio.push_back(&audio);
  }
}

void MusicManager::RemoveAudio(AudioBase& audio) {
  // Stopping a source twice must not list it twice in the pool, or two effects would be given the
  // same source.
  if (Holds(audioBasesPool, audio)) return;
  audioBasesPool.push_back(&audio);
  std::erase(UseAudio, &audio);
  SoundCore::Forget(audio);
}

void MusicManager::StopAllAudio() {
  // Walks a copy, since each Stop erases from UseAudio.
  for (AudioBase* audio : std::vector(UseAudio)) audio->Stop();
}

void MusicManager::PlayMusic(const Asset<AudioClip>& clip, bool loop) {
  // Asking for the piece that is already set does not start it again from the beginning.
  if (!Music || Music->audioSource->Clip() == clip) return;
  AudioSource& source = *Music->audioSource;
  source.SetClip(clip);
  source.SetLoop(loop);
  source.SetVolume(MusicVolume());
  source.Play();
}

void MusicManager::StopMusic() {
  if (Music) Music->audioSource->Stop();
}

void MusicManager::PasueMusic() {
  if (Music) Music->Pause();
}

void MusicManager::ResumeMusic() {
  if (Music) Music->Resume();
}

}  // namespace game
