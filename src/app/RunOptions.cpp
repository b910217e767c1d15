#include "app/RunOptions.h"

#include <CLI/CLI.hpp>
#include <cmath>
#include <cstdlib>
#include <iostream>

std::optional<int> RunOptions::frameLimit() const {
  if (frames) return *frames;
  if (seconds) return static_cast<int>(std::llround(*seconds * 60.0));
  return std::nullopt;
}

namespace {
// A readable check for counts and durations: "--seconds: expected a number >= 0, got 'abc'".
CLI::Validator nonNegative(bool integer) {
  return CLI::Validator(
      [integer](std::string& text) -> std::string {
        char* end = nullptr;
        double value = std::strtod(text.c_str(), &end);
        bool whole = integer ? text.find_first_of(".eE") == std::string::npos : true;
        if (text.empty() || *end != '\0' || !std::isfinite(value) || value < 0.0 || !whole) {
          return std::string("expected ") + (integer ? "a whole number" : "a number") +
                 " >= 0, got '" + text + "'";
        }
        return {};
      },
      integer ? "INT>=0" : "NUMBER>=0");
}
}  // namespace

std::optional<int> parseRunOptions(int argc, char** argv, RunOptions& out) {
  CLI::App app{"Vantorra: a real-time strategy game inside a human body"};
  app.add_flag("--headless", out.headless, "Run without a window or audio device");
  app.add_option("--scene", out.scene, "Scene to start in");
  auto* seconds = app.add_option("--seconds", out.seconds, "Run for S seconds (S x 60 frames)")
                      ->check(nonNegative(false));
  auto* frames =
      app.add_option("--frames", out.frames, "Run for N frames")->check(nonNegative(true));
  seconds->excludes(frames);
  app.add_option("--seed", out.seed, "Seed of the random generator");
  app.add_option("--skirmish", out.skirmish, "Skirmish class: bacteria, virus or cancer")
      ->check(CLI::IsMember({"bacteria", "virus", "cancer"}));
  app.add_option("--difficulty", out.difficulty,
                 "Skirmish difficulty, the setup slider's value: 0 to 1 (hard above 0.8)")
      ->check(CLI::Range(0.0, 1.0));
  app.add_option("--script", out.script, "File of timed input events")->check(CLI::ExistingFile);
  app.add_option("--report", out.report, "Write the end-of-run report to FILE, or - for stdout");
  app.add_option("--data-dir", out.dataDir, "Directory of the persistent store");
  app.add_option("--lang", out.lang, "Device language override (for example fr_FR)");
  app.add_option("--screenshot", out.screenshot, "Write a PNG of the last frame to FILE");
  app.add_option("--font", out.font, "Font file to use for all text");
  app.add_flag("--report-units", out.reportUnits,
               "Add every living immune cell and the camera to the report");
  app.add_flag("--auto-dismiss", out.autoDismiss,
               "Close a campaign stage's opening notice once it has opened");
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    std::cout << app.help();
    return 0;
  } catch (const CLI::ParseError& e) {
    std::cerr << "vantorra: " << e.what() << "\n";
    return 2;
  }
  return std::nullopt;
}
