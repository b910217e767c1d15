#include "core/Language.h"

#include <cstdlib>
#include <set>
#include <system_error>

#include "core/AssetFolder.h"
#include "core/TranslationFile.h"
#include "platform/core/DeviceLanguage.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/PersistentStore.h"
#include "platform/core/QuotedText.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kTag = "language";
constexpr std::string_view kStoreKey = "language";

// The 151 keys of the translation table, in table order.
constexpr std::array<std::string_view, 151> kKeys{
    "menu0",
    "menu1",
    "menu2",
    "menu3",
    "levelname0",
    "step0",
    "step1",
    "step2",
    "step3",
    "step4",
    "step5",
    "step6",
    "step7",
    "step8",
    "step9",
    "step10",
    "step11",
    "step12",
    "step13",
    "step14",
    "step15",
    "step16",
    "step17",
    "step18",
    "step19",
    "step20",
    "step21",
    "setting_resume",
    "setting_back",
    "stage",
    "stage1",
    "stage2",
    "stage3",
    "stage2notice",
    "stage3notice",
    "stage4",
    "stage4notice",
    "stage5",
    "stage5notice",
    "stage6",
    "stage6notice",
    "stage7",
    "stage7notice",
    "stage8",
    "stage8notice",
    "stage9",
    "stage9notice",
    "stage10",
    "stage10notice",
    "select type",
    "bacteria",
    "virus",
    "cancer",
    "easy",
    "medium",
    "hard",
    "Antibiotic",
    "Antivirotic",
    "Anticarcinogen",
    "Febrifuge",
    "Epinephrine",
    "Betaloc",
    "CT",
    "cell",
    "dyslexia",
    "can't write",
    "can't talk",
    "can't understand words",
    "phantom limb",
    "numbness",
    "stagger",
    "Hearing abate",
    "distort vision",
    "deafness",
    "blindness",
    "mental decline",
    "disturbance of consciousness",
    "coma",
    "anaesthesia",
    "ageusia",
    "tactile anesthesia",
    "gatism",
    "Coungh",
    "Expectoration",
    "Chest tightness",
    "Chest pain",
    "Hemoptysis",
    "Decreased heart rate",
    "dyspnea",
    "Shortness of breath",
    "premature beat",
    "Tachycardia",
    "edema",
    "abdominal distention",
    "Acid reflux",
    "vomit",
    "Hematemesis",
    "Anorexia",
    "nausea",
    "Diarrhea",
    "jaundice",
    "Drowsiness",
    "Extreme fatigue",
    "Bloody stool",
    "Loss of appetite",
    "Nausea",
    "Albuminuria",
    "Hematuresis",
    "Dropsy",
    "High Blood Pressure",
    "Pneumonia",
    "Oliguria",
    "Chest distress",
    "Borborygmus",
    "Bellyache",
    "Mucous stool",
    "Ileus",
    "Anemia",
    "use",
    "volume",
    "language",
    "rewardsmoney",
    "rewardsprotein",
    // The organs' names on the battle map.
    "organ_brain",
    "organ_lungs",
    "organ_heart",
    "organ_liver",
    "organ_stomach",
    "organ_kidneys",
    "organ_intestine",
    // The ends of a battle.
    "victory",
    "defeat",
    // The battle summary and the stage list's best times.
    "summary",
    "summary_victory",
    "summary_defeat",
    "summary_running",
    "summary_killed",
    "summary_raised",
    "summary_lost",
    "summary_medicines",
    "summary_money",
    "summary_protein",
    "summary_forces",
    "summary_immune",
    "summary_health",
    "summary_best",
    // The defeat panel's failed organ, and the first battle's hint on zooming.
    "defeat_organ",
    "pinchhint",
    // What the stage notice advises doing first, by the stage's kind of pathogen.
    "advice_bacteria",
    "advice_virus",
    "advice_cancer",
};

struct State {
  bool loadTried = false;
  // Languages read (or tried) one by one, on first need, when no whole load was made.
  std::set<std::string, std::less<>> triedLanguages;
  bool folderMissing = false;
  // Where the language folder was found when the texts were first read from it.
  AssetFolder::Origin origin = AssetFolder::Origin::None;
  vt::PersistentStore* boundStore = nullptr;
  // Keys (and "language:" + code entries) already reported as missing.
  std::set<std::string, std::less<>> reported;
};

State& state() {
  static State s;
  return s;
}

// The store the choice is kept in. The engine owns the run's store; without an engine (tools,
// tests that bind none) an in-memory store stands in so that nothing crashes.
vt::PersistentStore& store() {
  State& s = state();
  if (s.boundStore) return *s.boundStore;
  if (vt::Engine::exists()) return vt::Engine::current().store();
  static vt::PersistentStore memoryStore;
  return memoryStore;
}

// Reports a problem once per `id`.
void reportOnce(std::string id, std::string_view message) {
  if (state().reported.insert(std::move(id)).second) vt::logError(kTag, message);
}

// Checks a language's key set against the table; returns a description of the differences.
std::string keySetProblems(const Language::Texts& texts) {
  std::set<std::string_view> expected(kKeys.begin(), kKeys.end());
  int missing = 0;
  std::string firstMissing;
  for (std::string_view key : kKeys) {
    if (!texts.contains(key)) {
      if (missing++ == 0) firstMissing = vt::quoted(key);
    }
  }
  int unknown = 0;
  std::string firstUnknown;
  for (const auto& [key, text] : texts) {
    if (!expected.contains(key)) {
      if (unknown++ == 0) firstUnknown = vt::quoted(key);
    }
  }
  std::string out;
  if (missing > 0) out += std::to_string(missing) + " key(s) missing (first " + firstMissing + ")";
  if (unknown > 0) {
    if (!out.empty()) out += ", ";
    out += std::to_string(unknown) + " unknown key(s) (first " + firstUnknown + ")";
  }
  return out;
}

// Reads one language file into the table; returns false when it cannot be used (reported).
bool readInto(const fs::path& directory, std::string_view code) {
  fs::path file = directory / (std::string(code) + ".json");
  Language::Texts texts;
  std::string error = TranslationFile::read(file, texts);
  if (!error.empty()) {
    vt::logError(kTag, "translation file unusable: " + error + "; language " + vt::quoted(code) +
                           " will show English texts");
    return false;
  }
  bool complete = true;
  if (std::string problems = keySetProblems(texts); !problems.empty()) {
    vt::logError(kTag, "translation file " + vt::quotedPath(file.string()) + ": " + problems);
    complete = false;
  }
  Language::lgdiction.emplace(std::string(code), std::move(texts));
  return complete;
}

// The language folder of this run, its origin noted; empty (after one error line naming the
// places looked at) when there is none.
fs::path readingDirectory() {
  AssetFolder folder = AssetFolder::locate();
  state().origin = folder.origin;
  if (folder.origin != AssetFolder::Origin::None) return folder.path / "lang";
  if (std::getenv("VANTORRA_ASSETS") && *std::getenv("VANTORRA_ASSETS")) {
    vt::logError(kTag, "VANTORRA_ASSETS names " + folder.searchedText() +
                           ", which holds no lang folder; texts will show their keys");
  } else {
    vt::logError(kTag, "no translation folder: looked for lang in " + folder.searchedText() +
                           "; texts will show their keys (set VANTORRA_ASSETS to the folder "
                           "that holds lang)");
  }
  return {};
}

// The texts of `code`, read from the language folder the first time they are needed (a run
// shows one language, and English behind it). Null when the language cannot be had.
const Language::Texts* textsOf(std::string_view code) {
  if (auto it = Language::lgdiction.find(code); it != Language::lgdiction.end()) {
    return &it->second;
  }
  State& s = state();
  // After a whole load the table is what it is; each language is tried once.
  if (s.loadTried || s.folderMissing || !s.triedLanguages.insert(std::string(code)).second) {
    return nullptr;
  }
  bool listed = false;
  for (const LanguageOption& option : kLanguageOptions) listed |= option.code == code;
  if (!listed) return nullptr;
  fs::path directory = readingDirectory();
  if (directory.empty()) {
    s.folderMissing = true;
    return nullptr;
  }
  readInto(directory, code);
  auto it = Language::lgdiction.find(code);
  return it == Language::lgdiction.end() ? nullptr : &it->second;
}

}  // namespace

std::string Language::getSystemLanguage() {
  std::string stored = store().getString(kStoreKey, "");
  if (!stored.empty()) {
    currentlg = stored;
    return currentlg;
  }
  currentlg = languageCodeForLocale(vt::deviceLanguage());
  return currentlg;
}

void Language::setLanguage(const std::string& lg) {
  currentlg = lg;
  store().setString(kStoreKey, lg);
}

std::string Language::getTextTranslate(std::string_view content) {
  if (currentlg.empty()) getSystemLanguage();

  const Texts* english = textsOf("EN");
  if (const Texts* language = textsOf(currentlg)) {
    if (auto text = language->find(content); text != language->end()) return text->second;
    reportOnce(std::string(content), "no text for key " + vt::quoted(content) + " in language " +
                                         vt::quoted(currentlg) + "; showing the fallback");
  } else if (!lgdiction.empty()) {
    // The table is there but not this language (an unknown stored code, or its file failed).
    reportOnce("language:" + currentlg,
               "no texts for language " + vt::quoted(currentlg) + "; showing English texts");
  }
  // An empty table has been reported already (a missing folder or unusable files).

  if (english) {
    if (auto text = english->find(content); text != english->end()) return text->second;
  }
  return std::string(content);
}

std::string_view Language::codeShown(std::string_view code) {
  for (const LanguageOption& option : kLanguageOptions) {
    if (option.code == code) return option.code;
  }
  return "EN";
}

std::string_view Language::shownName(std::string_view code) {
  for (const LanguageOption& option : kLanguageOptions) {
    if (option.code == code) return option.shownName;
  }
  return "";
}

const std::array<std::string_view, 151>& Language::keys() { return kKeys; }

void Language::useStore(vt::PersistentStore* store) { state().boundStore = store; }

fs::path Language::languageDirectory() {
  AssetFolder folder = AssetFolder::locate();
  return folder.origin == AssetFolder::Origin::None ? fs::path() : folder.path / "lang";
}

bool Language::load(const fs::path& directory) {
  state().loadTried = true;
  lgdiction.clear();
  std::error_code ec;
  if (!fs::is_directory(directory, ec)) {
    vt::logError(kTag, "translation folder " + vt::quotedPath(directory.string()) +
                           " not found; texts will show their keys");
    return false;
  }
  bool complete = true;
  for (const LanguageOption& option : kLanguageOptions) {
    complete &= readInto(directory, option.code);
  }
  return complete;
}

void Language::ensureLoaded() {
  if (state().loadTried) return;
  fs::path directory = readingDirectory();
  if (directory.empty()) {
    state().loadTried = true;
    lgdiction.clear();
    return;
  }
  load(directory);
}

Language::TranslationStatus Language::status() {
  if (currentlg.empty()) getSystemLanguage();
  bool loaded = textsOf(codeShown(currentlg)) != nullptr && textsOf("EN") != nullptr;
  return {std::string(AssetFolder::originName(state().origin)), loaded};
}

void Language::reset() {
  lgdiction.clear();
  currentlg.clear();
  State& s = state();
  s.loadTried = false;
  s.triedLanguages.clear();
  s.folderMissing = false;
  s.origin = AssetFolder::Origin::None;
  s.boundStore = nullptr;
  s.reported.clear();
}
