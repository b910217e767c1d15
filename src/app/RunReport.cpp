#include "app/RunReport.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iostream>

#include "app/RunOptions.h"
#include "content/GameContent.h"
#include "content/battle/UnitReport.h"
#include "demos/DemoContent.h"
#include "platform/core/Engine.h"

namespace {
double percentile(std::vector<double> values, double p) {
  if (values.empty()) return 0.0;
  std::sort(values.begin(), values.end());
  size_t rank = static_cast<size_t>(std::ceil(p * static_cast<double>(values.size())));
  rank = std::clamp<size_t>(rank, 1, values.size());
  return values[rank - 1];
}

double rounded(double v) { return std::round(v * 1000.0) / 1000.0; }
}  // namespace

nlohmann::json RunReport::build(vt::Engine& engine, const RunOptions& options) const {
  nlohmann::json report;
  report["scene"] = engine.scenes().activeName();
  report["seed"] = options.seed;
  report["frames"] = engine.time().frameCount;
  report["game_time"] = rounded(engine.time().time);
  report["outcome"] = "running";
  DemoContent::fillReport(engine, report);
  GameContent::fillReport(engine, report);
  if (options.reportUnits) UnitReport::fill(engine, report);
  double maxMs = frameMs_.empty() ? 0.0 : *std::max_element(frameMs_.begin(), frameMs_.end());
  report["frame_ms"] = {{"median", rounded(percentile(frameMs_, 0.5))},
                        {"p99", rounded(percentile(frameMs_, 0.99))},
                        {"max", rounded(maxMs)}};
  return report;
}

bool RunReport::write(const nlohmann::json& report, const std::string& target) {
  std::string text = report.dump(2) + "\n";
  if (target == "-") {
    std::cout << text << std::flush;
    return true;
  }
  std::ofstream out(target, std::ios::binary | std::ios::trunc);
  if (!out || !(out << text) || !out.flush()) {
    std::cerr << "vantorra: cannot write the report to '" << target << "'\n";
    return false;
  }
  return true;
}
