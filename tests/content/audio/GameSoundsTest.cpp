/*
 * Plays the game's registered sounds through the mixer into memory, with a device that outputs
 * nothing, and checks that they exist, can be heard and last as they should. The one-shots must
 * end by themselves and the two scene tracks must go on. The mixer is emptied before each
 * measurement, so that voices left from one sound do not count for the next.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "content/audio/GameSounds.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"

namespace {

// Captures what the mixer would send to a sound card.
class NullDevice : public vt::AudioDevice {
 public:
  int sampleRate() const override { return vt::AudioSystem::kSampleRate; }
  void lock() override {}
  void unlock() override {}
};

// Returns the largest absolute sample in the first frames of one sound. The buffer holds two
// samples per frame, one for each channel.
float peakOf(vt::AudioSystem& audio, const std::string& id, bool loop, int frames) {
  audio.mixer().stopAll();
  loop ? audio.playLoop(id) : audio.play(id);
  std::vector<float> out(static_cast<size_t>(frames) * 2);
  audio.mixer().mix(out.data(), frames);
  float peak = 0.0f;
  for (float s : out) peak = std::max(peak, std::abs(s));
  audio.stop(id);
  return peak;
}

TEST(GameSoundsTest, EverySoundTheGameAsksForIsThereAndAudible) {
  vt::Engine engine;
  GameSounds::registerWith(engine);
  vt::AudioSystem& audio = engine.service<vt::AudioSystem>();
  NullDevice device;
  audio.setDevice(&device);
  const int second = vt::AudioSystem::kSampleRate;
  for (const char* id : {"uisource", "uifailed", "uniclicked", "ct", "movetargets", "winsource",
                         "captured", "medieffect", "tbcellsource", "mdcellsource", "ncellsource"}) {
    ASSERT_TRUE(audio.hasClip(id)) << id;
    EXPECT_GT(peakOf(audio, id, false, second), 0.1f) << id;
    // A one-shot is over within two seconds.
    audio.mixer().stopAll();
    audio.play(id);
    // Two seconds of two channels, hence four times the sample rate.
    std::vector<float> out(static_cast<size_t>(second) * 4);
    audio.mixer().mix(out.data(), second * 2);
    EXPECT_EQ(audio.mixer().voiceCount(), 0u) << id << " is too long for a one-shot";
  }
  for (const char* id : {"mainscene", "battle"}) {
    ASSERT_TRUE(audio.hasClip(id)) << id;
    EXPECT_GT(peakOf(audio, id, true, second * 2), 0.1f) << id;
    // Still playing after a minute: it loops.
    audio.mixer().stopAll();
    audio.playLoop(id);
    std::vector<float> out(4096 * 2);
    // Mixes the minute in blocks of 4096 frames into one reused buffer.
    for (int i = 0; i < 60 * second / 4096; ++i) audio.mixer().mix(out.data(), 4096);
    EXPECT_TRUE(audio.mixer().playing(id)) << id;
  }
  // The device is a local declared after the engine and so is destroyed first; the audio system
  // must let go of its pointer before that.
  audio.setDevice(nullptr);
}

}  // namespace
