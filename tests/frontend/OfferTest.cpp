// The rewarded-video offers through the real UI: the menu offer on the stage list, the battle
// offers for money and protein, the daily markers and the offline network's reports.
#include <gtest/gtest.h>

#include <ctime>

#include "control/Thecelltable.h"
#include "core/Finder.h"
#include "frontend/AdditionalAds.h"
#include "frontend/AdspanelController.h"
#include "frontend/Battleoffer.h"
#include "frontend/Offerquota.h"
#include "platform/ads/AdService.h"
#include "platform/ads/OfflineAdNetwork.h"
#include "platform/ui/Toast.h"
#include "support/MenuRun.h"

namespace {

// Plays the video offers from the press to the reward on the offline network, then checks the
// panel, the video, the toast, the store's daily markers and the counters per kind of offer. Those
// counters are shared by the whole process and outlast a restart within a test, so the fixture
// clears them before and after each test. A test that wants a load to fail sets loadError before
// it presses confirm, since that press requests the video.
class Offers : public MenuRun {
 protected:
  Offers() { AdspanelController::tally().clear(); }
  ~Offers() override { AdspanelController::tally().clear(); }

  // The cast is needed because loadError belongs to the offline network. The lookup is repeated on
  // each call, so no reference is kept across a start().
  vt::OfflineAdNetwork& network() {
    auto* offline = dynamic_cast<vt::OfflineAdNetwork*>(&vt::AdService::of(engine()).network());
    EXPECT_NE(offline, nullptr);
    return *offline;
  }
  bool shown(const std::string& path) {
    vt::GameObject* object = find(path);
    return object && object->activeInHierarchy();
  }
  // Real seconds of frames (the video counts real time).
  void seconds(double s) { frames(static_cast<int>(s * 60.0)); }
  // A toast that has already faded reads as empty, so call this soon after the event that raises
  // it.
  std::string toast() {
    vt::Toast& t = engine().service<vt::Toast>();
    return t.visible() ? t.message() : "";
  }
  // Returns a copy, so call it again after further frames to see new counts.
  AdspanelController::Tally tally(const std::string& kind) {
    return AdspanelController::tally()[kind];
  }
  // Opens "Stage1" and closes its notice; the battle runs.
  void openBattle() {
    open("Stage1");
    frames(2);
    click("Canvas/stagenotice/close");
    frames(10);
  }
  Battleoffer& offer() { return *find("Canvas")->getComponent<Battleoffer>(); }
};

TEST(OfferQuota, KeysAreTheLocalDateWithoutLeadingZerosAndQuotaErrorsAreFoundAnywhere) {
  EXPECT_EQ(Offerquota::key("jl-", 2024, 1, 9), "jl-2024-1-9");
  EXPECT_EQ(Offerquota::key("kp-", 2023, 5, 7), "kp-2023-5-7");
  EXPECT_EQ(Offerquota::key("kp-", 2023, 12, 31), "kp-2023-12-31");
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // tm_year counts from 1900 and tm_mon from 0, hence the two corrections.
  EXPECT_EQ(Offerquota::today("kp-"),
            Offerquota::key("kp-", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday));
  // The phrases count wherever they stand: alone, after an error code, or with text on both sides.
  for (const char* quota : {"没有找到符合价格要求", "code 40019: 返回未曝光",
                            "错误: 请求过于频繁, 稍后", "消耗等超过日限额"}) {
    EXPECT_TRUE(Offerquota::isQuotaError(quota)) << quota;
  }
  EXPECT_FALSE(Offerquota::isQuotaError("network timeout"));
  EXPECT_FALSE(Offerquota::isQuotaError(""));
}

TEST_F(Offers, MenuOfferComesOncePerVisitAndAWatchedVideoSaysThankYou) {
  open("Campaign");
  frames(3);
  EXPECT_FALSE(shown("Canvas/adpanel"));
  click("Canvas/Frame/list/Content/stage0");
  frames(5);
  // The first press shows the offer instead of starting the stage.
  EXPECT_EQ(scene(), "Campaign");
  ASSERT_TRUE(shown("Canvas/adpanel"));
  std::string offered = text("Canvas/adpanel/card/adstext");
  // rfind limited to position 0 checks the beginning only; whatever follows the phrase is free.
  EXPECT_EQ(offered.rfind("观看广告支持开发者", 0), 0u) << offered;
  // A press while the panel is up does nothing.
  click("Canvas/Frame/list/Content/stage0");
  frames(5);
  EXPECT_EQ(scene(), "Campaign");
  click("Canvas/adpanel/card/confirm");
  EXPECT_FALSE(shown("Canvas/adpanel"));
  seconds(0.5);
  ASSERT_TRUE(shown("rewardvideopanel")) << "the offline video plays after loading";
  // Long enough for the video to reach its end, which is what makes the close count as watched.
  seconds(5.5);
  click("rewardvideopanel/shade/close");
  seconds(0.6);
  EXPECT_FALSE(shown("rewardvideopanel"));
  EXPECT_EQ(toast(), "谢谢你的支持!(#^.^#)");
  // The press made while the panel was up did not count as a second showing.
  EXPECT_EQ(tally("menu_compain").shown, 1);
  EXPECT_EQ(tally("menu_compain").watched, 1);
  // Watching changes no marker: the next press of this visit starts the stage.
  EXPECT_FALSE(engine().store().hasKey(Offerquota::today("kp-")));
  click("Canvas/Frame/list/Content/stage0");
  settle();
  EXPECT_EQ(scene(), "Stage0");
}

TEST_F(Offers, TheNetworksDailyLimitSetsTodaysMarkerWhichOutlivesARestart) {
  open("Campaign");
  frames(3);
  // This text contains one of the quota phrases, so the failure counts as the daily limit and not
  // as an ordinary load error.
  network().loadError = "请求失败: 请求过于频繁";
  click("Canvas/Frame/list/Content/stage0");
  click("Canvas/adpanel/card/confirm");
  seconds(0.5);
  EXPECT_FALSE(shown("rewardvideopanel"));
  EXPECT_EQ(toast(), "观看广告次数达到上限啦!");
  EXPECT_EQ(engine().store().getString(Offerquota::today("kp-")), "1");

  // A restart on the same data: the first press starts the stage at once.
  start();
  open("Campaign");
  frames(3);
  click("Canvas/Frame/list/Content/stage0");
  settle();
  EXPECT_EQ(scene(), "Stage0");
  // Still 1 from before the restart: the press that followed it showed no panel.
  EXPECT_EQ(tally("menu_compain").shown, 1);
}

TEST_F(Offers, YesterdaysOrACorruptMarkerDoesNotBlockTodaysOffer) {
  // Yesterday's date gives a different key, so its marker must not be found under today's.
  std::time_t yesterday = std::time(nullptr) - 24 * 3600;
  std::tm local{};
  localtime_r(&yesterday, &local);
  engine().store().setString(
      Offerquota::key("kp-", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday), "1");
  for (int corrupt = 0; corrupt < 2; ++corrupt) {
    SCOPED_TRACE(corrupt);
    // An integer 1 under today's key is not the string "1" that the game writes, so it must not
    // count as a marker.
    if (corrupt) engine().store().setInt(Offerquota::today("kp-"), 1);
    open("Campaign");
    frames(3);
    click("Canvas/Frame/list/Content/stage0");
    EXPECT_EQ(scene(), "Campaign");
    EXPECT_TRUE(shown("Canvas/adpanel"));
  }
}

TEST_F(Offers, ProteinVideoWatchedToTheEndGrantsTwentyOnceAndPausesTheBattle) {
  openBattle();
  Thecelltable& table = *Finder::Settctb();
  offer().offer("protein");
  ASSERT_TRUE(shown("Canvas/Panel/adpanel"));
  EXPECT_EQ(text("Canvas/Panel/adpanel/card/adstext"), "Watch the video to get 20 proteins?");
  float before = table.protein;
  click("Canvas/Panel/adpanel/card/confirm");
  seconds(0.5);
  ASSERT_TRUE(shown("rewardvideopanel"));
  // The battle stands still at time scale 0 while the video goes on, because it counts real time.
  EXPECT_EQ(engine().time().timeScale, 0.0f);
  seconds(5.5);
  EXPECT_FLOAT_EQ(table.protein, before) << "the reward comes on close";
  // No frame runs between this press and the checks, so closing the video must resume the battle
  // and pay the 20 proteins at once.
  click("rewardvideopanel/shade/close");
  EXPECT_EQ(engine().time().timeScale, 1.0f);
  EXPECT_FLOAT_EQ(table.protein, before + 20.0f);
  EXPECT_FALSE(offer().isqualified);
  // Further frames give a second payment the chance to show; granted must stay at 1.
  frames(30);
  EXPECT_EQ(tally("protein").shown, 1);
  EXPECT_EQ(tally("protein").watched, 1);
  EXPECT_EQ(tally("protein").granted, 1);
}

TEST_F(Offers, MoneyVideoClosedEarlyGrantsNothing) {
  openBattle();
  Thecelltable& table = *Finder::Settctb();
  // With no money the purchase below cannot be paid.
  table.money = 0.0f;
  // Buying a medicine without money brings the money offer.
  click("Canvas/Panel/medicine");
  click("Canvas/Panel/mdcpanel/list/Content/Antibiotic/addmore");
  ASSERT_TRUE(shown("Canvas/Panel/adpanel"));
  EXPECT_EQ(text("Canvas/Panel/adpanel/card/adstext"), "Watch the video and get 200 gold coins?");
  click("Canvas/Panel/adpanel/card/confirm");
  // Loading takes part of these two seconds, so the video is closed well before its end; the
  // protein test waits about six.
  seconds(2.0);
  ASSERT_TRUE(shown("rewardvideopanel"));
  click("rewardvideopanel/shade/close");
  EXPECT_EQ(engine().time().timeScale, 1.0f);
  // An upper bound instead of 0 leaves room for money the running battle may bring in, while the
  // full reward would reach 200.
  EXPECT_LT(table.money, 200.0f);
  EXPECT_EQ(tally("money").granted, 0);
  EXPECT_EQ(tally("money").watched, 0);
}

TEST_F(Offers, ALoadFailureResumesTheBattleWithAToastAndLeavesNothingOnScreen) {
  openBattle();
  // No quota phrase here, so the failure resumes the battle but writes no marker for today.
  network().loadError = "network unreachable";
  offer().offer("money");
  click("Canvas/Panel/adpanel/card/confirm");
  seconds(0.5);
  EXPECT_FALSE(shown("Canvas/Panel/adpanel"));
  EXPECT_FALSE(shown("rewardvideopanel"));
  EXPECT_EQ(engine().time().timeScale, 1.0f);
  EXPECT_EQ(toast(), "视频暂时无法播放 / Video not available");
  EXPECT_FALSE(engine().store().hasKey(Offerquota::today("jl-")));
  // With today's battle marker set, no offer is shown.
  network().loadError = "消耗等超过日限额";
  offer().offer("money");
  click("Canvas/Panel/adpanel/card/confirm");
  seconds(0.5);
  EXPECT_EQ(engine().store().getString(Offerquota::today("jl-")), "1");
  offer().offer("money");
  EXPECT_FALSE(shown("Canvas/Panel/adpanel"));
}

}  // namespace
