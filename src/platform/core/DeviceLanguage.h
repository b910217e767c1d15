#pragma once

#include <string>

namespace vt {

/// The device's preferred language as a locale tag, lower-case language and upper-case region
/// joined by '_' ("sv_SE", "zh_TW", "zh_Hant", "en"). An override set with
/// setDeviceLanguageOverride (the --lang option) wins. "en" when nothing is known.
std::string deviceLanguage();

/// Replaces the device language for this run; an empty string removes the override.
void setDeviceLanguageOverride(const std::string& locale);

}  // namespace vt
