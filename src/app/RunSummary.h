#pragma once

#include <nlohmann/json.hpp>
#include <string>

/// A few lines that tell how a battle went, read from its end-of-run report: the outcome and
/// its time, the pathogens left, the immune cells raised and lost, the medicines used.
class RunSummary {
 public:
  /// The summary of `report` (a report of a battle scene; fields that are missing are left
  /// out), one line per item, each ending in a newline.
  static std::string text(const nlohmann::json& report);
};
