/*
 * Checks that an overridden device locale comes back normalised: hyphens become underscores, the
 * language part is lowercased and an encoding suffix is dropped.
 */
#include <gtest/gtest.h>

#include "platform/core/DeviceLanguage.h"

namespace {

struct LocaleCase {
  const char* given;
  const char* expected;
};

class DeviceLanguageOverride : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(DeviceLanguageOverride, IsNormalised) {
  vt::setDeviceLanguageOverride(GetParam().given);
  EXPECT_EQ(vt::deviceLanguage(), GetParam().expected);
  // The override lasts beyond this test, so it is set back here; otherwise later tests would still
  // see this row's locale.
  vt::setDeviceLanguageOverride("");
}

INSTANTIATE_TEST_SUITE_P(Table, DeviceLanguageOverride,
                         ::testing::Values(LocaleCase{"sv_SE", "sv_SE"},
                                           LocaleCase{"zh-TW", "zh_TW"},
                                           LocaleCase{"ZH-Hant-HK", "zh_Hant_HK"},
                                           LocaleCase{"fr_FR.UTF-8", "fr_FR"},
                                           LocaleCase{"de", "de"}));

TEST(DeviceLanguage, WithoutOverrideSomethingIsAlwaysKnown) {
  vt::setDeviceLanguageOverride("");
  EXPECT_FALSE(vt::deviceLanguage().empty());
}

}  // namespace
