#include "platform/input/InputRecording.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "platform/core/QuotedText.h"

namespace vt {
namespace {
using Type = InputEvent::Type;

constexpr std::pair<Type, std::string_view> kTypes[] = {
    {Type::PointerDown, "pointerdown"},     {Type::PointerMove, "pointermove"},
    {Type::PointerUp, "pointerup"},         {Type::FingerDown, "fingerdown"},
    {Type::FingerMove, "fingermove"},       {Type::FingerUp, "fingerup"},
    {Type::SecondaryDown, "secondarydown"}, {Type::SecondaryMove, "secondarymove"},
    {Type::SecondaryUp, "secondaryup"},     {Type::Wheel, "wheel"},
    {Type::KeyDown, "keydown"},             {Type::KeyUp, "keyup"},
    {Type::Quit, "quit"},                   {Type::FocusLost, "focuslost"},
};

std::vector<std::string_view> words(std::string_view line) {
  std::vector<std::string_view> out;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\r')) ++i;
    size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\r') ++i;
    if (i > start) out.push_back(line.substr(start, i - start));
  }
  return out;
}

std::optional<double> number(std::string_view word) {
  if (word.empty() || word.size() > 40 ||
      word.find_first_not_of("+-.0123456789eE") != std::string_view::npos) {
    return std::nullopt;
  }
  std::string text(word);
  char* end = nullptr;
  errno = 0;
  double value = std::strtod(text.c_str(), &end);
  if (*end != '\0' || errno == ERANGE || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<float> finiteFloat(std::string_view word) {
  std::optional<double> value = number(word);
  if (!value || std::abs(*value) > 3.4028234663852886e38) return std::nullopt;
  return static_cast<float>(*value);
}
}  // namespace

std::string exactFloat(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
  return text;
}

bool InputRecording::recognises(std::string_view text) {
  return text.substr(0, kHeader.size()) == kHeader;
}

std::optional<InputRecording> InputRecording::parse(std::string_view text, std::string_view name,
                                                    std::string& error) {
  InputRecording recording;
  int lineNumber = 0;
  size_t cursor = 0;
  while (cursor < text.size()) {
    size_t newline = text.find('\n', cursor);
    std::string_view line = text.substr(
        cursor, newline == std::string_view::npos ? std::string_view::npos : newline - cursor);
    cursor = newline == std::string_view::npos ? text.size() : newline + 1;
    ++lineNumber;
    auto fail = [&](const std::string& reason) {
      error = std::string(name) + ":" + std::to_string(lineNumber) + ": " + reason;
      return std::nullopt;
    };
    if (lineNumber == 1 && !recognises(line)) return fail("not a recording");
    if (line.empty() || line[0] == '#') continue;
    size_t space = line.find(' ');
    std::string_view what = line.substr(0, space);
    std::string_view rest = space == std::string_view::npos ? "" : line.substr(space + 1);
    if (what == "set") {
      size_t gap = rest.find(' ');
      if (gap == 0 || gap == std::string_view::npos) return fail("expected: set NAME VALUE");
      recording.settings[std::string(rest.substr(0, gap))] = std::string(rest.substr(gap + 1));
    } else if (what == "store") {
      recording.store = std::string(rest);
    } else if (what == "frame") {
      std::optional<float> seconds = finiteFloat(rest);
      if (!seconds || *seconds < 0.0f) return fail("expected: frame SECONDS, got " + quoted(rest));
      recording.frames.push_back({*seconds, std::nullopt, {}});
    } else if (what == "screen" || what == "event") {
      if (recording.frames.empty()) return fail(quoted(what) + " before the first frame");
      RecordedFrame& frame = recording.frames.back();
      std::vector<std::string_view> args = words(rest);
      if (what == "screen") {
        std::optional<double> w = args.size() == 2 ? number(args[0]) : std::nullopt;
        std::optional<double> h = args.size() == 2 ? number(args[1]) : std::nullopt;
        if (!w || !h || *w < 1 || *h < 1 || *w > 16384 || *h > 16384) {
          return fail("expected: screen WIDTH HEIGHT (1 to 16384 pixels)");
        }
        frame.screen = std::pair{static_cast<int>(*w), static_cast<int>(*h)};
        continue;
      }
      if (args.size() != 6) return fail("expected: event TYPE X Y FINGER AMOUNT KEY");
      InputEvent event;
      bool known = false;
      for (const auto& [type, typeName] : kTypes) {
        if (typeName == args[0]) {
          event.type = type;
          known = true;
        }
      }
      if (!known) return fail("unknown event " + quoted(args[0]));
      std::optional<float> x = finiteFloat(args[1]);
      std::optional<float> y = finiteFloat(args[2]);
      std::optional<double> finger = number(args[3]);
      std::optional<float> amount = finiteFloat(args[4]);
      std::optional<Key> key = parseKey(args[5]);
      if (!x || !y || !amount || !finger || std::abs(*finger) > 9.0e15 ||
          *finger != std::floor(*finger)) {
        return fail("a value of the event is not a number in range");
      }
      if (!key) return fail("unknown key " + quoted(args[5]));
      event.position = {*x, *y};
      event.finger = static_cast<int64_t>(*finger);
      event.amount = *amount;
      event.key = *key;
      frame.events.push_back(event);
    } else {
      return fail("unknown line " + quoted(what));
    }
  }
  if (lineNumber == 0) {
    error = std::string(name) + ": empty";
    return std::nullopt;
  }
  return recording;
}

InputRecorder::~InputRecorder() { close(); }

std::optional<std::string> InputRecorder::open(const std::string& path) {
  file_ = std::fopen(path.c_str(), "wb");
  if (!file_) return std::string(std::strerror(errno));
  path_ = path;
  put(std::string(InputRecording::kHeader));
  put("# Replay: vantorra --script THIS_FILE [--headless] [--report FILE --no-frame-ms]");
  return std::nullopt;
}

void InputRecorder::put(const std::string& line) {
  if (!file_) return;
  if (std::fwrite(line.data(), 1, line.size(), file_) != line.size() ||
      std::fputc('\n', file_) == EOF) {
    failed_ = true;
  }
}

void InputRecorder::setting(std::string_view name, std::string_view value) {
  std::string clean;
  for (char c : value) clean += c == '\n' || c == '\r' ? ' ' : c;
  put("set " + std::string(name) + " " + clean);
}

void InputRecorder::store(std::string_view json) { put("store " + std::string(json)); }

void InputRecorder::frame(float seconds, std::optional<std::pair<int, int>> screen,
                          const std::vector<InputEvent>& events) {
  if (!file_) return;
  put("frame " + exactFloat(seconds));
  if (screen) put("screen " + std::to_string(screen->first) + " " + std::to_string(screen->second));
  for (const InputEvent& event : events) {
    std::string_view typeName = "pointermove";
    for (const auto& [type, name] : kTypes) {
      if (type == event.type) typeName = name;
    }
    put("event " + std::string(typeName) + " " + exactFloat(event.position.x) + " " +
        exactFloat(event.position.y) + " " + std::to_string(event.finger) + " " +
        exactFloat(event.amount) + " " + keyName(event.key));
  }
  if (++frames_ % 60 == 0 && std::fflush(file_) != 0) failed_ = true;
}

std::optional<std::string> InputRecorder::close() {
  if (!file_) return std::nullopt;
  bool bad = failed_ || std::fflush(file_) != 0;
  int error = errno;
  if (std::fclose(file_) != 0) bad = true;
  file_ = nullptr;
  if (bad) return "cannot write the recording " + quotedPath(path_) + ": " + std::strerror(error);
  return std::nullopt;
}

}  // namespace vt
