/*
 * Keeps the default OpenAL device and its one context in two file-wide pointers. Clips and sources
 * ask IsOpen before they call OpenAL.
 */
#include "engine/audio/audio_device.h"

#include <AL/alc.h>

#include "engine/core/log.h"

namespace engine {
namespace {

ALCdevice* device = nullptr;
ALCcontext* context = nullptr;

}  // namespace

bool AudioDevice::Open() {
  if (IsOpen()) return true;
  device = alcOpenDevice(nullptr);
  if (device) context = alcCreateContext(device, nullptr);
  if (context && alcMakeContextCurrent(context)) return true;
  // Clears up a half-finished opening, such as a device without a context, so that IsOpen is false
  // and a later Open starts afresh.
  Close();
  Log::Warning("there is no sound device, so the game is silent");
  return false;
}

void AudioDevice::Close() {
  if (context) {
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
  }
  if (device) alcCloseDevice(device);
  context = nullptr;
  device = nullptr;
}

bool AudioDevice::IsOpen() { return context != nullptr; }

}  // namespace engine
