#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "core/LanguageCodes.h"
#include "core/TranslationFile.h"

namespace vt {
class PersistentStore;
}

/// The translation table and the current language. A static facility.
///
/// The table is read from the JSON files `<code>.json` of the language folder
/// (`languageDirectory()`), each language on first use (the one shown and English behind it),
/// or all at once by `load`; each file is one object key → text holding the 151 keys in table
/// order (`Language::keys`). Missing or malformed files never crash: they are reported by
/// one error line each and lookups fall back to English, then to the key itself.
///
/// The player's choice is kept in the persistent store under "language". The store is the one
/// bound with `useStore`, else the running engine's (`vt::Engine::current().store()`), else a
/// private in-memory store (no engine: tools and tests).
class Language {
 public:
  using Texts = TranslationFile::Texts;

  /// Language code → (key → text). Filled per language on first use, or whole by `load`.
  static inline std::map<std::string, Texts, std::less<>> lgdiction;
  /// The current language code; "" until the first lookup.
  static inline std::string currentlg;

  /// The stored choice when there is one (it becomes `currentlg`); else the device language
  /// mapped by the language table ("EN" for a language not listed), which becomes
  /// `currentlg` but is not stored.
  static std::string getSystemLanguage();
  /// `currentlg` := `lg`, stored under "language".
  static void setLanguage(const std::string& lg);
  /// The text of `content` in the current language (choosing it first when `currentlg` is "").
  /// A key missing there gives its English text, else the key itself, with one error line per
  /// key.
  static std::string getTextTranslate(std::string_view content);

  /// The 13 languages in list order, with their shown names (for the settings screen).
  static const std::array<LanguageOption, 13>& languages() { return kLanguageOptions; }
  /// The language whose texts show for `code`: `code` when it is one of the 13, else "EN",
  /// whose texts stand in.
  static std::string_view codeShown(std::string_view code);
  /// The shown name of `code` ("Deutsch" for "DU"); "" for an unknown code.
  static std::string_view shownName(std::string_view code);
  /// The 151 keys in table order.
  static const std::array<std::string_view, 151>& keys();

  /// Binds the persistent store to use (null: back to the engine's store, or in-memory).
  static void useStore(vt::PersistentStore* store);
  /// The language folder: `lang` in the data folder (`AssetFolder::locate`, which says in
  /// what order it is looked for); empty when there is none.
  static std::filesystem::path languageDirectory();
  /// Reads the table from `directory` now, replacing the current one. Returns false (after
  /// logging) when any language file is missing or malformed; the others are kept.
  static bool load(const std::filesystem::path& directory);
  /// Reads the table from `languageDirectory()` unless it has been read (or tried) already.
  static void ensureLoaded();
  /// Where the texts come from and whether they could be had.
  struct TranslationStatus {
    /// The data folder's origin (`AssetFolder::originName`): "VANTORRA_ASSETS",
    /// "beside-executable", "share", "build", or "none" when no folder was found.
    std::string from;
    /// Whether the texts of the language shown and English's, which stand behind them, loaded.
    bool loaded = false;
  };
  /// The status for this run, reading the language shown and English first if that has not
  /// been tried.
  static TranslationStatus status();
  /// Forgets the table, the current language, the reported keys and the bound store, as at
  /// the start of a run (tests).
  static void reset();
};
