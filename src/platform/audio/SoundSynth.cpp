/*
 * Renders notes and noise bursts by adding samples into a clip, so parts can overlap. Times in
 * seconds become sample indices through the rate, and a clip grows when a part runs past its end.
 * Sums are not clipped here; normalize can scale the finished clip to a chosen peak.
 */
#include "platform/audio/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/Random.h"

namespace vt {
namespace {
constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

float wave(SoundSynth::Wave w, float phase) {
  // Phase counts cycles and only its fraction matters: 2.25 reads the same point as 0.25, where
  // the triangle is at 0 on its way up from -1 to 1.
  float t = phase - std::floor(phase);
  switch (w) {
    case SoundSynth::Wave::Sine:
      return std::sin(kTwoPi * t);
    case SoundSynth::Wave::Triangle:
      return 1.0f - 4.0f * std::abs(t - 0.5f);
    case SoundSynth::Wave::Square:
      return t < 0.5f ? 0.7f : -0.7f;
    case SoundSynth::Wave::Saw:
      return 2.0f * t - 1.0f;
  }
  return 0.0f;
}
}  // namespace

AudioClip SoundSynth::silence(float seconds) const {
  AudioClip clip;
  clip.sampleRate = rate_;
  clip.samples.assign(static_cast<size_t>(std::max(0.0f, seconds) * rate_), 0.0f);
  return clip;
}

void SoundSynth::addNote(AudioClip& clip, const Note& note) const {
  size_t begin = static_cast<size_t>(std::max(0.0f, note.start) * rate_);
  size_t count = static_cast<size_t>(std::max(0.0f, note.length) * rate_);
  if (clip.samples.size() < begin + count) clip.samples.resize(begin + count, 0.0f);
  float phase = 0.0f;
  // The floor keeps the envelope from dividing by zero when attack or release is 0.
  float attack = std::max(note.attack, 1e-4f);
  float release = std::max(note.release, 1e-4f);
  for (size_t i = 0; i < count; ++i) {
    float t = static_cast<float>(i) / rate_;
    float progress = count > 1 ? static_cast<float>(i) / (count - 1) : 0.0f;
    // The slide multiplies by equal ratios, so it sounds even: from 440 to 880 Hz the midpoint is
    // about 622 Hz.
    float hz = note.endHz > 0.0f ? note.hz * std::pow(note.endHz / note.hz, progress) : note.hz;
    // Summing the steps keeps the wave continuous while the pitch changes.
    phase += hz / rate_;
    // With length 0.1 and release 0.05, the level at 0.075 s is 0.025 / 0.05 = 0.5.
    float envelope = std::min(1.0f, t / attack) * std::min(1.0f, (note.length - t) / release);
    clip.samples[begin + i] += note.gain * std::max(envelope, 0.0f) * wave(note.wave, phase);
  }
}

void SoundSynth::addNoise(AudioClip& clip, float start, float length, float gain, float brightness,
                          unsigned seed) const {
  size_t begin = static_cast<size_t>(std::max(0.0f, start) * rate_);
  size_t count = static_cast<size_t>(std::max(0.0f, length) * rate_);
  if (clip.samples.size() < begin + count) clip.samples.resize(begin + count, 0.0f);
  Random generator(seed);
  float smooth = 0.0f;
  float k = std::clamp(brightness, 0.02f, 1.0f);
  for (size_t i = 0; i < count; ++i) {
    // A one-pole low-pass: `k` = 1 passes the raw noise, while 0.02 moves only 2% towards each new
    // value and sounds dull.
    smooth += k * (generator.range(-1.0f, 1.0f) - smooth);
    float t = static_cast<float>(i) / std::max<size_t>(count, 1);
    // Rises over the first 1/40 of the burst, then falls with the square of what remains: about a
    // quarter at the middle.
    float envelope = std::min(1.0f, t * 40.0f) * (1.0f - t) * (1.0f - t);
    clip.samples[begin + i] += gain * envelope * smooth;
  }
}

AudioClip SoundSynth::sequence(const std::vector<Note>& notes, float seconds, bool loop) const {
  AudioClip clip = silence(seconds);
  for (const Note& note : notes) {
    AudioClip one;
    one.sampleRate = rate_;
    Note placed = note;
    // Rendered from 0 in a clip of its own, so that its samples can be wrapped one by one below.
    placed.start = 0.0f;
    addNote(one, placed);
    size_t begin = static_cast<size_t>(std::max(0.0f, note.start) * rate_);
    for (size_t i = 0; i < one.samples.size(); ++i) {
      size_t at = begin + i;
      if (loop && !clip.samples.empty()) {
        // In a loop of 96000 samples, index 96010 lands on 10, so a late note's tail sounds over
        // the beginning.
        at %= clip.samples.size();
      } else if (at >= clip.samples.size()) {
        clip.samples.resize(at + 1, 0.0f);
      }
      clip.samples[at] += one.samples[i];
    }
  }
  return clip;
}

void SoundSynth::normalize(AudioClip& clip, float peak) {
  float loudest = 0.0f;
  for (float s : clip.samples) loudest = std::max(loudest, std::abs(s));
  // A silent clip has no peak to divide by and stays as it is.
  if (loudest <= 0.0f) return;
  float k = peak / loudest;
  for (float& s : clip.samples) s *= k;
}

// 12 gives 880 Hz and -12 gives 220 Hz.
float SoundSynth::pitch(float semitones) { return 440.0f * std::pow(2.0f, semitones / 12.0f); }

}  // namespace vt
