#pragma once

#include <string>
#include <string_view>

#include "platform/core/EngineSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace vt {

class Image;
class Text;

/// Loads scenes behind a loading screen, as an engine service. `load` puts the screen up at
/// once (over everything, taking every press); the frame after it has been shown the next
/// scene is built; the bar then fills and the screen goes away after `minimumSeconds` of real
/// time. The screen lives on the persistent root.
class SceneLoader : public EngineSystem {
 public:
  /// Runs in the AfterUpdate phase.
  SceneLoader() : EngineSystem({FramePhase::AfterUpdate, FrameRank::kSceneLoader}) {}
  /// Real seconds the screen stays up at least.
  float minimumSeconds = 0.4f;
  /// A line shown above the bar (the game's name); empty shows none.
  std::string title;

  /// Starts loading `name`; false (one log line) when no such scene is registered. A load asked
  /// for before the build has begun replaces the earlier one.
  bool load(std::string_view name);
  /// Whether the loading screen is up.
  bool loading() const { return stage_ != Stage::Idle; }
  /// The bar's value, 0..1.
  float progress() const { return shown_; }
  /// The scene being loaded ("" when idle).
  const std::string& target() const { return target_; }

  void afterUpdate(float deltaTime) override;
  void sceneLoaded() override;

 private:
  enum class Stage { Idle, Showing, Building, Finishing };
  void makeScreen();
  void showBar();

  Stage stage_ = Stage::Idle;
  std::string target_;
  int framesShown_ = 0;
  double shownAt_ = 0.0;
  float goal_ = 0.0f;
  float shown_ = 0.0f;
  Ref<GameObject> screen_;
  Ref<GameObject> fill_;
  Ref<Text> percent_;
  Ref<Text> heading_;
};

}  // namespace vt
