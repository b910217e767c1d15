#pragma once

#include "app/RunOptions.h"

/// Starts the game in the page's canvas and returns at once: the browser then runs each frame
/// from its animation frames (requestAnimationFrame), at most at the game's target rate. The
/// store lives in the browser's IndexedDB; the game starts once it has been read back. When
/// the run ends (Quit, or --frames done) the page's `Module.onGameEnd(code)` is called.
void runInBrowser(const RunOptions& options);
