/*
 * Feeds short text scripts to the parser and checks the steps or the error text that come back,
 * then plays parsed scripts through a whole engine and checks on which frame each step shows up.
 * Parsing needs no engine: it returns an optional script and fills the caller's string on failure,
 * so the tests assert the optional before reading its steps. For playback the script is moved into
 * the engine's input service, and from then on time advances only through the frame calls, a
 * sixtieth of a second each.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/input/InputScript.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Widgets.h"

namespace {
using Action = vt::ScriptStep::Action;

TEST(InputScriptTest, ReadsEveryActionCommentsAndBlankLines) {
  const char* text =
      "# a comment line\n"
      "\n"
      "0 press 270 480\n"
      "0.5 move 280.5 490   # trailing comment\n"
      "1 release\n"
      "1.25 touches 10 20 30 40\n"
      "2 lift\n"
      "2 click Canvas/Panel/Start Button\n"
      "3\tkey F12\r\n"
      "3 key esc\n";
  std::string error;
  std::optional<vt::InputScript> script = vt::InputScript::parse(text, "demo.txt", error);
  ASSERT_TRUE(script) << error;
  const std::vector<vt::ScriptStep>& steps = script->steps();
  ASSERT_EQ(steps.size(), 8u);
  EXPECT_EQ(steps[0].action, Action::Press);
  EXPECT_EQ(steps[0].first, (vt::Vec2{270, 480}));
  EXPECT_EQ(steps[0].line, 3);
  EXPECT_DOUBLE_EQ(steps[1].seconds, 0.5);
  // 280.5 has an exact float form, which is why plain equality works here.
  EXPECT_EQ(steps[1].first, (vt::Vec2{280.5f, 490}));
  EXPECT_EQ(steps[2].action, Action::Release);
  EXPECT_EQ(steps[3].action, Action::Touches);
  EXPECT_EQ(steps[3].second, (vt::Vec2{30, 40}));
  EXPECT_EQ(steps[4].action, Action::Lift);
  EXPECT_EQ(steps[5].action, Action::Click);
  // The path keeps its inner space, so a click takes the rest of the line as one argument, not
  // just the next word.
  EXPECT_EQ(steps[5].path, "Canvas/Panel/Start Button");
  // This line separates its words with a tab and ends in CR LF; neither may leak into the key
  // name.
  EXPECT_EQ(steps[6].key, vt::Key::F12);
  EXPECT_EQ(steps[7].key, vt::Key::Escape);
  EXPECT_EQ(steps[7].line, 10);
}

TEST(InputScriptTest, ReadsTheDesktopActions) {
  const char* text =
      "0 keydown d\n"
      "1 keyup Right\n"
      "1 wheel 100 200 -2.5\n"
      "2 rightpress 10 20\n"
      "2 rightmove 30 40\n"
      "3 rightrelease\n";
  std::string error;
  std::optional<vt::InputScript> script = vt::InputScript::parse(text, "desk.txt", error);
  ASSERT_TRUE(script) << error;
  const std::vector<vt::ScriptStep>& steps = script->steps();
  ASSERT_EQ(steps.size(), 6u);
  EXPECT_EQ(steps[0].action, Action::KeyDown);
  // The script writes the key in lower case, and it still finds the capital-letter enumerator.
  EXPECT_EQ(steps[0].key, vt::Key::D);
  EXPECT_EQ(steps[1].action, Action::KeyUp);
  EXPECT_EQ(steps[1].key, vt::Key::Right);
  EXPECT_EQ(steps[2].action, Action::Wheel);
  EXPECT_EQ(steps[2].first, (vt::Vec2{100, 200}));
  EXPECT_FLOAT_EQ(steps[2].amount, -2.5f);
  EXPECT_EQ(steps[3].action, Action::RightPress);
  EXPECT_EQ(steps[4].action, Action::RightMove);
  EXPECT_EQ(steps[4].first, (vt::Vec2{30, 40}));
  EXPECT_EQ(steps[5].action, Action::RightRelease);
}

TEST(InputScriptTest, ValuesUpToTheFloatRangeAreKeptFinite) {
  std::string error;
  // 3.4e38 lies just under the largest float, about 3.4028e38, so these values must pass where
  // -3.5e38 in the error table is refused.
  std::optional<vt::InputScript> script = vt::InputScript::parse(
      "1 touches 1e20 1e20 -3.4e38 3.4e38\n2 wheel 3.4e38 0 -3.4e38\n", "s.txt", error);
  ASSERT_TRUE(script) << error;
  for (const vt::ScriptStep& step : script->steps()) {
    // All fields are checked whatever the action, so those a step does not use, such as the second
    // point of a wheel step, must hold finite values too.
    EXPECT_TRUE(std::isfinite(step.first.x) && std::isfinite(step.first.y) &&
                std::isfinite(step.second.x) && std::isfinite(step.second.y) &&
                std::isfinite(step.amount))
        << "line " << step.line;
  }
}

// Numbers read the same with every standard library: plain decimals only.
TEST(InputScriptTest, NumbersArePlainDecimalsOnEveryLibrary) {
  struct Case {
    const char* word;
    double value;  // NaN: not a number
  };
  // NaN marks the words that must be refused. It compares unequal even to itself, so the loop has
  // to test for it with isnan.
  const double no = std::numeric_limits<double>::quiet_NaN();
  // Some refused words would pass with common library readers: a leading plus, hexadecimal, inf
  // and nan. 1e-999 is refused as well, not rounded to zero, and a comma never acts as the decimal
  // point.
  const Case cases[] = {
      {"12", 12},     {"-0.25", -0.25}, {".5", 0.5},  {"3.", 3},      {"2e-3", 0.002},
      {"1E+2", 100},  {"+1", no},       {"0x10", no}, {"1e", no},     {".", no},
      {"-", no},      {"inf", no},      {"nan", no},  {"1e999", no},  {"1e-999", no},
      {"1,5", no},    {"1.2.3", no},    {"--1", no},  {"1e+", no},    {"5px", no},
  };
  for (const Case& c : cases) {
    std::string error;
    // The word stands where X belongs and is followed by a valid Y, so a failure can only come
    // from the word itself.
    const std::string text = std::string("1 move ") + c.word + " 7\n";
    std::optional<vt::InputScript> script = vt::InputScript::parse(text, "n.txt", error);
    if (std::isnan(c.value)) {
      EXPECT_FALSE(script) << c.word;
      EXPECT_NE(error.find("is not a number"), std::string::npos) << c.word << ": " << error;
    } else {
      ASSERT_TRUE(script) << c.word << ": " << error;
      EXPECT_FLOAT_EQ(script->steps()[0].first.x, static_cast<float>(c.value)) << c.word;
    }
  }
}

TEST(InputScriptTest, ABadLineIsAnErrorNamingItsLine) {
  struct Case {
    const char* text;
    const char* expected;
  };
  // Each expected text is only the start of the message. The long key name shows the shortening:
  // of its 61 bytes the first 40 are quoted, followed by dots and the full byte count.
  const Case cases[] = {
      {"0 press 1 2\nsoon press 1 2\n", "s.txt:2: expected a time"},
      {"-1 press 1 2\n", "s.txt:1: expected a time"},
      {"1 jump 1 2\n", "s.txt:1: unknown action 'jump'"},
      {"\n\n1 press 10\n", "s.txt:3: expected: press X Y (1 values given)"},
      {"1 press 10 20 30\n", "s.txt:1: expected: press X Y (3 values given)"},
      {"1 move 10 abc\n", "s.txt:1: 'abc' is not a number"},
      {"1 release now\n", "s.txt:1: expected: release"},
      {"1 touches 1 2 3\n", "s.txt:1: expected: touches X0 Y0 X1 Y1"},
      {"1 click\n", "s.txt:1: expected: click PATH"},
      {"1 key warp\n", "s.txt:1: unknown key 'warp'"},
      {"1 key\n", "s.txt:1: expected: key NAME"},
      {"1 keydown\n", "s.txt:1: expected: keydown NAME"},
      {"1 wheel 10 20\n", "s.txt:1: expected: wheel X Y STEPS (2 values given)"},
      {"1 rightpress 10\n", "s.txt:1: expected: rightpress X Y (1 values given)"},
      {"2 press 1 1\n1 release\n", "s.txt:2: time '1' is earlier"},
      {"5\n", "s.txt:1: missing action"},
      {"1 press 1e999 2\n", "s.txt:1: '1e999' is not a number"},
      // Finite as a double but not as a float, where positions are kept.
      {"1 wheel 1e300 1e300 1\n", "s.txt:1: '1e300' is out of range"},
      {"1 touches 0 0 -3.5e38 0\n", "s.txt:1: '-3.5e38' is out of range"},
      {"1 wheel 10 10 1e39\n", "s.txt:1: '1e39' is out of range"},
      // Control bytes and overlong words are quoted short and escaped, never raw.
      {"1 \x1b[2Jzap 1\n", "s.txt:1: unknown action '\\x1B[2Jzap' ("},
      {"1 key F123456789012345678901234567890123456789012345678901234567890\n",
       "s.txt:1: unknown key 'F123456789012345678901234567890123456789'... (61 bytes)"},
  };
  for (const Case& c : cases) {
    std::string error;
    // One bad line fails the whole script, even after a good one, as in the first case.
    EXPECT_FALSE(vt::InputScript::parse(c.text, "s.txt", error)) << c.text;
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test; the rest of the message may change freely.
    EXPECT_EQ(error.rfind(c.expected, 0), 0u) << "got: " << error;
  }
  std::string error;
  EXPECT_FALSE(vt::InputScript::load("/nonexistent/script.txt", error));
  EXPECT_NE(error.find("cannot read"), std::string::npos);
}

TEST(InputScriptTest, StepsArriveAtTheirTimeInFramesOfASixtiethAndClickByPath) {
  vt::Engine engine;
  engine.service<vt::Renderer>().setScreenSize(540, 960);
  vt::GameObject& canvas = vt::Widgets::canvas("Canvas");
  vt::Button& button = vt::Widgets::button(canvas, "Go", "Go");
  // The button covers 100 to 300 by 100 to 200 in canvas units, which puts its centre at (200,
  // 150). The first press, at (400, 700), falls well outside it.
  vt::Widgets::rect(button.gameObject()).place({0, 0}, {0, 0}, {100, 100}, {200, 100});
  int clicks = 0;
  button.onClick.connect([&] { ++clicks; });
  std::string error;
  std::optional<vt::InputScript> script = vt::InputScript::parse(
      "0.5 press 400 700\n1 release\n1.5 click Canvas/Go\n2 click Canvas/Missing\n", "t", error);
  ASSERT_TRUE(script) << error;
  vt::Input& input = engine.service<vt::Input>();
  // The script is given away here, so the local optional must not be read afterwards.
  input.playScript(std::move(*script));

  std::vector<int> pressed;
  std::vector<int> released;
  std::vector<int> uiPressed;
  // Counting from 1 makes the number equal the frames run so far: 0.5 s is frame 30, 1 s is 60,
  // 1.5 s is 90 and 2 s is 120. The run goes on to 150 so that the last step is reached.
  for (int frame = 1; frame <= 150; ++frame) {
    engine.frame(1.0 / 60.0);
    if (input.pointerPressed()) pressed.push_back(frame);
    if (input.pointerReleased()) released.push_back(frame);
    // The raw pointer also shows presses that the UI takes, so its list gains frame 90 where the
    // filtered one does not.
    if (input.rawPointer().pressed) uiPressed.push_back(frame);
  }
  // The map sees the press on open ground only; the click on the button is the UI's.
  EXPECT_EQ(pressed, std::vector<int>{30});
  EXPECT_EQ(released, std::vector<int>{60});
  EXPECT_EQ(uiPressed, (std::vector<int>{30, 90}));
  // The step for the missing path adds no click and does not stop the run.
  EXPECT_EQ(clicks, 1);
  // The pointer ends on the button's centre, scaled from canvas to screen units: 200 * 0.72 = 144
  // and 150 * 0.72 = 108.
  EXPECT_NEAR(input.pointerPosition().x, 200 * 0.72f, 1e-3f);
  EXPECT_NEAR(input.pointerPosition().y, 150 * 0.72f, 1e-3f);
  EXPECT_FALSE(input.scriptPending());
}

TEST(InputScriptTest, AHugeBacklogAtOneInstantIsAppliedInOrderOnePressPerFrame) {
  // Every press and release waits for a frame of its own, so all but a few of these events
  // wait behind the first ones for a long time.
  constexpr int kPresses = 100000;
  std::string text;
  for (int i = 0; i < kPresses; ++i) {
    // X carries the index of the press, so a later position check also proves the order. Floats
    // hold whole numbers of this size exactly.
    text += "0 press " + std::to_string(i) + " 1\n0 release\n";
  }
  std::string error;
  std::optional<vt::InputScript> script = vt::InputScript::parse(text, "t", error);
  ASSERT_TRUE(script) << error;
  vt::Engine engine;
  vt::Input& input = engine.service<vt::Input>();
  input.playScript(std::move(*script));
  int presses = 0;
  for (int frame = 0; frame < 400; ++frame) {
    engine.frame(1.0 / 60.0);
    if (input.pointerPressed()) {
      EXPECT_EQ(input.pointerPosition().x, static_cast<float>(presses)) << frame;
      ++presses;
    }
  }
  // 400 frames at one event each make 200 presses and 200 releases.
  EXPECT_EQ(presses, 200);
  // Pending refers to script steps not yet handed over, not to queued events: about 199,600 of the
  // 200,000 events are still waiting at this point.
  EXPECT_FALSE(input.scriptPending()) << "every step was handed over at its instant";
}

}  // namespace
