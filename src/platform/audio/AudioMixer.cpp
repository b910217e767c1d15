/*
 * Sums the playing voices into interleaved stereo and clips the total at the end. New voices join
 * at the back of one shared list, and mixing moves their positions on and drops finished
 * one-shots. Nothing here locks, so callers must hold the device's lock.
 */
#include "platform/audio/AudioMixer.h"

#include <algorithm>

namespace vt {

void AudioMixer::play(const std::string& id, std::shared_ptr<const AudioClip> clip, float gain,
                      bool loop) {
  if (!clip || clip->samples.empty()) return;
  // At 32 voices the first one-shot in the list, which is the oldest, makes room. If all are
  // loops, the new sound is dropped.
  if (voices_.size() >= kMaxVoices) {
    auto oneShot =
        std::find_if(voices_.begin(), voices_.end(), [](const Voice& v) { return !v.loop; });
    if (oneShot == voices_.end()) return;
    voices_.erase(oneShot);
  }
  voices_.push_back({id, std::move(clip), 0, gain, loop});
}

void AudioMixer::stop(const std::string& id) {
  std::erase_if(voices_, [&](const Voice& v) { return v.id == id; });
}

bool AudioMixer::playing(const std::string& id) const {
  return std::any_of(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.id == id; });
}

void AudioMixer::setVolume(float volume) { volume_ = std::clamp(volume, 0.0f, 1.0f); }

void AudioMixer::mix(float* out, int frames) {
  std::fill(out, out + static_cast<size_t>(std::max(frames, 0)) * 2, 0.0f);
  for (Voice& v : voices_) {
    const std::vector<float>& samples = v.clip->samples;
    float gain = v.gain * volume_;
    for (int i = 0; i < frames; ++i) {
      if (v.position >= samples.size()) {
        if (!v.loop) break;
        // Empty clips were refused in play, so there is a sample at 0 to read.
        v.position = 0;
      }
      float s = samples[v.position++] * gain;
      out[i * 2] += s;
      out[i * 2 + 1] += s;
    }
  }
  std::erase_if(voices_,
                [](const Voice& v) { return !v.loop && v.position >= v.clip->samples.size(); });
  // Two voices at 0.8 sum to 1.6 and leave as 1.0.
  for (int i = 0; i < frames * 2; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

}  // namespace vt
