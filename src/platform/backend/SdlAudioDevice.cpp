/*
 * Opens SDL's default output, whose callback pulls stereo float frames from the mixer. Locking
 * holds that callback off, so the mixer can be changed between pulls. The destructor closes the
 * device before quitting the subsystem.
 */
#include "platform/backend/SdlAudioDevice.h"

#include <SDL.h>

#include "platform/audio/AudioMixer.h"
#include "platform/backend/SoundLibraryLog.h"

namespace vt {

SdlAudioDevice::~SdlAudioDevice() {
  if (id_ != 0) SDL_CloseAudioDevice(id_);
  if (started_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudioDevice::open(std::string& error) {
  quietSoundLibrary();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = SDL_GetError();
    return false;
  }
  // Set before the device is opened, so the subsystem is still quit if opening fails.
  started_ = true;
  SDL_AudioSpec want{};
  want.freq = rate_;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = 1024;
  want.callback = &SdlAudioDevice::callback;
  want.userdata = this;
  SDL_AudioSpec have{};
  // No changes allowed: SDL converts to whatever the hardware wants.
  id_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (id_ == 0) {
    error = SDL_GetError();
    return false;
  }
  // SDL opens a device paused; this starts the callback.
  SDL_PauseAudioDevice(id_, 0);
  return true;
}

void SdlAudioDevice::lock() {
  if (id_ != 0) SDL_LockAudioDevice(id_);
}

void SdlAudioDevice::unlock() {
  if (id_ != 0) SDL_UnlockAudioDevice(id_);
}

void SdlAudioDevice::callback(void* self, uint8_t* stream, int bytes) {
  auto* device = static_cast<SdlAudioDevice*>(self);
  // A stereo float frame takes 8 bytes, so 8192 bytes are 1024 frames.
  device->mixer_.mix(reinterpret_cast<float*>(stream), bytes / static_cast<int>(sizeof(float) * 2));
}

}  // namespace vt
