#pragma once

#include <cstdio>
#include <random>
#include <string>

// A player who presses at random: taps, long presses, drags, pinches, wheel turns, right-button
// drags, keys and a lost focus, anywhere on a 540 x 960 screen and now and then far outside
// it, as an input script for `seconds` of unscaled time. The same seed gives the same script.
class RandomPlayer {
 public:
  static std::string script(unsigned seed, double seconds) {
    RandomPlayer player(seed);
    while (player.now_ < seconds) player.act();
    return player.text_;
  }

 private:
  explicit RandomPlayer(unsigned seed) : random_(seed) {}

  double uniform(double low, double high) {
    return std::uniform_real_distribution<double>(low, high)(random_);
  }
  int pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }
  // A screen point: mostly on the screen, sometimes at its edges or far beyond them.
  std::string point() {
    static const double kFar[] = {-1.0, 0.0, 540.0, 960.0, 1e6, -1e20, 1e20, 3.4e38, -3.4e38};
    char text[64];
    if (pick(40) == 0) {
      std::snprintf(text, sizeof text, "%g %g", kFar[pick(9)], kFar[pick(9)]);
    } else {
      std::snprintf(text, sizeof text, "%.1f %.1f", uniform(0, 540), uniform(0, 960));
    }
    return text;
  }
  void line(double at, const std::string& action) {
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%.4f ", at);
    text_ += stamp + action + "\n";
  }
  void act() {
    static const char* kKeys[] = {"escape", "return", "space", "tab", "backspace", "left",
                                  "right",  "up",     "down",  "w",   "a",         "s",
                                  "d",      "f1",     "f2",    "f3",  "f4",        "f5",
                                  "f6",     "f7",     "f8",    "f9",  "f10",       "f11"};
    now_ += uniform(0.02, 0.7);
    int kind = pick(20);
    if (kind < 8) {  // a tap
      line(now_, "press " + point());
      now_ += uniform(0.02, 0.3);
      line(now_, "release");
    } else if (kind < 10) {  // a long press
      line(now_, "press " + point());
      now_ += uniform(0.45, 2.5);
      line(now_, "release");
    } else if (kind < 13) {  // a drag, slow or fast
      line(now_, "press " + point());
      double step = uniform(0.005, 0.1);
      for (int i = 0, n = 2 + pick(10); i < n; ++i) {
        now_ += step;
        line(now_, "move " + point());
      }
      now_ += step;
      line(now_, "release");
    } else if (kind < 15) {  // two fingers
      for (int i = 0, n = 1 + pick(8); i < n; ++i) {
        line(now_, "touches " + point() + " " + point());
        now_ += uniform(0.01, 0.2);
      }
      line(now_, "lift");
    } else if (kind < 16) {
      char steps[32];
      std::snprintf(steps, sizeof steps, " %.2f", uniform(-4, 4));
      line(now_, "wheel " + point() + steps);
    } else if (kind < 17) {  // the right button's drag
      line(now_, "rightpress " + point());
      for (int i = 0, n = 1 + pick(6); i < n; ++i) {
        now_ += uniform(0.01, 0.1);
        line(now_, "rightmove " + point());
      }
      line(now_, "rightrelease");
    } else if (kind < 19) {
      line(now_, std::string("key ") + kKeys[pick(24)]);
    } else {  // a key held while the pointer works
      std::string key = kKeys[5 + pick(8)];
      line(now_, "keydown " + key);
      line(now_, "press " + point());
      now_ += uniform(0.1, 1.0);
      // Now and then the window loses the focus with the key and the button still down.
      if (pick(3) == 0) line(now_, "unfocus");
      line(now_, "release");
      line(now_, "keyup " + key);
    }
  }

  std::mt19937 random_;
  double now_ = 0.0;
  std::string text_;
};
