#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "app/FrameTimeHistogram.h"
#include "content/battle/BattleView.h"

namespace vt {
class Engine;
}
struct RunOptions;

/// Collects the simulation-step times of a run and writes the end-of-run report.
class RunReport {
 public:
  /// Records one frame's simulation step, in milliseconds.
  void addFrame(double milliseconds) { frameMs_.add(milliseconds); }
  /// After each frame: notes the game time at which the battle was won, the most pathogens
  /// alive at once and the lowest health of the worst organ.
  void observe(vt::Engine& engine);
  /// Game seconds at which the battle was won; none before.
  std::optional<double> victoryTime() const { return victoryTime_; }
  /// The report object: run fields, the game's fields and the frame-time summary (left out
  /// with --no-frame-ms).
  nlohmann::json build(vt::Engine& engine, const RunOptions& options) const;
  /// Writes the report to `target` ("-" for stdout), checking that every byte got there.
  /// False with one line on stderr on failure.
  static bool write(const nlohmann::json& report, const std::string& target);

 private:
  FrameTimeHistogram frameMs_;
  std::optional<double> victoryTime_;
  // The most pathogens alive at once and the lowest worst-organ health seen after a frame.
  std::optional<int> pathogensPeak_;
  std::optional<float> lowestHealth_;
  std::optional<BattleView> view_;
};
