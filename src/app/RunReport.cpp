#include "app/RunReport.h"

#include <algorithm>
#include <cmath>
#include <iostream>

#include "app/RunOptions.h"
#include "app/RunReplay.h"
#include "app/autoplay/Autoplayer.h"
#include "content/GameContent.h"
#include "content/GameLanguage.h"
#include "content/battle/UnitReport.h"
#include "demos/DemoContent.h"
#include "platform/core/Engine.h"
#include "platform/core/FileWrite.h"

namespace {
// Keeps three decimals: 16.66667 becomes 16.667.
double rounded(double v) { return std::round(v * 1000.0) / 1000.0; }
constexpr int kGaugeFrames = 30;
}  // namespace

void RunReport::observe(vt::Engine& engine) {
  if (!victoryTime_ && GameContent::victorious(engine)) victoryTime_ = engine.time().time;
  // Sampled every half second of frames: the organs' figures take a little work.
  if (engine.time().frameCount % kGaugeFrames != 0) return;
  // The battle's read model, made once the scene is a battle and kept for it.
  if (!view_ || !view_->battle()) view_.emplace(engine);
  if (std::optional<BattleView::Gauges> gauges = view_->gauges()) {
    pathogensPeak_ = std::max(pathogensPeak_.value_or(0), gauges->pathogens);
    lowestHealth_ = std::min(lowestHealth_.value_or(1.0f), gauges->worstHealth);
  }
}

nlohmann::json RunReport::build(vt::Engine& engine, const RunOptions& options) const {
  nlohmann::json report;
  report["scene"] = engine.scenes().activeName();
  report["seed"] = options.seed;
  report["frames"] = engine.time().frameCount;
  report["game_time"] = rounded(engine.time().time);
  report["outcome"] = "running";
  report["language"] = GameLanguage::current();
  const GameLanguage::Translations translations = GameLanguage::translations();
  report["translations"] = {{"from", translations.from}, {"loaded", translations.loaded}};
  DemoContent::fillReport(engine, report);
  GameContent::fillReport(engine, report);
  if (options.reportUnits) UnitReport::fill(engine, report);
  report["autoplay"] = options.autoplay;
  // A replay has no autoplayer of its own: the recording says how the recorded one played.
  std::optional<std::pair<std::string, int>> played = RunReplay::autoplayed(options);
  if (const Autoplayer* player = options.autoplay ? engine.findService<Autoplayer>() : nullptr) {
    played = {std::string(player->skill().name), static_cast<int>(player->gestures().size())};
  }
  if (played) {
    int gestures = played->second;
    double minutes = engine.time().unscaledTime / 60.0;
    report["autoplay_skill"] = played->first;
    report["autoplay_gestures"] = gestures;
    report["autoplay_gestures_per_minute"] =
        minutes > 0.0 ? rounded(static_cast<double>(gestures) / minutes) : 0.0;
  }
  if (victoryTime_ && report["outcome"] == "victory") report["victory_time"] = rounded(*victoryTime_);
  if (pathogensPeak_) report["pathogens_peak"] = *pathogensPeak_;
  if (lowestHealth_) report["lowest_health"] = rounded(*lowestHealth_);
  if (!options.omitFrameMs) {
    report["frame_ms"] = {{"median", rounded(frameMs_.percentile(0.5))},
                          {"p99", rounded(frameMs_.percentile(0.99))},
                          {"max", rounded(frameMs_.max())}};
  }
  return report;
}

bool RunReport::write(const nlohmann::json& report, const std::string& target) {
  // With the replace handler, invalid UTF-8 comes out as U+FFFD; the default handler would throw.
  std::string text = report.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
  std::optional<std::string> error =
      target == "-" ? vt::writeStandardOutput(text) : vt::writeWholeFile(target, text);
  if (error) {
    std::cerr << "vantorra: cannot write the report to '" << (target == "-" ? "stdout" : target)
              << "': " << *error << "\n";
    return false;
  }
  return true;
}
