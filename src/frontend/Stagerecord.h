#pragma once

#include <optional>
#include <string>

/// The best time of each won campaign stage, kept in the store under "best-" + n (n the digits
/// of the scene "Stage" + n) as whole milliseconds of battle time. Apart from the store's own
/// keys: nothing here reads or writes "stage", "language" or the offer markers.
namespace Stagerecord {

/// The store key of stage `n`.
std::string key(int n);
/// The best time of stage `n` in seconds; none when it has not been won (or the stored value
/// is not a positive time).
std::optional<double> bestTime(int n);
/// Keeps `seconds` as the best time of stage `n` when there is none yet or it is shorter;
/// true when it was kept.
bool offer(int n, double seconds);
/// A battle time as minutes and seconds, "m:ss" (whole seconds, rounded down).
std::string clock(double seconds);

}  // namespace Stagerecord
