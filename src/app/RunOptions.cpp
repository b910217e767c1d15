#include "app/RunOptions.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <iostream>

#include "app/LanguageChoice.h"
#include "app/RunSetup.h"
#include "platform/core/FileWrite.h"
#include "platform/core/QuotedText.h"

namespace {
constexpr double kFramesPerSecond = 60.0;
// The longest run whose frame count fits the frame counter.
constexpr double kMaxSeconds = static_cast<double>(INT_MAX) / kFramesPerSecond;
// The least and the most pixels of a side of the window.
constexpr int kMinWindowSide = 120;
constexpr int kMaxWindowSide = 16384;
// Longest error line printed; a longer one is cut.
constexpr size_t kMaxErrorLength = 300;

// Takes the text only when strtod reads it to its last character: "12abc" leaves `end` on the 'a'
// and gives none. The finite test turns away "nan", "inf" and overflow such as "1e999", which
// strtod returns as infinity. Empty text needs its own test, since `end` would then point at the
// terminator and the 0 would pass.
std::optional<double> parseNumber(const std::string& text) {
  if (text.empty()) return std::nullopt;
  char* end = nullptr;
  double value = std::strtod(text.c_str(), &end);
  if (*end != '\0' || !std::isfinite(value)) return std::nullopt;
  return value;
}

// "--seconds: expected a number >= 0, got 'abc'". NaN and infinities are not numbers here.
CLI::Validator nonNegative(bool integer) {
  return CLI::Validator(
      [integer](std::string& text) -> std::string {
        std::optional<double> value = parseNumber(text);
        bool whole = !integer || text.find_first_of(".eExXpP") == std::string::npos;
        if (!value || *value < 0.0 || !whole) {
          return std::string("expected ") + (integer ? "a whole number" : "a number") +
                 " >= 0, got " + vt::quoted(text);
        }
        // Compared as a double before any conversion: 1e18 x 60 overflows every integer.
        if (*value > (integer ? static_cast<double>(INT_MAX) : kMaxSeconds)) {
          return vt::quoted(text) + " is more frames than a run can count (at most " +
                 (integer ? std::to_string(INT_MAX) + " frames"
                          : std::to_string(static_cast<long long>(kMaxSeconds)) + " seconds") +
                 ")";
        }
        return {};
      },
      integer ? "INT>=0" : "NUMBER>=0");
}

// Both ends belong to the range: 0 and 1 pass, 1.01 does not.
CLI::Validator unitInterval() {
  return CLI::Validator(
      [](std::string& text) -> std::string {
        std::optional<double> value = parseNumber(text);
        if (!value || *value < 0.0 || *value > 1.0) {
          return "expected a number from 0 to 1, got " + vt::quoted(text);
        }
        return {};
      },
      "0..1");
}

// "540x960": two whole numbers of pixels, each within what a screen can be.
std::optional<std::pair<int, int>> parseWindowSize(const std::string& text) {
  size_t cross = text.find_first_of("xX");
  if (cross == std::string::npos) return std::nullopt;
  auto whole = [](const std::string& part) -> std::optional<int> {
    // Five digits at most keep std::stoi from overflowing. The digits-only test refuses signs,
    // spaces and a second cross: "540x960x2" splits into "540" and "960x2", and the latter fails.
    if (part.empty() || part.size() > 5 ||
        part.find_first_not_of("0123456789") != std::string::npos) {
      return std::nullopt;
    }
    int value = std::stoi(part);
    if (value < kMinWindowSide || value > kMaxWindowSide) return std::nullopt;
    return value;
  };
  std::optional<int> width = whole(text.substr(0, cross));
  std::optional<int> height = whole(text.substr(cross + 1));
  if (!width || !height) return std::nullopt;
  return std::pair{*width, *height};
}

CLI::Validator windowSize() {
  return CLI::Validator(
      [](std::string& text) -> std::string {
        if (parseWindowSize(text)) return {};
        return "expected WIDTHxHEIGHT in pixels, each " + std::to_string(kMinWindowSide) +
               " to " + std::to_string(kMaxWindowSide) + ", got " + vt::quoted(text);
      },
      "WxH");
}

// Turns the text into the game's code, so the run needs no second look.
CLI::Validator languageCode() {
  return CLI::Validator(
      [](std::string& text) -> std::string {
        std::optional<std::string> code = LanguageChoice::codeFor(text);
        if (!code) {
          return "unknown language " + vt::quoted(text) +
                 " (a code: " + LanguageChoice::codeList() + "; or a locale such as fr_FR)";
        }
        text = *code;
        return {};
      },
      "CODE");
}

// CLI11's messages quote the tokens as given: cut overlong or binary ones to a short escaped
// prefix and keep the message on one line.
std::string safeMessage(std::string message, int argc, char** argv) {
  // Swaps `raw` for its quoted form wherever the message holds it. Text that needs no escaping or
  // cutting is left alone, and so is empty text, which find would match at every position. The
  // search resumes behind the inserted text, because that may contain `raw` again and the loop
  // would not end.
  auto replaceAll = [&](const std::string& raw) {
    std::string shown = vt::quoted(raw);
    if (shown == "'" + raw + "'" || raw.empty()) return;
    for (size_t at = message.find(raw); at != std::string::npos;
         at = message.find(raw, at + shown.size())) {
      message.replace(at, raw.size(), shown);
    }
  };
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    replaceAll(arg);
    // For --name=value the message may quote just the value, so the part after the first '=' is
    // replaced as well.
    if (size_t equals = arg.find('='); equals != std::string::npos)
      replaceAll(arg.substr(equals + 1));
  }
  std::string line;
  for (char c : message) {
    unsigned char byte = static_cast<unsigned char>(c);
    // Bytes from 0x80 up are kept, so UTF-8 text survives; tabs and line breaks become spaces.
    line += byte < 0x20 || byte == 0x7F ? ' ' : c;
  }
  while (!line.empty() && line.back() == ' ') line.pop_back();
  // Cut last, when replacing and trimming have settled the length; a cut line has 303 bytes with
  // its dots.
  if (line.size() > kMaxErrorLength) line = line.substr(0, kMaxErrorLength) + "...";
  return line;
}

// Listing the names costs an engine with all its content registered. parseRunOptions therefore
// hands CLI11 this function and not its result, and the work is done when the help text is made.
std::string sceneFooter() {
  std::string out = "Scenes:";
  for (const std::string& name : RunSetup::sceneNames()) out += " " + name;
  return out;
}
}  // namespace

// Seconds are rounded to the nearest frame: 0.5 gives 30, 0.01 gives 1 (from 0.6) and 0.005 gives
// 0 (from 0.3).
std::optional<int> RunOptions::frameLimit() const {
  if (frames) return *frames;
  if (seconds) {
    // The clamp keeps the product within what llround can return, and the min holds the count at
    // INT_MAX, so the cast below cannot overflow even if `seconds` was set without the validator.
    long long count = std::llround(std::clamp(*seconds, 0.0, kMaxSeconds) * kFramesPerSecond);
    return static_cast<int>(std::min<long long>(count, INT_MAX));
  }
  return std::nullopt;
}

std::optional<int> parseRunOptions(int argc, char** argv, RunOptions& out) {
  CLI::App app{"Vantorra: a real-time strategy game inside a human body"};
  app.add_flag("--headless", out.headless, "Run without a window or audio device");
  app.add_option("--scene", out.scene,
                 "Scene to start in (listed below; the window opens the main menu Face, "
                 "--headless Demo)");
  auto* seconds = app.add_option("--seconds", out.seconds, "Run for S seconds (S x 60 frames)")
                      ->check(nonNegative(false));
  auto* frames =
      app.add_option("--frames", out.frames, "Run for N frames")->check(nonNegative(true));
  seconds->excludes(frames);
  app.add_option("--seed", out.seed, "Seed of the random generator");
  app.add_option("--skirmish", out.skirmish, "Skirmish class: bacteria, virus or cancer")
      ->check(CLI::IsMember({"bacteria", "virus", "cancer"}));
  app.add_option("--difficulty", out.difficulty,
                 "Skirmish difficulty, the setup slider's value: 0 (default) to 1 (hard above 0.8)")
      ->check(unitInterval());
  app.add_option("--script", out.script,
                 "File of timed input events, or a recording (--record) to replay exactly")
      ->check(CLI::ExistingFile);
  app.add_option("--record", out.record,
                 "Write every input event and frame time of this run to FILE, for --script");
  app.add_option("--report", out.report, "Write the end-of-run report to FILE, or - for stdout");
  app.add_flag("--no-frame-ms", out.omitFrameMs,
               "Leave frame_ms, the only field that varies between equal runs, out of the report");
  app.add_option("--data-dir", out.dataDir,
                 "Directory of the persistent store; F12 in a battle saves a screenshot in its "
                 "folder screenshots (the newest 20 kept)");
  app.add_option("--lang", out.lang,
                 "Language for this run, not stored: a game code (" + LanguageChoice::codeList() +
                     ") or a locale (fr_FR)")
      ->transform(languageCode());
  app.add_option("--screenshot", out.screenshot, "Write a PNG of the last frame to FILE");
  app.add_option("--summary", out.summary,
                 "Headless: write the summary panel of the battle at the run's end to FILE (PNG)");
  app.add_option("--font", out.font, "Font file to use for all text");
  app.add_flag("--report-units", out.reportUnits,
               "Add every living immune cell and the camera to the report");
  app.add_option("--ads-error", out.adsError,
                 "Make the offline ad network fail every video load with TEXT");
  std::string window;
  app.add_option("--window", window,
                 "Window size in pixels, WIDTHxHEIGHT (headless: the screen's size)")
      ->check(windowSize());
  app.add_flag("--auto-dismiss", out.autoDismiss,
               "Close a campaign stage's opening notice once it has opened");
  app.add_flag("--autoplay", out.autoplay,
               "Let the autoplayer play the battle through the game's own touch input");
  auto* skill = app.add_option("--skill", out.skill,
                               "Autoplay at a player's skill: expert (the default), human or "
                               "novice (implies --autoplay)")
                    ->check(CLI::IsMember({"expert", "human", "novice"}));
  app.footer(sceneFooter);
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    if (std::optional<std::string> error = vt::writeStandardOutput(app.help())) {
      std::cerr << "vantorra: cannot write the help to stdout: " << *error << "\n";
      return 4;
    }
    return 0;
  } catch (const CLI::ParseError& e) {
    std::cerr << "vantorra: " << safeMessage(e.what(), argc, argv) << "\n";
    return 2;
  }
  if (!window.empty()) out.window = parseWindowSize(window);
  if (skill->count() > 0) out.autoplay = true;
  if (!out.summary.empty() && !out.headless) {
    std::cerr << "vantorra: --summary needs --headless\n";
    return 2;
  }
  return std::nullopt;
}
