#pragma once

#include "app/RunOptions.h"

/// Runs the game without a window or audio device at a fixed 1/60 s per frame, then writes
/// the report. Returns the process exit code; every failure is one line on stderr.
int runHeadless(const RunOptions& options);
