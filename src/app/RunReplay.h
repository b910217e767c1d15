#pragma once

#include <optional>
#include <string>

#include "app/RunOptions.h"

namespace vt {
class Engine;
}

/// `--record FILE` and its replay through `--script FILE`: what of a run the recording keeps
/// besides its input (the settings that shape the battle, the store as it began, the screen)
/// and how a replay takes them back.
namespace RunReplay {

/// When --script names a recording: reads it and makes its settings the run's (scene, seed,
/// skirmish, difficulty, notice closing, ad error, autoplay flag, language, font). Returns the
/// exit code 2 after one line when it cannot be read.
std::optional<int> load(RunOptions& options);
/// Whether a text font is needed to play the run as it was recorded.
bool needsFont(const RunOptions& options);
/// Replaying: the store starts in memory with the recorded values, so that a replay never
/// reads or writes the store on disk. Call after the store was opened.
void useRecordedStore(vt::Engine& engine, const RunOptions& options);
/// Starts what prepare() asked for: the replay of a recording, or the recording of this run
/// (with `fontOpen` noted). Returns the exit code 4 after one line when the file cannot be made.
std::optional<int> start(vt::Engine& engine, const RunOptions& options, const std::string& scene,
                         bool fontOpen);
/// Ends a recording, noting how the autoplayer played (its skill and gestures) for a replay's
/// report; false after one line when it could not all be written.
bool finish(vt::Engine& engine);
/// Replaying an autoplayed run: the recorded autoplayer's skill and gesture count.
std::optional<std::pair<std::string, int>> autoplayed(const RunOptions& options);

}  // namespace RunReplay
