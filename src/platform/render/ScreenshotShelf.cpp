#include "platform/render/ScreenshotShelf.h"

#include <algorithm>
#include <system_error>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/QuotedText.h"

namespace vt {
namespace fs = std::filesystem;

namespace {
bool isShot(const fs::path& file) {
  std::string name = file.filename().string();
  return name.starts_with("vantorra-") && name.ends_with(".png");
}
}  // namespace

std::optional<std::string> ScreenshotShelf::take(const fs::path& dataDirectory, int frame,
                                                 double seconds) {
  if (last_ && seconds - *last_ < kLeastSeconds) return std::nullopt;
  auto refuse = [&](const std::string& why) -> std::optional<std::string> {
    if (!told_) logError("render", "F12 screenshots are off: " + why);
    told_ = true;
    return std::nullopt;
  };
  if (dataDirectory.empty()) return refuse("there is no data directory");
  fs::path folder = dataDirectory / "screenshots";
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (!fs::is_directory(folder, ec)) {
    return refuse(quotedPath(folder.string()) + " cannot be made");
  }
  last_ = seconds;
  std::vector<std::pair<fs::file_time_type, fs::path>> shots;
  for (const auto& entry : fs::directory_iterator(folder, ec)) {
    if (isShot(entry.path()) && entry.is_regular_file(ec)) {
      shots.emplace_back(entry.last_write_time(ec), entry.path());
    }
  }
  std::sort(shots.begin(), shots.end());
  for (size_t i = 0; i + kKept <= shots.size(); ++i) fs::remove(shots[i].second, ec);
  return (folder / ("vantorra-" + std::to_string(frame) + ".png")).string();
}

}  // namespace vt
