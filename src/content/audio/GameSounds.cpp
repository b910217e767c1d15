/*
 * Builds the game's sounds from lists of notes and noise, and hands each to the audio system as a
 * recipe under an id, with a playback gain. Simple effects go through the `tone` and `noisy`
 * helpers, while layered ones and the two music loops have recipes of their own. A recipe sets its
 * clip's peak after mixing its parts, so adding a note changes the balance but not the final peak.
 * Pitches are given in semitones from A4.
 */
#include "content/audio/GameSounds.h"

#include <vector>

#include "platform/audio/AudioSystem.h"
#include "platform/audio/SoundSynth.h"
#include "platform/core/Engine.h"

namespace GameSounds {
namespace {
using Note = vt::SoundSynth::Note;
using Wave = vt::SoundSynth::Wave;

float hz(float semitonesFromA4) { return vt::SoundSynth::pitch(semitonesFromA4); }

// Mixes the parts into one clip that starts at zero length, then normalises once at the end. The
// levels inside the notes therefore only set their balance against each other, and `peak` decides
// how loud the result is.
vt::AudioClip notes(const vt::SoundSynth& synth, const std::vector<Note>& parts, float peak) {
  vt::AudioClip clip = synth.silence(0.0f);
  for (const Note& n : parts) synth.addNote(clip, n);
  vt::SoundSynth::normalize(clip, peak);
  return clip;
}

// A slow loop: a soft pad on each chord and an arpeggio over it, `beats` beats at `tempo`.
vt::AudioClip musicLoop(const vt::SoundSynth& synth, const std::vector<std::vector<float>>& chords,
                        float tempo, bool pulse) {
  // Seconds per beat, with four beats to a bar and one bar per chord. At tempo 84 a beat is about
  // 0.714 s and a bar 2.857 s, so four chords last about 11.4 s.
  float beat = 60.0f / tempo;
  float bar = beat * 4.0f;
  float seconds = bar * static_cast<float>(chords.size());
  std::vector<Note> parts;
  for (size_t c = 0; c < chords.size(); ++c) {
    float start = bar * static_cast<float>(c);
    // The pad holds each chord tone for the full bar, twelve semitones (an octave) below the
    // written pitch, which leaves the written range to the arpeggio.
    for (float tone : chords[c]) {
      parts.push_back({start, bar, hz(tone - 12.0f), 0.0f, 0.10f, Wave::Triangle, 0.4f, 0.6f});
    }
    // Eight half-beat steps fill the bar. The index wraps round the chord and the second half is
    // an octave higher, so {0, 3, 7} plays 0, 3, 7, 0, 15, 19, 12, 15. A chord must have at least
    // one tone, because its size is the divisor.
    for (int step = 0; step < 8; ++step) {
      float tone =
          chords[c][static_cast<size_t>(step) % chords[c].size()] + (step >= 4 ? 12.0f : 0.0f);
      parts.push_back({start + step * beat * 0.5f, beat * 0.45f, hz(tone), 0.0f, 0.07f, Wave::Sine,
                       0.01f, 0.2f});
    }
    if (pulse) {
      // A heartbeat under the battle music: two low thumps per bar half.
      for (int half = 0; half < 2; ++half) {
        // The thumps fall on the first and third beats. At tempo 104 that is 0 s and about 1.154 s
        // into the bar, each with a softer, lower echo 0.22 s later.
        float at = start + half * beat * 2.0f;
        parts.push_back({at, 0.16f, 70.0f, 40.0f, 0.35f, Wave::Sine, 0.004f, 0.12f});
        parts.push_back({at + 0.22f, 0.14f, 62.0f, 38.0f, 0.25f, Wave::Sine, 0.004f, 0.1f});
      }
    }
  }
  vt::AudioClip clip = synth.sequence(parts, seconds, true);
  vt::SoundSynth::normalize(clip, 0.8f);
  return clip;
}
}  // namespace

void registerWith(vt::Engine& engine) {
  vt::AudioSystem& audio = engine.service<vt::AudioSystem>();
  // Recipes: synthesised only once there is a device to hear them.
  const vt::SoundSynth synth(vt::AudioSystem::kSampleRate);
  // `audio` is captured by reference because this helper is used only within the call. The recipe
  // inside holds its own synth and notes, since it may run after this function has returned.
  auto tone = [&audio, synth](const char* id, std::vector<Note> parts, float peak, float gain) {
    audio.addClip(
        id, [synth, parts = std::move(parts), peak] { return notes(synth, parts, peak); }, gain);
  };

  tone("uisource", {{0.0f, 0.06f, hz(15), hz(10), 0.6f, Wave::Sine, 0.002f, 0.04f}}, 0.7f, 0.8f);
  tone("uifailed",
       {{0.0f, 0.12f, hz(-14), hz(-17), 0.5f, Wave::Square, 0.004f, 0.05f},
        {0.13f, 0.16f, hz(-18), hz(-21), 0.5f, Wave::Square, 0.004f, 0.08f}},
       0.5f, 0.7f);
  tone("uniclicked", {{0.0f, 0.09f, hz(7), hz(14), 0.5f, Wave::Triangle, 0.003f, 0.05f}}, 0.6f,
       0.8f);
  tone("movetargets",
       {{0.0f, 0.07f, hz(3), 0.0f, 0.5f, Wave::Sine, 0.003f, 0.04f},
        {0.08f, 0.09f, hz(10), 0.0f, 0.5f, Wave::Sine, 0.003f, 0.06f}},
       0.6f, 0.8f);
  audio.addClip(
      "ct",
      [synth] {
        // The sweep is normalised to 0.4 before the noise is added, which fixes the balance
        // between the two. The second normalisation then brings the mix to 0.5.
        vt::AudioClip scan =
            notes(synth, {{0.0f, 0.7f, hz(-5), hz(19), 0.4f, Wave::Saw, 0.05f, 0.3f}}, 0.4f);
        synth.addNoise(scan, 0.0f, 0.7f, 0.15f, 0.6f, 7);
        vt::SoundSynth::normalize(scan, 0.5f);
        return scan;
      },
      0.8f);
  tone("winsource",
       {{0.0f, 0.18f, hz(3), 0.0f, 0.5f, Wave::Triangle, 0.01f, 0.08f},
        {0.18f, 0.18f, hz(7), 0.0f, 0.5f, Wave::Triangle, 0.01f, 0.08f},
        {0.36f, 0.18f, hz(10), 0.0f, 0.5f, Wave::Triangle, 0.01f, 0.08f},
        {0.54f, 0.7f, hz(15), 0.0f, 0.6f, Wave::Triangle, 0.01f, 0.4f},
        {0.54f, 0.7f, hz(10), 0.0f, 0.3f, Wave::Sine, 0.01f, 0.4f}},
       0.7f, 0.9f);
  tone("captured",
       {{0.0f, 0.08f, hz(19), 0.0f, 0.4f, Wave::Sine, 0.002f, 0.05f},
        {0.07f, 0.08f, hz(24), 0.0f, 0.4f, Wave::Sine, 0.002f, 0.05f},
        {0.14f, 0.2f, hz(27), 0.0f, 0.4f, Wave::Sine, 0.002f, 0.15f}},
       0.6f, 0.8f);
  audio.addClip(
      "medieffect",
      [synth] {
        vt::AudioClip bubbles = synth.silence(0.0f);
        // Five rising glides, each starting three semitones above the last. They start 0.07 s
        // apart and last 0.09 s, so neighbours overlap by 0.02 s and the last ends at 0.37 s.
        for (int i = 0; i < 5; ++i) {
          synth.addNote(bubbles, {i * 0.07f, 0.09f, hz(5 + i * 3), hz(12 + i * 3), 0.4f, Wave::Sine,
                                  0.003f, 0.05f});
        }
        vt::SoundSynth::normalize(bubbles, 0.6f);
        return bubbles;
      },
      0.8f);
  tone("tbcellsource", {{0.0f, 0.08f, hz(12), hz(0), 0.4f, Wave::Triangle, 0.001f, 0.05f}}, 0.4f,
       0.5f);
  // A burst of noise at 0.6, notes over it.
  auto noisy = [&audio, synth](const char* id, float length, float brightness, unsigned seed,
                               std::vector<Note> over, float peak) {
    // Captures by value, so the recipe keeps its own copies of the synth, the notes and the
    // numbers after the helper's parameters are gone.
    audio.addClip(
        id,
        [=] {
          vt::AudioClip clip = synth.silence(0.0f);
          synth.addNoise(clip, 0.0f, length, 0.6f, brightness, seed);
          for (const Note& n : over) synth.addNote(clip, n);
          vt::SoundSynth::normalize(clip, peak);
          return clip;
        },
        0.5f);
  };
  noisy("mdcellsource", 0.12f, 0.25f, 3,
        {{0.0f, 0.1f, hz(-12), hz(-20), 0.3f, Wave::Sine, 0.002f, 0.06f}}, 0.45f);
  // With no notes to add, the loop in the recipe does nothing and the clip is the noise burst
  // alone.
  noisy("ncellsource", 0.09f, 0.8f, 5, {}, 0.4f);
  // A minor: i - VI - III - VII for the menu; a darker, faster i - iv - i - V for battle.
  audio.addClip(
      "mainscene",
      [synth] {
        return musicLoop(synth, {{0, 3, 7}, {-4, 0, 3}, {3, 7, 10}, {-2, 2, 5}}, 84.0f, false);
      },
      0.45f);
  audio.addClip(
      "battle",
      [synth] {
        // Four bars at tempo 104 last about 9.2 s. The last chord has 11 where a minor chord on 7
        // would have 10, which makes it the major V that pulls back to the loop's start.
        return musicLoop(synth, {{0, 3, 7}, {5, 8, 12}, {0, 3, 7}, {7, 11, 14}}, 104.0f, true);
      },
      0.45f);
}

}  // namespace GameSounds
