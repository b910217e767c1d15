#pragma once

#include <string_view>

namespace vt {

/// One tagged line on stderr ("[tag] message"). Safe to call at any time; never throws.
void logLine(std::string_view tag, std::string_view message);

/// Switches engine log lines on or off (the game switches them off in battle). Errors still print.
void setLogEnabled(bool enabled);

/// Whether ordinary log lines are printed.
bool logEnabled();

/// An error line; printed even when logging is off.
void logError(std::string_view tag, std::string_view message);

}  // namespace vt
