#pragma once

#include <optional>
#include <string>

#include "app/RunOptions.h"

namespace vt {
class Engine;
}

/// Start-of-run steps both runs share: the font, the input script, the final screenshot.
namespace RunSetup {

/// Opens the font (--font, else the system font found through fontconfig) when `needFont`,
/// and starts the --script if given. On failure prints one line and returns the exit code.
std::optional<int> prepare(vt::Engine& engine, const RunOptions& options, bool needFont);
/// Draws the current frame and writes it to `path` as PNG; false after one line on stderr.
bool writeScreenshot(vt::Engine& engine, const std::string& path);

}  // namespace RunSetup
