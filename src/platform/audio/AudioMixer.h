#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace vt {

/// Mixes playing clips into stereo float frames under one global volume. Not thread-safe on
/// its own: the audio device locks around every call.
class AudioMixer {
 public:
  /// Voices beyond this are refused (the oldest one-shot is dropped for the new one).
  static constexpr size_t kMaxVoices = 32;

  /// Starts `clip` under `id` at `gain`; a looping voice repeats until stopped.
  void play(const std::string& id, std::shared_ptr<const AudioClip> clip, float gain, bool loop);
  /// Stops every voice of `id`.
  void stop(const std::string& id);
  /// Stops everything.
  void stopAll() { voices_.clear(); }
  /// Whether a voice of `id` is playing.
  bool playing(const std::string& id) const;
  size_t voiceCount() const { return voices_.size(); }

  /// The global volume, 0..1.
  void setVolume(float volume);
  float volume() const { return volume_; }

  /// Writes `frames` stereo frames (left, right interleaved) into `out`, clipped to -1..1.
  void mix(float* out, int frames);

 private:
  struct Voice {
    std::string id;
    std::shared_ptr<const AudioClip> clip;
    size_t position = 0;
    float gain = 1.0f;
    bool loop = false;
  };
  std::vector<Voice> voices_;
  float volume_ = 1.0f;
};

}  // namespace vt
