#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/RunOptions.h"

namespace vt {
class Engine;
}

/// Start-of-run steps both runs share: the engine's seed, language, store and content, the
/// font, the input script, the final screenshot.
namespace RunSetup {

/// Every scene the game registers, in registration order (for --help).
std::vector<std::string> sceneNames();

/// Seeds the engine, opens the store in the data directory, applies --lang for this run and
/// registers the game's content. Returns the scene to start in (--scene, else `defaultScene`),
/// or, after one line on stderr, the exit code: 3 for an unusable data directory, 2 for an
/// unknown scene or language.
std::optional<int> startEngine(vt::Engine& engine, const RunOptions& options,
                               const std::string& defaultScene, std::string& scene);

/// Opens the font (--font, else the system font found through fontconfig) when `needFont` (or
/// the recording replayed had one), and starts the --script if given (a recording is started
/// by RunReplay). On failure prints one line and returns the exit code.
std::optional<int> prepare(vt::Engine& engine, const RunOptions& options, bool needFont);
/// Draws the current frame and writes it to `path` as PNG; false after one line on stderr.
bool writeScreenshot(vt::Engine& engine, const std::string& path);

}  // namespace RunSetup
