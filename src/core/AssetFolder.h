#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

/// The folder the game's data (the translations in `lang/`, the icons) is read from.
///
/// Looked for in this order: `$VANTORRA_ASSETS` when it is set (then nothing else: a folder
/// named on purpose is not silently replaced), else the first of these that holds `lang/`:
/// the executable's own folder (a copy unpacked anywhere), `../share/vantorra` beside it (an
/// installed game), and the folder the build names (the source tree's `assets`, the web
/// build's packed `/assets`; left out of builds made with VANTORRA_BUILD_TREE_ASSETS off).
struct AssetFolder {
  enum class Origin { Environment, BesideExecutable, Installed, Build, None };

  /// The folder holding `lang/`; for None, empty.
  std::filesystem::path path;
  Origin origin = Origin::None;
  /// Every place looked at, in order (for the message when none serves).
  std::vector<std::filesystem::path> searched;

  /// The report's name of an origin: "VANTORRA_ASSETS", "beside-executable", "share",
  /// "build" or "none".
  static std::string_view originName(Origin origin);

  /// The lookup on given inputs: `environment` is the variable's value (null or empty: unset),
  /// `executableDirectory` may be empty (unknown), `buildFolder` empty when the build names none.
  static AssetFolder find(const char* environment, const std::filesystem::path& executableDirectory,
                          const std::filesystem::path& buildFolder);
  /// The lookup for this run: the real variable, executable and build folder.
  static AssetFolder locate();

  /// "'A', 'B' or 'C'": the places looked at, for a message.
  std::string searchedText() const;
};
