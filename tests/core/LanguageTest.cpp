// Language facility: choice of language, persistence, lookups and fallbacks.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/Language.h"
#include "platform/core/DeviceLanguage.h"
#include "platform/core/Engine.h"
#include "platform/core/PersistentStore.h"

namespace fs = std::filesystem;

namespace {

// mkdtemp creates the directory and overwrites the six X characters in the buffer it is given, so
// the pattern must be writable and holds the real name afterwards. The caller removes the
// directory.
fs::path makeTempDir(const std::string& label) {
  std::string pattern = (fs::temp_directory_path() / ("vantorra-" + label + "-XXXXXX")).string();
  char* made = mkdtemp(pattern.data());
  EXPECT_NE(made, nullptr);
  return fs::path(pattern);
}

// The stream closes when the function returns, so the text is in the file before the caller loads
// it.
void writeFile(const fs::path& file, const std::string& text) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << text;
}

// Counts matches that do not overlap. The needle must not be empty, because the search moves on by
// its length and would otherwise stay in place forever. Counting "\n" gives the number of log
// lines.
int countOccurrences(const std::string& text, const std::string& needle) {
  int n = 0;
  for (size_t pos = text.find(needle); pos != std::string::npos;
       pos = text.find(needle, pos + needle.size())) {
    ++n;
  }
  return n;
}

// Gives each test a cleared language facility bound to a store in its own temporary directory. The
// facility is static, so anything left behind would carry over into the next test.
class LanguageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The reset comes before the store is bound, since the tests rely on a reset facility having
    // no store of its own.
    Language::reset();
    dir_ = makeTempDir("lang-store");
    // An empty result from open means success; a value means the store could not be opened.
    ASSERT_FALSE(store_.open(dir_).has_value());
    Language::useStore(&store_);
    vt::setDeviceLanguageOverride("");
  }
  void TearDown() override {
    vt::setDeviceLanguageOverride("");
    // The facility is reset while store_ still exists, so it does not keep a pointer to a
    // destroyed member. The directory goes last.
    Language::reset();
    std::error_code ec;
    // With an error code the removal does not throw, so a failed cleanup cannot fail the test.
    fs::remove_all(dir_, ec);
  }

  fs::path dir_;
  vt::PersistentStore store_;
};

}  // namespace

// --- Device language mapping ------------------------------------------------------------------

struct LocaleCase {
  // Device language tag as the platform might report it; it may be empty.
  const char* tag;
  // Expected code from the game's own list, which is not the ISO code: French is FY and German is
  // DU.
  const char* code;
};

// Needs no fixture state, because the mapping is called directly with the tag and touches no
// store.
class LocaleMappingTest : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(LocaleMappingTest, MapsTheDeviceLanguageByTheLanguageTable) {
  EXPECT_EQ(languageCodeForLocale(GetParam().tag), GetParam().code) << GetParam().tag;
}

INSTANTIATE_TEST_SUITE_P(
    LanguageTable, LocaleMappingTest,
    ::testing::Values(
        // Chinese, simplified and traditional, all give CN.
        LocaleCase{"zh", "CN"}, LocaleCase{"zh_CN", "CN"}, LocaleCase{"zh_Hans", "CN"},
        LocaleCase{"zh_Hans_CN", "CN"}, LocaleCase{"zh_SG", "CN"}, LocaleCase{"zh_TW", "CN"},
        LocaleCase{"zh_HK", "CN"}, LocaleCase{"zh_MO", "CN"}, LocaleCase{"zh_Hant", "CN"},
        LocaleCase{"zh_Hant_TW", "CN"}, LocaleCase{"zh-Hant-HK", "CN"},
        // English, and the listed languages with any region.
        LocaleCase{"en", "EN"}, LocaleCase{"en_US", "EN"}, LocaleCase{"en_GB", "EN"},
        LocaleCase{"fr_FR", "FY"}, LocaleCase{"fr_CA", "FY"}, LocaleCase{"it_IT", "YY"},
        LocaleCase{"de_DE", "DU"}, LocaleCase{"de_AT", "DU"}, LocaleCase{"de_CH", "DU"},
        LocaleCase{"es_ES", "XB"}, LocaleCase{"es_MX", "XB"}, LocaleCase{"cs_CZ", "JK"},
        LocaleCase{"ja_JP", "RY"}, LocaleCase{"ko_KR", "HY"}, LocaleCase{"pl_PL", "PY"},
        LocaleCase{"pt_BR", "BX"}, LocaleCase{"pt_PT", "BX"}, LocaleCase{"ru_RU", "EY"},
        LocaleCase{"tr_TR", "TY"},
        // Case, separators and encoding suffixes do not matter.
        LocaleCase{"DE-de", "DU"}, LocaleCase{"fr_FR.UTF-8", "FY"}, LocaleCase{"de_DE@euro", "DU"},
        LocaleCase{"deu", "DU"}, LocaleCase{"zho", "CN"},
        // Any language not listed is English.
        LocaleCase{"sv_SE", "EN"}, LocaleCase{"sv", "EN"}, LocaleCase{"nb_NO", "EN"},
        LocaleCase{"nl_NL", "EN"}, LocaleCase{"uk_UA", "EN"}, LocaleCase{"ar_SA", "EN"},
        LocaleCase{"hu_HU", "EN"}, LocaleCase{"sk_SK", "EN"}, LocaleCase{"C", "EN"},
        LocaleCase{"", "EN"}),
    [](const ::testing::TestParamInfo<LocaleCase>& info) {
      // Test names may hold just letters, digits and underscores, so other characters become
      // underscores. The index keeps names unique when tags differ only in separators:
      // "zh-Hant-HK" at index 10 becomes "zh_Hant_HK_10".
      std::string name;
      for (const char* c = info.param.tag; *c; ++c) {
        // The cast matters because isalnum is undefined for negative char values.
        name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
      }
      return (name.empty() ? std::string("empty") : name) + "_" + std::to_string(info.index);
    });

TEST(LanguageList, HasTheThirteenCodesInListOrderWithTheirShownNames) {
  const auto& list = Language::languages();
  const std::pair<const char*, const char*> expected[] = {
      {"CN", "中文"},    {"EN", "English"}, {"FY", "Français"},  {"YY", "Italiano"},
      {"DU", "Deutsch"}, {"XB", "Español"}, {"JK", "Čeština"},   {"RY", "日本語"},
      {"HY", "한국어"},  {"PY", "Polski"},  {"BX", "Português"}, {"EY", "русский язык"},
      {"TY", "Türkçe"}};
  // The size is asserted first, since the loop uses the same index on both lists and a longer list
  // would run past the expected rows.
  ASSERT_EQ(list.size(), 13u);
  for (size_t i = 0; i < list.size(); ++i) {
    EXPECT_EQ(list[i].code, expected[i].first) << i;
    EXPECT_EQ(list[i].shownName, expected[i].second) << i;
    EXPECT_TRUE(isLanguageCode(list[i].code));
  }
  EXPECT_EQ(Language::shownName("DU"), "Deutsch");
  // An unknown code gives an empty name rather than an error, and codes are case sensitive, so
  // "en" is not one.
  EXPECT_EQ(Language::shownName("XX"), "");
  EXPECT_FALSE(isLanguageCode("en"));
}

// --- Choosing the language --------------------------------------------------------------------

TEST_F(LanguageTest, CurrentLanguageIsEmptyUntilTheFirstLookup) {
  // The language is resolved by the first lookup, not by binding the store. That is why the device
  // override can still be set after SetUp and take effect.
  EXPECT_EQ(Language::currentlg, "");
  vt::setDeviceLanguageOverride("fr_FR");
  EXPECT_EQ(Language::getTextTranslate("menu3"), "Quitter");
  EXPECT_EQ(Language::currentlg, "FY");
}

TEST_F(LanguageTest, OnlyTheLanguageShownAndEnglishAreRead) {
  vt::setDeviceLanguageOverride("fr_FR");
  EXPECT_EQ(Language::getTextTranslate("menu3"), "Quitter");
  // Files are loaded on demand: the French lookup brings in FY plus EN, which is needed as the
  // fallback. Switching to German and looking up one text adds a third entry and keeps the first
  // two.
  EXPECT_EQ(Language::lgdiction.size(), 2u);
  EXPECT_TRUE(Language::lgdiction.contains("FY"));
  EXPECT_TRUE(Language::lgdiction.contains("EN"));
  Language::setLanguage("DU");
  std::string german = Language::getTextTranslate("menu3");
  EXPECT_EQ(Language::lgdiction.size(), 3u);
  EXPECT_EQ(german, Language::lgdiction.at("DU").at("menu3"));
}

TEST_F(LanguageTest, SwedishDeviceShowsEnglishAndStoresNothing) {
  vt::setDeviceLanguageOverride("sv_SE");
  EXPECT_EQ(Language::getSystemLanguage(), "EN");
  EXPECT_EQ(Language::currentlg, "EN");
  // A language taken from the device must not be written to the store. If it were, it would count
  // as the player's choice and a later change of device language would be ignored.
  EXPECT_FALSE(store_.hasKey("language"));
  EXPECT_EQ(Language::getTextTranslate("menu0"), "Campaign");
  EXPECT_FALSE(store_.hasKey("language"));
}

TEST_F(LanguageTest, TraditionalChineseDeviceShowsChinese) {
  vt::setDeviceLanguageOverride("zh_Hant_TW");
  EXPECT_EQ(Language::getTextTranslate("menu0"), "战役");
  // Traditional Chinese has no table of its own, so a Taiwan device gets the simplified texts
  // under CN, again without storing anything.
  EXPECT_EQ(Language::currentlg, "CN");
  EXPECT_FALSE(store_.hasKey("language"));
}

TEST_F(LanguageTest, DeviceLanguageDecidesAtEveryStartUntilAChoiceIsStored) {
  vt::setDeviceLanguageOverride("ja_JP");
  EXPECT_EQ(Language::getSystemLanguage(), "RY");
  // Clearing the current language stands for a restart with the same store. Had the first run
  // stored RY, the second would return RY and not HY.
  Language::currentlg.clear();  // a new run
  vt::setDeviceLanguageOverride("ko_KR");
  EXPECT_EQ(Language::getSystemLanguage(), "HY");
}

TEST_F(LanguageTest, ChoosingDeutschStoresDUAndSurvivesARestartWhateverTheDevice) {
  vt::setDeviceLanguageOverride("en_US");
  Language::setLanguage("DU");
  EXPECT_EQ(Language::currentlg, "DU");
  // The choice is in the store as soon as setLanguage returns; no separate save call is made here.
  EXPECT_EQ(store_.getString("language"), "DU");
  EXPECT_EQ(Language::getTextTranslate("menu2"), "Einstellungen");

  // Restart: a fresh facility and a store read back from disk; the device says French.
  Language::reset();
  // A second store object opened on the same directory shows that the choice reached the disk and
  // does not just live in store_.
  vt::PersistentStore reopened;
  ASSERT_FALSE(reopened.open(dir_).has_value());
  Language::useStore(&reopened);
  vt::setDeviceLanguageOverride("fr_FR");
  EXPECT_EQ(Language::currentlg, "");
  // The device now says French, yet the first lookup after the reset finds DU in the store and
  // shows German. The order of precedence is stored choice, then device language.
  EXPECT_EQ(Language::getTextTranslate("menu0"), "Kampagne");
  EXPECT_EQ(Language::currentlg, "DU");
  EXPECT_EQ(Language::getSystemLanguage(), "DU");
}

TEST_F(LanguageTest, StoredChoiceWinsOverTheDevice) {
  // The code is written straight to the store, without setLanguage, so it must be picked up on
  // first use. The device alone would have given CN.
  store_.setString("language", "RY");
  vt::setDeviceLanguageOverride("zh_CN");
  EXPECT_EQ(Language::getSystemLanguage(), "RY");
  EXPECT_EQ(Language::getTextTranslate("menu3"), "終了");
}

TEST_F(LanguageTest, SetLanguageSwitchesLookupsAtOnce) {
  // Lookups read the current language each time, so a switch needs no reload call from the caller,
  // and the store ends up with the last choice.
  Language::setLanguage("EN");
  EXPECT_EQ(Language::getTextTranslate("volume"), "volume");
  Language::setLanguage("CN");
  EXPECT_EQ(Language::getTextTranslate("volume"), "音量");
  Language::setLanguage("EY");
  EXPECT_EQ(Language::getTextTranslate("volume"), "Громкость");
  EXPECT_EQ(store_.getString("language"), "EY");
}

TEST_F(LanguageTest, WorksWithoutABoundStoreOrEngine) {
  // A null store is allowed. Without an engine either, the language comes from the device at
  // first, and a later choice still applies to lookups although nothing here can keep it.
  Language::useStore(nullptr);
  vt::setDeviceLanguageOverride("pl_PL");
  EXPECT_EQ(Language::getTextTranslate("menu3"), "Wyjdź");
  Language::setLanguage("TY");
  EXPECT_EQ(Language::getTextTranslate("menu3"), "Çıkış");
}

// --- Lookups ----------------------------------------------------------------------------------

TEST_F(LanguageTest, KeysAreCaseSensitive) {
  Language::setLanguage("EN");
  // These two keys differ only in the first letter and have separate entries, so a lookup must not
  // fold case.
  EXPECT_EQ(Language::getTextTranslate("nausea"), "nausea");
  EXPECT_EQ(Language::getTextTranslate("Nausea"), "Nausea");
}

TEST_F(LanguageTest, EnglishAndChineseTextsAsWritten) {
  // Texts are pinned exactly as they stand in the language files, with their capitals and closing
  // full stops. A key need not resemble its text: "coma" shows "stupor". Editing one of these
  // texts in EN.json or CN.json means editing this table too.
  const std::tuple<const char*, const char*, const char*> rows[] = {
      {"menu0", "Campaign", "战役"},
      {"menu1", "Skirmish", "遭遇战"},
      {"menu2", "Setting", "设置"},
      {"menu3", "Quit", "退出"},
      {"setting_resume", "resume", "继续"},
      {"setting_back", "back", "返回"},
      {"stage", "Stage", "关卡"},
      {"stage1", "Tutorial", "教程"},
      {"stage2", "Kill Streptococcus", "干掉链球菌"},
      {"stage3", "Dangerous Helicobacter pylori", "危险的幽门螺旋杆菌"},
      {"stage4", "Stop Staphylococcus.", "阻止葡萄球菌"},
      {"stage5", "Deadly Yersinia pestis", "致命的鼠疫杆菌"},
      {"stage6", "Save your liver.", "拯救你的肝脏"},
      {"stage7", "Terrible hydrophobia", "可怕的狂犬病"},
      {"stage8", "Annoying flu", "令人烦恼的流感"},
      {"stage9", "Coxsackie virus.", "柯萨奇病毒"},
      {"stage10", "The most horrible cancer", "最恐怖的癌症"},
      {"select type", "select type", "选择类型"},
      {"easy", "easy", "简单"},
      {"medium", "medium", "中等"},
      {"hard", "hard", "困难"},
      {"Antibiotic", "Anti biotic", "抗菌药"},
      {"Antivirotic", "Anti virotic", "抗病毒药"},
      {"Anticarcinogen", "Anti carcinogen", "抗癌药物"},
      {"CT", "Computed Tomography", "CT检查"},
      {"coma", "stupor", "昏迷"},
      {"ageusia", "gustatory deficit", "味觉缺失"},
      {"gatism", "incontinence", "盖世主义"},
      {"Drowsiness", "feel sleepy", "睡意"},
      {"Borborygmus", "bowel sound", "肠鸣音"},
      {"volume", "volume", "音量"},
      {"language", "language", "语言"},
      {"rewardsmoney", "Watch the video and get 200 gold coins?", "观看视频获得200金币?"},
      {"rewardsprotein", "Watch the video to get 20 proteins?", "观看视频获得20蛋白质?"},
  };
  for (const auto& [key, en, cn] : rows) {
    // Switching languages twice per row also shows that a lookup does not return the previous
    // language's text for the same key.
    Language::setLanguage("EN");
    EXPECT_EQ(Language::getTextTranslate(key), en) << key;
    Language::setLanguage("CN");
    EXPECT_EQ(Language::getTextTranslate(key), cn) << key;
  }
}

TEST_F(LanguageTest, EnglishTextsOfTutorialNoticesAndOffers) {
  Language::setLanguage("EN");
  EXPECT_EQ(Language::getTextTranslate("step0"),
            "Hello, commander, welcome to Vantorra. Next, I will guide you to play Vantorra.");
  EXPECT_EQ(Language::getTextTranslate("step10"), "Please select macrophage!");
  EXPECT_EQ(Language::getTextTranslate("step21"),
            "Finally, please use immune cells to eliminate these antigens, and you will win "
            "this war!!!");
  EXPECT_EQ(Language::getTextTranslate("stage4notice"),
            "Staphylococcus can cause damage to the brain, heart and intestines. Please save "
            "your organs.");
  EXPECT_EQ(Language::getTextTranslate("Coungh"), "Coungh");
  // Keys whose English text is the key itself.
  for (const char* key : {"bacteria", "virus", "cancer", "Febrifuge", "Epinephrine", "Betaloc",
                          "cell", "use", "dyslexia", "can't write", "Hearing abate",
                          "disturbance of consciousness", "tactile anesthesia", "Hematuresis",
                          "High Blood Pressure", "Anemia", "Decreased heart rate"}) {
    // Keys may contain spaces and apostrophes. A missing key is shown as itself as well, so that
    // these keys are present at all is established by the key list test of the language data, not
    // here.
    EXPECT_EQ(Language::getTextTranslate(key), key);
  }
}

TEST_F(LanguageTest, StageListEntriesReadAsDesigned) {
  Language::setLanguage("EN");
  // The separator and number are added by the caller, so the texts for "stage" and "stage1" must
  // carry no number or colon themselves.
  EXPECT_EQ(Language::getTextTranslate("stage") + " 1: " + Language::getTextTranslate("stage1"),
            "Stage 1: Tutorial");
  EXPECT_EQ(Language::getTextTranslate("stage") + " 10: " + Language::getTextTranslate("stage10"),
            "Stage 10: The most horrible cancer");
  // The immune cell entry title: first letter of the factory name, then "cell".
  EXPECT_EQ("M" + Language::getTextTranslate("cell"), "Mcell");
  Language::setLanguage("CN");
  EXPECT_EQ("M" + Language::getTextTranslate("cell"), "M细胞");
}

// --- Fallbacks --------------------------------------------------------------------------------

TEST_F(LanguageTest, MissingKeyFallsBackToEnglishThenToTheKeyAndLogsOnce) {
  fs::path assets = makeTempDir("lang-partial");
  writeFile(assets / "EN.json", R"({"menu0": "Campaign", "only_en": "English only"})");
  writeFile(assets / "CN.json", R"({"menu0": "战役"})");
  testing::internal::CaptureStderr();
  // Loading reports false when files are missing but keeps what it could read, and the rest of the
  // test works on those two files. The messages from loading are captured apart so that they do
  // not enter the counts below.
  EXPECT_FALSE(Language::load(assets));  // the other eleven files are missing
  testing::internal::GetCapturedStderr();

  Language::setLanguage("CN");
  testing::internal::CaptureStderr();
  EXPECT_EQ(Language::getTextTranslate("menu0"), "战役");
  // CN lacks this key, so the English text is used. It is asked for twice because the log line
  // must appear just once per key; the same goes for "nowhere", which no file has.
  EXPECT_EQ(Language::getTextTranslate("only_en"), "English only");
  EXPECT_EQ(Language::getTextTranslate("only_en"), "English only");
  EXPECT_EQ(Language::getTextTranslate("nowhere"), "nowhere");
  EXPECT_EQ(Language::getTextTranslate("nowhere"), "nowhere");
  std::string log = testing::internal::GetCapturedStderr();
  EXPECT_EQ(countOccurrences(log, "'only_en'"), 1) << log;
  EXPECT_EQ(countOccurrences(log, "'nowhere'"), 1) << log;

  // A language whose file is missing shows English texts, with one line for the language.
  Language::setLanguage("FY");
  testing::internal::CaptureStderr();
  EXPECT_EQ(Language::getTextTranslate("menu0"), "Campaign");
  EXPECT_EQ(Language::getTextTranslate("only_en"), "English only");
  EXPECT_EQ(Language::getTextTranslate("nowhere"), "nowhere");
  log = testing::internal::GetCapturedStderr();
  // Three lookups give one line in total: when the whole language is missing, the language is
  // reported and not each key.
  EXPECT_EQ(countOccurrences(log, "\n"), 1) << log;
  fs::remove_all(assets);
}

TEST_F(LanguageTest, MissingFolderGivesKeysWithOneLogLine) {
  // With no files at all even English is missing, so the key itself is shown. The capture spans
  // the load and both lookups, so one line in total means that lookups after a failed load stay
  // silent.
  fs::path nowhere = dir_ / "no-such-folder";
  testing::internal::CaptureStderr();
  EXPECT_FALSE(Language::load(nowhere));
  Language::setLanguage("EN");
  EXPECT_EQ(Language::getTextTranslate("menu0"), "menu0");
  EXPECT_EQ(Language::getTextTranslate("menu1"), "menu1");
  std::string log = testing::internal::GetCapturedStderr();
  EXPECT_EQ(countOccurrences(log, "\n"), 1) << log;
  EXPECT_NE(log.find("no-such-folder"), std::string::npos) << log;
}

TEST_F(LanguageTest, MalformedFilesNeverCrash) {
  fs::path assets = makeTempDir("lang-bad");
  // Three kinds of damage: EN is cut off in mid-object, CN is valid JSON but an array, and DU is
  // an object with one number among its texts. The first two are rejected as files; in DU just the
  // bad entry is dropped.
  writeFile(assets / "EN.json", "{ \"menu0\": \"Campaign\", ");
  writeFile(assets / "CN.json", "[\"not\", \"an object\"]");
  writeFile(assets / "DU.json", R"({"menu0": 7, "menu1": "Gefecht"})");
  testing::internal::CaptureStderr();
  EXPECT_FALSE(Language::load(assets));
  std::string log = testing::internal::GetCapturedStderr();
  EXPECT_NE(log.find("EN.json' is not valid JSON"), std::string::npos) << log;
  EXPECT_NE(log.find("CN.json' is not a JSON object"), std::string::npos) << log;

  testing::internal::CaptureStderr();
  Language::setLanguage("EN");
  EXPECT_EQ(Language::getTextTranslate("menu0"), "menu0");
  Language::setLanguage("DU");
  EXPECT_EQ(Language::getTextTranslate("menu1"), "Gefecht");
  // The number 7 is not turned into text. The fallback to English finds nothing either, because
  // EN.json was rejected, and so the key comes back.
  EXPECT_EQ(Language::getTextTranslate("menu0"), "menu0");  // a non-text value is skipped
  testing::internal::GetCapturedStderr();
  fs::remove_all(assets);
}

TEST_F(LanguageTest, UnknownStoredCodeShowsEnglish) {
  // A stored code that is not in the list leads to English texts and one log line, even over two
  // lookups.
  store_.setString("language", "XX");
  testing::internal::CaptureStderr();
  EXPECT_EQ(Language::getTextTranslate("menu0"), "Campaign");
  EXPECT_EQ(Language::getTextTranslate("menu1"), "Skirmish");
  std::string log = testing::internal::GetCapturedStderr();
  EXPECT_EQ(countOccurrences(log, "\n"), 1) << log;
}

TEST_F(LanguageTest, AssetsEnvironmentVariableOverridesTheBuildFolder) {
  fs::path assets = makeTempDir("lang-env");
  fs::create_directories(assets / "lang");
  // The old value is copied into a string because setenv may invalidate the pointer from getenv. A
  // variable that was unset is unset again rather than left empty, since later tests use the same
  // process environment.
  const char* old = std::getenv("VANTORRA_ASSETS");
  std::string saved = old ? old : "";
  setenv("VANTORRA_ASSETS", assets.c_str(), 1);
  EXPECT_EQ(Language::languageDirectory(), assets / "lang");
  if (old) {
    setenv("VANTORRA_ASSETS", saved.c_str(), 1);
  } else {
    unsetenv("VANTORRA_ASSETS");
  }
  fs::remove_all(assets);
}

TEST(LanguageEngineStore, WithoutABoundStoreTheChoiceGoesToTheEnginesStore) {
  // Uses no fixture, because the fixture would bind a store and the engine's store would then not
  // be used.
  Language::reset();
  vt::setDeviceLanguageOverride("");
  {
    vt::Engine engine;
    Language::setLanguage("DU");
    EXPECT_EQ(engine.store().getString("language"), "DU");
    // Clearing the current language forces it to be resolved again, this time from the engine's
    // store. The block ends the engine's life before the final reset.
    Language::currentlg.clear();
    EXPECT_EQ(Language::getSystemLanguage(), "DU");
  }
  Language::reset();
}
