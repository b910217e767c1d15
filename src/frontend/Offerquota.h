#pragma once

#include <string>

/// The daily limit markers of the video offers in the persistent store: "kp-" (menu) and
/// "jl-" (battle) followed by the local date as year-month-day without leading zeros.
namespace Offerquota {
/// The menu offer's prefix and the battle offer's.
inline constexpr const char* kMenu = "kp-";
inline constexpr const char* kBattle = "jl-";
/// The marker key of `prefix` for a date (month 1..12, day 1..31): "kp-2023-5-7".
std::string key(const std::string& prefix, int year, int month, int day);
/// The key of `prefix` for today's local date.
std::string today(const std::string& prefix);
/// Whether today's marker of `prefix` is "1" (anything else, a corrupt value included, is not).
bool exhausted(const std::string& prefix);
/// Sets today's marker of `prefix` to "1".
void markExhausted(const std::string& prefix);
/// Whether `message` is one of the network's quota errors (no fill, not exposed, too frequent,
/// daily limit), anywhere in the text.
bool isQuotaError(const std::string& message);
/// The quota check after an error: on a quota error, the toast and today's marker of `prefix`.
void checkQuota(const std::string& prefix, const std::string& message);
}  // namespace Offerquota
