#include "frontend/Stagerecord.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>

#include "platform/core/Engine.h"

namespace Stagerecord {

std::string key(int n) { return "best-" + std::to_string(n); }

std::optional<double> bestTime(int n) {
  int stored = vt::Engine::current().store().getInt(key(n), 0);
  if (stored <= 0) return std::nullopt;
  return static_cast<double>(stored) / 1000.0;
}

bool offer(int n, double seconds) {
  if (!std::isfinite(seconds) || seconds <= 0.0) return false;
  double milliseconds = std::round(seconds * 1000.0);
  if (milliseconds > static_cast<double>(INT_MAX)) return false;
  int value = std::max(1, static_cast<int>(milliseconds));
  std::optional<double> best = bestTime(n);
  if (best && std::lround(*best * 1000.0) <= value) return false;
  // The store keeps the faster of this and a time another copy of the game saved meanwhile.
  vt::PersistentStore& store = vt::Engine::current().store();
  store.setInt(key(n), value, vt::PersistentStore::Keep::LowestPositive);
  return store.getInt(key(n), 0) == value;
}

std::string clock(double seconds) {
  // 125.9 becomes 125 and prints "2:05"; negative or non-finite times print "0:00".
  long long whole = std::isfinite(seconds) && seconds > 0.0 ? static_cast<long long>(seconds) : 0;
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%lld:%02lld", whole / 60, whole % 60);
  return buffer;
}

}  // namespace Stagerecord
