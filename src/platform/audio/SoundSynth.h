#pragma once

#include <vector>

#include "platform/audio/AudioClip.h"

namespace vt {

/// Builds sound clips from simple parts: tones with pitch slides and envelopes, noise bursts,
/// and notes laid out on a beat for music loops. Every clip is made at `sampleRate`.
class SoundSynth {
 public:
  enum class Wave { Sine, Triangle, Square, Saw };

  /// One note of a sequence: start and length in seconds, pitch in Hz sliding to `endHz`
  /// (0: no slide), loudness 0..1, attack and release in seconds.
  struct Note {
    float start = 0.0f;
    float length = 0.1f;
    float hz = 440.0f;
    float endHz = 0.0f;
    float gain = 0.5f;
    Wave wave = Wave::Sine;
    float attack = 0.005f;
    float release = 0.05f;
  };

  /// A synthesiser making clips at `sampleRate` samples per second.
  explicit SoundSynth(int sampleRate = 48000) : rate_(sampleRate) {}

  /// Samples per second of the clips it makes.
  int sampleRate() const { return rate_; }
  /// A clip of `seconds` of silence.
  AudioClip silence(float seconds) const;
  /// Adds one note into `clip` (the clip grows when needed).
  void addNote(AudioClip& clip, const Note& note) const;
  /// Adds a burst of filtered noise: `brightness` 0 (dull) to 1 (hiss).
  void addNoise(AudioClip& clip, float start, float length, float gain, float brightness,
                unsigned seed = 1) const;
  /// Notes into one clip of `seconds` (a loop keeps exactly that length; notes wrap around).
  AudioClip sequence(const std::vector<Note>& notes, float seconds, bool loop) const;
  /// Scales the clip so that its loudest sample is `peak`.
  static void normalize(AudioClip& clip, float peak);
  /// The frequency of a note `semitones` above A4 (440 Hz).
  static float pitch(float semitones);

 private:
  int rate_;
};

}  // namespace vt
