/*
 * Checks what the audio system records without a device, what reaches the mixer with one, the
 * mixer's arithmetic and the synthesis of clips. Play, loop and stop requests go through
 * AudioSystem, which notes them and, once a device is set, passes them to its mixer under the
 * device's lock. constant() supplies flat clips, so expected output can be worked out by hand.
 * Tests that attach a device detach it before it goes out of scope.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/SoundSynth.h"
#include "platform/core/Engine.h"

namespace {
using Kind = vt::PlayedSound::Kind;

vt::AudioClip constant(float value, size_t samples) {
  vt::AudioClip clip;
  clip.samples.assign(samples, value);
  return clip;
}

TEST(AudioSystemTest, HeadlessRecordsWhatWasPlayedAndIgnoresUnknownIds) {
  vt::Engine engine;
  vt::AudioSystem& audio = engine.service<vt::AudioSystem>();
  audio.addClip("click", constant(0.5f, 100));
  audio.addClip("music", constant(0.2f, 1000));
  EXPECT_EQ(audio.device(), nullptr);

  engine.frame(1.0 / 60.0);
  EXPECT_TRUE(audio.play("click"));
  EXPECT_FALSE(audio.play("nothing"));
  EXPECT_FALSE(audio.playLoop("nothing"));
  engine.frame(1.0 / 60.0);
  EXPECT_TRUE(audio.playLoop("music"));
  EXPECT_TRUE(audio.looping("music"));
  audio.stop("music");
  EXPECT_FALSE(audio.looping("music"));

  const std::vector<vt::PlayedSound>& played = audio.played();
  // Two of the requests named unknown ids; they returned false and left no record, so only the
  // play, the loop and the stop remain.
  ASSERT_EQ(played.size(), 3u);
  EXPECT_EQ(played[0].id, "click");
  EXPECT_EQ(played[0].kind, Kind::Play);
  // The play came after one engine frame, so it carries frame 1 and the time of that single step.
  EXPECT_EQ(played[0].frame, 1);
  EXPECT_NEAR(played[0].time, 1.0 / 60.0, 1e-9);
  EXPECT_EQ(played[1].id, "music");
  EXPECT_EQ(played[1].kind, Kind::Loop);
  EXPECT_EQ(played[1].frame, 2);
  EXPECT_EQ(played[2].kind, Kind::Stop);

  // Volume is clamped to the range 0 to 1 at both ends.
  audio.setVolume(1.7f);
  EXPECT_FLOAT_EQ(audio.volume(), 1.0f);
  audio.setVolume(-0.3f);
  EXPECT_FLOAT_EQ(audio.volume(), 0.0f);
}

TEST(AudioMixerTest, MixesUnderTheGlobalVolumeAndEndsOneShots) {
  vt::AudioMixer mixer;
  auto shot = std::make_shared<const vt::AudioClip>(constant(0.5f, 3));
  auto loop = std::make_shared<const vt::AudioClip>(constant(0.1f, 2));
  mixer.setVolume(0.5f);
  mixer.play("shot", shot, 1.0f, false);
  mixer.play("loop", loop, 2.0f, true);
  // Output is interleaved stereo: five frames need ten floats, with frame i at out[2i] and out[2i
  // + 1].
  std::vector<float> out(10);
  mixer.mix(out.data(), 5);
  // Frames 0..2: (0.5 + 0.2) x 0.5 on both channels; then the loop alone, wrapping round.
  for (int i = 0; i < 3; ++i) {
    EXPECT_FLOAT_EQ(out[i * 2], 0.35f);
    EXPECT_FLOAT_EQ(out[i * 2 + 1], 0.35f);
  }
  // Indices 6 and 8 are the left samples of frames 3 and 4. The three-sample shot is over, leaving
  // 0.1 x 2.0 x 0.5 = 0.1 from the loop, whose two samples have wrapped.
  EXPECT_FLOAT_EQ(out[6], 0.1f);
  EXPECT_FLOAT_EQ(out[8], 0.1f);
  EXPECT_FALSE(mixer.playing("shot"));
  EXPECT_TRUE(mixer.playing("loop"));
  mixer.stop("loop");
  // The buffer still holds the earlier mix, so zeros here show that mix() overwrites its output
  // rather than adding to it, even with no voices left.
  mixer.mix(out.data(), 5);
  for (float s : out) EXPECT_FLOAT_EQ(s, 0.0f);

  // Loud sums are clipped, never wrapped.
  auto loud = std::make_shared<const vt::AudioClip>(constant(0.9f, 4));
  mixer.setVolume(1.0f);
  mixer.play("a", loud, 1.0f, false);
  mixer.play("b", loud, 1.0f, false);
  mixer.mix(out.data(), 2);
  // 0.9 + 0.9 = 1.8 is held at 1.0.
  EXPECT_FLOAT_EQ(out[0], 1.0f);
}

// A device stand-in that counts its locks, as the SDL one would guard its callback.
class CountingDevice : public vt::AudioDevice {
 public:
  int sampleRate() const override { return 48000; }
  void lock() override { ++locks; }
  void unlock() override { ++unlocks; }
  int locks = 0;
  int unlocks = 0;
};

TEST(AudioSystemTest, WithADeviceSoundsReachTheMixerUnderItsLock) {
  vt::Engine engine;
  vt::AudioSystem& audio = engine.service<vt::AudioSystem>();
  audio.addClip("music", constant(0.2f, 1000));
  audio.playLoop("music");  // asked for before the device exists
  CountingDevice device;
  audio.setDevice(&device);
  EXPECT_TRUE(audio.mixer().playing("music")) << "a loop carries over to the new device";
  audio.addClip("click", constant(0.5f, 100));
  audio.play("click");
  // One voice is the loop carried over by setDevice, the other the click.
  EXPECT_EQ(audio.mixer().voiceCount(), 2u);
  audio.playLoop("music");
  EXPECT_EQ(audio.mixer().voiceCount(), 2u) << "a loop restarts rather than doubling";
  audio.stop("music");
  EXPECT_FALSE(audio.mixer().playing("music"));
  // Equal counts show that every lock was released. The lower bound covers the calls made since
  // the device was set without fixing how many locks each one takes.
  EXPECT_EQ(device.locks, device.unlocks);
  EXPECT_GE(device.locks, 4);
  // The device is declared after the engine and so destroyed before it; detaching keeps the audio
  // system from holding a pointer to a dead device.
  audio.setDevice(nullptr);
}

TEST(SoundSynthTest, NotesLandWhereAskedAndLoopsKeepTheirLength) {
  vt::SoundSynth synth(1000);
  // At 1000 samples a second the one-second loop has 1000 samples. The note starts at 0.9 s and
  // lasts 0.2 s, so it fills samples 900 to 999 and its last 0.1 s wraps onto roughly the first
  // 100, while sample 500 stays silent.
  vt::AudioClip clip = synth.sequence(
      {{0.9f, 0.2f, 50.0f, 0.0f, 0.5f, vt::SoundSynth::Wave::Square, 0.001f, 0.001f}}, 1.0f, true);
  ASSERT_EQ(clip.samples.size(), 1000u);
  EXPECT_FLOAT_EQ(clip.samples[500], 0.0f);
  EXPECT_NE(clip.samples[950], 0.0f);
  EXPECT_NE(clip.samples[50], 0.0f) << "the note's tail wraps to the loop's start";
  // normalize() changes the clip in place so that its largest absolute sample equals the given
  // peak.
  vt::SoundSynth::normalize(clip, 0.5f);
  float peak = 0.0f;
  for (float s : clip.samples) peak = std::max(peak, std::abs(s));
  EXPECT_FLOAT_EQ(peak, 0.5f);
}

TEST(AudioSystemTest, RecipesAreSynthesisedOnlyOnceADeviceIsThere) {
  vt::Engine engine;
  vt::AudioSystem& audio = engine.service<vt::AudioSystem>();
  int music = 0;
  int click = 0;
  // This addClip takes a function that makes the clip. The counter is captured by reference, so it
  // must still exist whenever the recipe may run.
  audio.addClip("music", [&music] {
    ++music;
    return constant(0.2f, 1000);
  });
  audio.addClip("click", [&click] {
    ++click;
    return constant(0.5f, 100);
  });
  audio.addClip("made", constant(0.1f, 10));
  EXPECT_TRUE(audio.hasClip("music"));
  EXPECT_TRUE(audio.playLoop("music"));
  EXPECT_TRUE(audio.play("click"));
  EXPECT_EQ(music + click, 0) << "without a device nothing is synthesised";
  // The one clip counted is "made", which was handed over as finished samples; the two recipes
  // have not run.
  EXPECT_EQ(audio.madeCount(), 1u);
  EXPECT_EQ(audio.played().size(), 2u) << "what was asked is still recorded";

  CountingDevice device;
  audio.setDevice(&device);
  EXPECT_EQ(music, 1);
  EXPECT_EQ(click, 1);
  EXPECT_TRUE(audio.mixer().playing("music")) << "the loop asked for earlier sounds";
  audio.play("click");
  // Detaching and attaching again must reuse the clips already made, so the total stays at 2.
  audio.setDevice(nullptr);
  audio.setDevice(&device);
  EXPECT_EQ(music + click, 2) << "each recipe is synthesised once";

  int late = 0;
  audio.addClip("late", [&late] {
    ++late;
    return constant(0.3f, 10);
  });
  EXPECT_EQ(late, 1) << "added while a device plays: made at once";
  // With the device gone, adding the next recipe does not run it, so the checks below show that
  // clip() itself makes it on demand.
  audio.setDevice(nullptr);

  int asked = 0;
  audio.addClip("asked", [&asked] {
    ++asked;
    return constant(0.4f, 7);
  });
  const vt::AudioClip* clip = audio.clip("asked");
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->samples.size(), 7u);
  // A second lookup returns without running the recipe again; the count below stays at 1.
  audio.clip("asked");
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(audio.clip("nothing"), nullptr);
}

}  // namespace
