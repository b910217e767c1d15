#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace vt {

/// Where the F12 key's screenshots go: the folder "screenshots" of the data directory, named
/// "vantorra-FRAME.png". The folder keeps the newest `kKept` of them (the oldest goes to make
/// room), and a press comes through at most once a second, so a held or hammered key cannot
/// fill the disk.
class ScreenshotShelf {
 public:
  static constexpr int kKept = 20;
  static constexpr double kLeastSeconds = 1.0;

  /// The file for a press at `frame` and `seconds` of unscaled time, with room made for it;
  /// none when the press comes too soon after the last, when there is no data directory
  /// (`dataDirectory` empty) or the folder cannot be made (said once).
  std::optional<std::string> take(const std::filesystem::path& dataDirectory, int frame,
                                  double seconds);

 private:
  std::optional<double> last_;
  bool told_ = false;
};

}  // namespace vt
