#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/core/EngineSystem.h"

namespace vt {

class AudioDevice;

/// One entry of the record of what was asked to sound.
struct PlayedSound {
  enum class Kind { Play, Loop, Stop };
  /// Unscaled seconds since the start of the run, and the frame.
  double time = 0.0;
  int frame = 0;
  std::string id;
  Kind kind = Kind::Play;
};

/// Sounds by id with one global volume, as an engine service. Clips are registered by id, made
/// or as a recipe that is synthesised once a device is there to play it; one-shots overlap,
/// loops repeat until stopped. Without a device (the headless run, or no sound card) nothing is
/// heard and no recipe is synthesised, but everything is still recorded in `played()`, for
/// tests.
class AudioSystem : public EngineSystem {
 public:
  /// A service without a frame hook.
  AudioSystem() : EngineSystem({FramePhase::None, 0}) {}
  /// The rate clips are made at.
  static constexpr int kSampleRate = 48000;
  /// Entries kept in the record (the oldest go first).
  static constexpr size_t kRecordLimit = 4096;

  /// Registers (or replaces) the clip for `id`, played at `gain`.
  void addClip(const std::string& id, AudioClip clip, float gain = 1.0f);
  /// Registers (or replaces) `id` as a clip that `make` synthesises when a device is set (at
  /// once while one is).
  void addClip(const std::string& id, std::function<AudioClip()> make, float gain = 1.0f);
  bool hasClip(const std::string& id) const;
  /// The clip of `id`, synthesised now if it was not yet; null for an unknown id.
  const AudioClip* clip(const std::string& id);
  /// Clips made so far (synthesised recipes and clips registered made).
  size_t madeCount() const;
  /// Ids with a clip, sorted.
  std::vector<std::string> clipIds() const;

  /// Plays `id` once. False (nothing played, nothing recorded) for an unknown id.
  bool play(const std::string& id);
  /// Starts `id` as a loop from its beginning; a loop of it already playing restarts. False
  /// for an unknown id.
  bool playLoop(const std::string& id);
  /// Stops every sound of `id` (recorded even when nothing played).
  void stop(const std::string& id);
  /// Whether a loop of `id` is playing.
  bool looping(const std::string& id) const { return loops_.count(id) > 0; }

  /// The global volume, clamped to 0..1.
  void setVolume(float volume);
  float volume() const { return volume_; }

  /// Plays through `device` from now on (not owned; null for silence).
  void setDevice(AudioDevice* device);
  AudioDevice* device() const { return device_; }
  /// The mixer the device pulls from (call only under the device's lock).
  AudioMixer& mixer() { return mixer_; }

  /// What was asked to sound, oldest first.
  const std::vector<PlayedSound>& played() const { return played_; }
  void clearPlayed() { played_.clear(); }

 private:
  struct Entry {
    std::shared_ptr<const AudioClip> clip;  // null until made
    std::function<AudioClip()> make;
    float gain = 1.0f;
  };
  // Synthesises the entry's clip if it is still a recipe.
  static void make(Entry& entry);
  void record(const std::string& id, PlayedSound::Kind kind);

  std::unordered_map<std::string, Entry> clips_;
  std::set<std::string> loops_;
  AudioMixer mixer_;
  AudioDevice* device_ = nullptr;
  float volume_ = 1.0f;
  std::vector<PlayedSound> played_;
};

}  // namespace vt
