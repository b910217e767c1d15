/*
 * Turns sound ids into requests to the engine's audio system. The static `play` gets the live
 * component from `Instance`, which creates one on demand, and `playAudio` tries the click ids,
 * then the one-shots, then the two looped tracks. Only the menu music keeps a state between calls.
 */
#include "core/AudioEngineController.h"

#include <array>

#include "core/KeepFirstCopy.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"

namespace {
// One-shot ids that play the source of the same name.
constexpr std::array<std::string_view, 7> kOneShots{
    "uifailed", "uniclicked", "ct", "movetargets", "winsource", "captured", "medieffect"};
}  // namespace

AudioEngineController* AudioEngineController::Instance() {
  if (AudioEngineController* live = instance_.get()) return live;
  if (!vt::Engine::exists()) return nullptr;
  // `awake` of the new component must fill `instance_` within this call, or the return below gives
  // null.
  addToScene();
  return instance_.get();
}

void AudioEngineController::addToScene() {
  vt::Engine::current().createObject(kObjectName).addComponent<AudioEngineController>();
}

void AudioEngineController::awake() { keepFirstCopy(instance_, *this); }

void AudioEngineController::play(std::string_view type, std::string_view option) {
  if (AudioEngineController* live = Instance()) live->playAudio(type, option);
}

void AudioEngineController::playAudio(std::string_view type, std::string_view option) {
  vt::AudioSystem& audio = vt::Engine::current().service<vt::AudioSystem>();
  if (type == "uiclick" || type == "uisource") {
    audio.play("uisource");
    return;
  }
  for (std::string_view id : kOneShots) {
    if (type == id) {
      audio.play(std::string(id));
      return;
    }
  }
  if (type == "mainscene") {
    if (option == "Play") {
      // A second "Play" while the menu music runs does not restart it.
      if (themestate.empty() || themestate == "stop") {
        themestate = "playing";
        audio.playLoop("mainscene");
      }
    } else if (option == "Stop") {
      // Set even if the music never ran; the next "Play" accepts "stop" just like the empty state.
      themestate = "stop";
      audio.stop("mainscene");
    }
  } else if (type == "battle") {
    // No state is kept here, so a repeated "Play" reaches `playLoop` again.
    if (option == "Play") {
      audio.playLoop("battle");
    } else if (option == "Stop") {
      audio.stop("battle");
    }
  }
}
