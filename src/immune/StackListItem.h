#pragma once

#include <cstdint>
#include <random>
#include <string>

/// One waiting cell of the production queue.
struct StackListItem {
  /// Fresh random identifier in the standard text form (8-4-4-4-12 hex digits, version 4).
  std::string _guid;
  /// Seconds from this item's production to the next production step.
  float _buildingtime = 0.5f;
  /// The cell kind's index (0 macrophage .. 4 T cell).
  int32_t _typeindex = 0;

  /// A new item of kind `typeindex` with an identifier drawn from `source`.
  static StackListItem make(int32_t typeindex, std::mt19937_64& source);
  /// A random version-4 identifier in its standard text form.
  static std::string newGuid(std::mt19937_64& source);
};
