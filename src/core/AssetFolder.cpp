#include "core/AssetFolder.h"

#include <cstdlib>
#include <system_error>

#include "platform/core/ExecutablePath.h"
#include "platform/core/QuotedText.h"

namespace fs = std::filesystem;

std::string_view AssetFolder::originName(Origin origin) {
  switch (origin) {
    case Origin::Environment:
      return "VANTORRA_ASSETS";
    case Origin::BesideExecutable:
      return "beside-executable";
    case Origin::Installed:
      return "share";
    case Origin::Build:
      return "build";
    case Origin::None:
      break;
  }
  return "none";
}

AssetFolder AssetFolder::find(const char* environment, const fs::path& executableDirectory,
                              const fs::path& buildFolder) {
  AssetFolder found;
  auto holdsLanguages = [](const fs::path& folder) {
    std::error_code ec;
    return fs::is_directory(folder / "lang", ec);
  };
  if (environment && *environment) {
    fs::path folder(environment);
    found.searched.push_back(folder);
    if (holdsLanguages(folder)) {
      found.path = folder;
      found.origin = Origin::Environment;
    }
    return found;
  }
  std::vector<std::pair<fs::path, Origin>> candidates;
  if (!executableDirectory.empty()) {
    candidates.emplace_back(executableDirectory, Origin::BesideExecutable);
    candidates.emplace_back((executableDirectory / ".." / "share" / "vantorra").lexically_normal(),
                            Origin::Installed);
  }
  if (!buildFolder.empty()) candidates.emplace_back(buildFolder, Origin::Build);
  for (const auto& [folder, origin] : candidates) {
    found.searched.push_back(folder);
    if (holdsLanguages(folder)) {
      found.path = folder;
      found.origin = origin;
      return found;
    }
  }
  return found;
}

AssetFolder AssetFolder::locate() {
#ifdef VANTORRA_ASSET_DIR
  const fs::path buildFolder = VANTORRA_ASSET_DIR;
#else
  const fs::path buildFolder;
#endif
  return find(std::getenv("VANTORRA_ASSETS"), vt::executableDirectory(), buildFolder);
}

std::string AssetFolder::searchedText() const {
  std::string text;
  for (size_t i = 0; i < searched.size(); ++i) {
    if (i > 0) text += i + 1 == searched.size() ? " or " : ", ";
    text += vt::quotedPath(searched[i].string());
  }
  return text.empty() ? "nowhere" : text;
}
