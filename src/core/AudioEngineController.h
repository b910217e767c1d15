#pragma once

#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

/// The game's one audio component: every sound is asked for here by id and optional action
/// ("uiclick", "uifailed", "winsource", ...; "mainscene" and "battle" with "Play" or "Stop").
/// The first copy survives every scene load; later copies (each scene brings one) destroy
/// themselves. The clips and the global volume live in the engine's audio system, which
/// records every request, so a run without an audio device still shows what was played.
class AudioEngineController : public vt::Component {
 public:
  /// Name of the scene object that carries it.
  static constexpr const char* kObjectName = "AudioEngine";
  /// The menu music's state: "" (never started), "playing" or "stop".
  std::string themestate;

  /// The live audio component; made (on an object of its own that survives scene loads) when
  /// none exists yet. Null only without an engine.
  static AudioEngineController* Instance();
  /// Plays the sound `type` (with `option` "Play" or "Stop" for the two music ids); an id or
  /// action outside the table plays nothing and changes nothing.
  void playAudio(std::string_view type, std::string_view option = "");
  /// `Instance()->playAudio(type, option)`, doing nothing without an engine.
  static void play(std::string_view type, std::string_view option = "");
  /// Makes the scene's audio object: it becomes the live one, or gives way to it.
  static void addToScene();
  /// Forgets the live component, as at program start (a new run, or a test).
  static void resetForRun() { instance_.reset(); }

  /// Becomes the live component and survives scene loads, or destroys its object when one
  /// exists.
  void awake() override;

 private:
  static inline vt::Ref<AudioEngineController> instance_;
};
