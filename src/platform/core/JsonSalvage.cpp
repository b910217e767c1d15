#include "platform/core/JsonSalvage.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <nlohmann/json.hpp>

namespace vt {
namespace {
// Whether the string token (quotes included) holds only printable ASCII and no escape, which
// the reader always takes.
bool plainString(std::string_view token) {
  for (size_t i = 1; i + 1 < token.size(); ++i) {
    auto c = static_cast<unsigned char>(token[i]);
    if (c < 0x20 || c >= 0x7F || c == '\\') return false;
  }
  return true;
}

bool readableString(std::string_view token) {
  return plainString(token) || !nlohmann::json::parse(token, nullptr, false).is_discarded();
}

// Whether the token that ends before `at` is an object key (a ':' follows).
bool followedByColon(const std::string& text, size_t at) {
  while (at < text.size() && std::strchr(" \t\r\n", text[at]) && text[at] != '\0') ++at;
  return at < text.size() && text[at] == ':';
}
}  // namespace

JsonSalvage salvageJson(std::string& text) {
  JsonSalvage salvage;
  std::string out;
  size_t copied = 0;
  auto replace = [&](size_t from, size_t to, const std::string& with) {
    out.append(text, copied, from - copied).append(with);
    copied = to;
  };
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '"') {
      size_t end = i + 1;
      while (end < text.size() && text[end] != '"') end += text[end] == '\\' ? 2 : 1;
      // An unterminated string is a fault of the whole text, left for the reader to refuse.
      if (end >= text.size()) break;
      ++end;
      if (!readableString(std::string_view(text).substr(i, end - i))) {
        bool key = followedByColon(text, end);
        ++salvage.strings;
        replace(i, end,
                key ? nlohmann::json(std::string(kUnreadableKeyPrefix) +
                                     std::to_string(salvage.strings))
                          .dump()
                    : std::string("null"));
      }
      i = end - 1;
      continue;
    }
    if (c != '-' && (c < '0' || c > '9')) continue;
    size_t end = i;
    while (end < text.size() && std::strchr("+-.0123456789eE", text[end]) && text[end] != '\0') {
      ++end;
    }
    std::string token = text.substr(i, end - i);
    char* parsedEnd = nullptr;
    double value = std::strtod(token.c_str(), &parsedEnd);
    if (parsedEnd == token.c_str() + token.size() && std::isinf(value)) {
      replace(i, end, "null");
      ++salvage.numbers;
    }
    i = end - 1;
  }
  if (copied > 0) text = out.append(text, copied, std::string::npos);
  return salvage;
}

}  // namespace vt
