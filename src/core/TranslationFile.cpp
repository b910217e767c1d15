#include "core/TranslationFile.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "platform/core/FileRead.h"
#include "platform/core/JsonSalvage.h"
#include "platform/core/QuotedText.h"

std::string TranslationFile::read(const std::filesystem::path& file, Texts& texts) {
  std::string content;
  if (std::optional<std::string> problem = vt::readRegularFile(file, kMaxFileBytes, content)) {
    return vt::quotedPath(file.string()) + " " + *problem;
  }
  return parse(content, file.string(), texts);
}

std::string TranslationFile::parse(std::string_view content, std::string_view name, Texts& texts) {
  // A text or number that cannot be read loses only its own key.
  std::string text(content);
  vt::salvageJson(text);
  nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
  if (parsed.is_discarded()) return vt::quotedPath(name) + " is not valid JSON";
  if (!parsed.is_object()) return vt::quotedPath(name) + " is not a JSON object of key to text";
  for (auto it = parsed.begin(); it != parsed.end(); ++it) {
    if (it.value().is_string() && !it.key().starts_with(vt::kUnreadableKeyPrefix)) {
      texts[it.key()] = it.value().get<std::string>();
    }
  }
  return "";
}
