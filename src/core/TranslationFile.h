#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

/// One language's translation file: a JSON object of key to text. Values that are not text
/// are skipped, and so is a text or number the JSON reader cannot read (broken UTF-8, a number
/// beyond a double): one bad value loses only its own key.
class TranslationFile {
 public:
  using Texts = std::map<std::string, std::string, std::less<>>;
  /// Largest translation file read, in bytes.
  static constexpr std::uintmax_t kMaxFileBytes = 1u << 20;

  /// Reads the regular file at `file` into `texts`; returns why it cannot be used ("'...'
  /// is a directory", "... is not valid JSON"), or "" when read.
  static std::string read(const std::filesystem::path& file, Texts& texts);
  /// Reads `content` into `texts`; the reason on failure, naming the file as `name`.
  static std::string parse(std::string_view content, std::string_view name, Texts& texts);
};
