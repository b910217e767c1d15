/*
 * Reads a timed input script into a list of steps, checking each line completely so that playback
 * need not deal with malformed input. load() fetches the text and parse() goes through it line by
 * line: it strips the comment, splits the words, checks the time, looks up the action in kActions
 * and reads the arguments the action calls for. The first bad line ends parsing with a message,
 * and no partial script is returned.
 */
#include "platform/input/InputScript.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "platform/core/FileRead.h"
#include "platform/core/QuotedText.h"

namespace vt {
namespace {

// The words are views into `line`, not copies. parse() depends on this to find where a click path
// begins. Treating '\r' as a blank lets files with CRLF line ends parse alike.
std::vector<std::string_view> splitWords(std::string_view line) {
  std::vector<std::string_view> words;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
    if (i > start) words.push_back(line.substr(start, i - start));
  }
  return words;
}

// A plain decimal number ("-12", "0.5", ".5", "3.", "2e-3"), read alike by every standard
// library (libc++ 14 has no std::from_chars for double): the grammar is checked here, then the C
// library converts it (the game never changes the C locale, so the point is '.'); a value too
// large or too small for a double is not a number.
std::optional<double> number(std::string_view word) {
  size_t i = 0;
  auto digits = [&] {
    const size_t from = i;
    while (i < word.size() && word[i] >= '0' && word[i] <= '9') ++i;
    // Returns how many digits were passed, so callers can tell an empty run from a real one.
    return i - from;
  };
  if (i < word.size() && word[i] == '-') ++i;
  size_t mantissa = digits();
  if (i < word.size() && word[i] == '.') {
    ++i;
    mantissa += digits();
  }
  // At least one digit is needed before or after the point: ".5" counts 0 + 1 and passes, while
  // "-" and "." fail.
  if (mantissa == 0) return std::nullopt;
  if (i < word.size() && (word[i] == 'e' || word[i] == 'E')) {
    ++i;
    if (i < word.size() && (word[i] == '+' || word[i] == '-')) ++i;
    if (digits() == 0) return std::nullopt;
  }
  // Anything left over makes the word invalid, so "5px", "inf" and hexadecimal forms are refused
  // although strtod would accept all or part of them.
  if (i != word.size()) return std::nullopt;
  // strtod needs a terminating zero, which a view into the middle of a line does not have.
  const std::string text(word);
  // strtod sets errno on a range error but does not clear it on success, so an old value would
  // look like a failure.
  errno = 0;
  const double value = std::strtod(text.c_str(), nullptr);
  if (errno == ERANGE || !std::isfinite(value)) return std::nullopt;
  return value;
}

// One row of the action table. `numbers` is the exact count of numeric arguments; it is not
// consulted for click and the key actions, which parse() handles separately.
struct ActionShape {
  std::string_view name;
  ScriptStep::Action action;
  size_t numbers;
  std::string_view usage;
};

constexpr ActionShape kActions[] = {
    {"press", ScriptStep::Action::Press, 2, "press X Y"},
    {"move", ScriptStep::Action::Move, 2, "move X Y"},
    {"release", ScriptStep::Action::Release, 0, "release"},
    {"touches", ScriptStep::Action::Touches, 4, "touches X0 Y0 X1 Y1"},
    {"lift", ScriptStep::Action::Lift, 0, "lift"},
    {"click", ScriptStep::Action::Click, 0, "click PATH"},
    {"key", ScriptStep::Action::Key, 0, "key NAME"},
    {"keydown", ScriptStep::Action::KeyDown, 0, "keydown NAME"},
    {"keyup", ScriptStep::Action::KeyUp, 0, "keyup NAME"},
    {"wheel", ScriptStep::Action::Wheel, 3, "wheel X Y STEPS"},
    {"rightpress", ScriptStep::Action::RightPress, 2, "rightpress X Y"},
    {"rightmove", ScriptStep::Action::RightMove, 2, "rightmove X Y"},
    {"rightrelease", ScriptStep::Action::RightRelease, 0, "rightrelease"},
    {"unfocus", ScriptStep::Action::FocusLost, 0, "unfocus"},
};

}  // namespace

std::optional<InputScript> InputScript::parse(std::string_view text, std::string_view name,
                                              std::string& error) {
  InputScript script;
  int lineNumber = 0;
  double previous = 0.0;
  size_t cursor = 0;
  while (cursor <= text.size()) {
    size_t newline = text.find('\n', cursor);
    std::string_view line = text.substr(
        cursor, newline == std::string_view::npos ? std::string_view::npos : newline - cursor);
    // Going one past the end stops the loop after the last line, even when that line has no
    // newline. A text ending in a newline yields one more empty line, which is skipped.
    cursor = newline == std::string_view::npos ? text.size() + 1 : newline + 1;
    ++lineNumber;
    // The cut is made before the words are split, so a '#' also ends a click path.
    if (size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
    std::vector<std::string_view> words = splitWords(line);
    if (words.empty()) continue;

    auto fail = [&](const std::string& reason) {
      error = std::string(name) + ":" + std::to_string(lineNumber) + ": " + reason;
      return std::nullopt;
    };
    std::optional<double> seconds = number(words[0]);
    if (!seconds || *seconds < 0.0) {
      return fail("expected a time in seconds >= 0 first, got " + vt::quoted(words[0]));
    }
    // Equal times are allowed; such steps keep their file order and fall due together.
    if (*seconds < previous) {
      return fail("time " + vt::quoted(words[0]) + " is earlier than the line before");
    }
    if (words.size() < 2) return fail("missing action after the time");
    const ActionShape* shape = nullptr;
    for (const ActionShape& s : kActions) {
      if (s.name == words[1]) shape = &s;
    }
    if (!shape) {
      return fail("unknown action " + vt::quoted(words[1]) +
                  " (press, move, release, touches, lift, click, key, keydown, keyup, wheel, " +
                  "rightpress, rightmove, rightrelease)");
    }
    ScriptStep step;
    step.seconds = *seconds;
    step.action = shape->action;
    step.line = lineNumber;
    std::vector<std::string_view> args(words.begin() + 2, words.end());
    if (shape->action == ScriptStep::Action::Click) {
      if (args.empty()) return fail("expected: click PATH");
      // The path is the rest of the line, so names with spaces work.
      size_t at = static_cast<size_t>(args.front().data() - line.data());
      // The offset comes from the first argument's address within the line. In "2 click Menu/Start
      // Game" it is 8, so the path is "Menu/Start Game" with its inner space kept.
      std::string_view rest = line.substr(at);
      while (!rest.empty() && (rest.back() == ' ' || rest.back() == '\t' || rest.back() == '\r')) {
        rest.remove_suffix(1);
      }
      step.path = std::string(rest);
    } else if (shape->action == ScriptStep::Action::Key ||
               shape->action == ScriptStep::Action::KeyDown ||
               shape->action == ScriptStep::Action::KeyUp) {
      if (args.size() != 1) return fail("expected: " + std::string(shape->usage));
      std::optional<Key> key = parseKey(args[0]);
      if (!key) return fail("unknown key " + vt::quoted(args[0]));
      step.key = *key;
    } else {
      if (args.size() != shape->numbers) {
        return fail("expected: " + std::string(shape->usage) + " (" + std::to_string(args.size()) +
                    " values given)");
      }
      // Four is the largest count in kActions, and the size check above keeps the loop within it.
      // Values not given stay 0.
      double values[4] = {0, 0, 0, 0};
      for (size_t i = 0; i < args.size(); ++i) {
        std::optional<double> v = number(args[i]);
        if (!v) return fail(vt::quoted(args[i]) + " is not a number");
        // Positions and steps are kept as floats: a value past the float range would become
        // infinite there.
        if (std::abs(*v) > std::numeric_limits<float>::max()) {
          return fail(vt::quoted(args[i]) + " is out of range (at most 3.4e38 either way)");
        }
        values[i] = *v;
      }
      step.first = {static_cast<float>(values[0]), static_cast<float>(values[1])};
      step.second = {static_cast<float>(values[2]), static_cast<float>(values[3])};
      // The third value fills both `second` and `amount`, and the action decides which one is
      // used. "wheel 10 20 -1" gives position (10, 20) and amount -1.
      step.amount = static_cast<float>(values[2]);
    }
    previous = *seconds;
    script.steps_.push_back(std::move(step));
  }
  return script;
}

// readRegularFile() returns a problem description on failure and nothing on success, so a set
// optional is the error case here.
std::optional<InputScript> InputScript::load(const std::string& path, std::string& error) {
  std::string text;
  if (std::optional<std::string> problem = readRegularFile(path, kMaxFileBytes, text)) {
    error = quotedPath(path) + ": cannot read the input script: it " + *problem;
    return std::nullopt;
  }
  // The steps own their path strings, so the result does not depend on `text` after this returns.
  return parse(text, quotedPath(path), error);
}

}  // namespace vt
