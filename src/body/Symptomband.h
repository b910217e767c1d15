#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

/// One symptom band of an organ: what happens when the organ's health lies in (low, high]
/// (or (low, high) for a band that leaves its top out). The organs keep their bands as
/// tables of these, highest first.
struct Symptomband {
  /// What a band does besides posting its notices, as bit flags.
  enum Action : std::uint32_t {
    /// Empty the organ's notice row first.
    Clear = 1u << 0,
    /// After the keys, add "~~~" followed by the translation of "coma".
    Coma = 1u << 1,
    /// Set the organ picture to the grey level (health - 0.1) x 10.
    Darken = 1u << 2,
    /// `candivision` := false.
    Stopdivision = 1u << 3,
    /// Raise the defeat panel when the health is at most 0.15.
    Defeat = 1u << 4,
    /// Clear and add only the first time the band is reached in a battle.
    Firsttimeonly = 1u << 5,
    /// The organ's own extra action (the medicine box, the cancer chance, the kidney monitor).
    Special = 1u << 6,
  };

  /// Lower end, left out.
  float low;
  /// Upper end, included unless `openhigh`.
  float high;
  /// Action flags.
  std::uint32_t actions;
  /// Translation keys added in this order.
  std::vector<std::string_view> keys;
  /// The band leaves its upper end out.
  bool openhigh = false;

  /// Whether `health` lies in this band.
  bool contains(float health) const {
    return health > low && (openhigh ? health < high : health <= high);
  }
  /// Whether the band has `action`.
  bool has(Action action) const { return (actions & action) != 0; }

  /// The band of `table` that holds `health`, or null when none does.
  static const Symptomband* find(std::span<const Symptomband> table, float health) {
    for (const Symptomband& band : table) {
      if (band.contains(health)) return &band;
    }
    return nullptr;
  }
};
