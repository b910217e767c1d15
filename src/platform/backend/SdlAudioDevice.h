#pragma once

#include <cstdint>
#include <string>

#include "platform/audio/AudioDevice.h"

namespace vt {

class AudioMixer;

/// The one SDL audio output: 48 kHz float stereo, pulling frames from a mixer in SDL's audio
/// callback.
class SdlAudioDevice : public AudioDevice {
 public:
  explicit SdlAudioDevice(AudioMixer& mixer) : mixer_(mixer) {}
  ~SdlAudioDevice() override;
  SdlAudioDevice(const SdlAudioDevice&) = delete;
  SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

  /// Opens the default output and starts it. False with `error` when there is none.
  bool open(std::string& error);
  bool isOpen() const { return id_ != 0; }

  int sampleRate() const override { return rate_; }
  void lock() override;
  void unlock() override;

 private:
  static void callback(void* self, uint8_t* stream, int bytes);

  AudioMixer& mixer_;
  uint32_t id_ = 0;
  int rate_ = 48000;
  bool started_ = false;
};

}  // namespace vt
