#pragma once

#include <nlohmann/json.hpp>
#include <optional>

#include "app/RunOptions.h"

/// Starts the game in the page's canvas and returns at once: the browser then runs each frame
/// from its animation frames (requestAnimationFrame), at most at the game's target rate. The
/// store lives in the browser's IndexedDB; the game starts once it has been read back. The
/// page hears of the game's language (`Module.onGameLanguage(code)`, at the start and on each
/// change) and of the run's end (`Module.onGameEnd(code, reason)`, Quit or --frames done;
/// reason "scene" when no scene has the name the address asked for).
void runInBrowser(const RunOptions& options);

/// The running battle's report so far, as its end-of-run report would be with --report-units
/// and without frame times; none before the game runs or after it ended.
std::optional<nlohmann::json> browserRunReport();
