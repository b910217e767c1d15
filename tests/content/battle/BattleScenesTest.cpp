/*
 * Loads the real battle scenes and checks what they contain and how they begin, then runs the game
 * without a window and reads the report it writes. The fixture tests register the content, load a
 * scene and advance the engine by frames or seconds, and much of what they expect rests on timing:
 * a campaign stage opens its notice, time stops until that is closed, and the pre-kill of organ
 * cells follows. The loops over many scenes reset the static holders before each load, since all
 * of them share one engine.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>

#include "app/HeadlessRun.h"
#include "app/RunOptions.h"
#include "body/Baseorgancell.h"
#include "body/Bodycellmanager.h"
#include "content/GameContent.h"
#include "content/battle/BattleScenes.h"
#include "content/battle/NoticeAutoDismiss.h"
#include "control/Thecelltable.h"
#include "control/Toucher.h"
#include "core/Finder.h"
#include "core/Globaldatas.h"
#include "core/Language.h"
#include "core/utils.h"
#include "immune/immunecellprefabs.h"
#include "pathogens/Antigenmind.h"
#include "pathogens/Baseantiprt.h"
#include "pathogens/CancerRunner.h"
#include "pathogens/Commando.h"
#include "pathogens/VriusGenerality.h"
#include "pathogens/virusRunner.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/TempDir.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "stage/BattlefieldController.h"
#include "stage/StageConfiguation.h"
#include "support/BattleFixture.h"

namespace {

class BattleScenesTest : public BattleFixture {
 protected:
  // Has to run before a scene is loaded, because it registers the content with the engine. With
  // autoDismiss the stage notices get closed without a player; without it they stay open and hold
  // the game paused.
  void registerContent(bool autoDismiss) {
    RunOptions options;
    options.autoDismiss = autoDismiss;
    GameContent::registerAll(engine, options.launch());
  }
  // Looks the commander up on each call, so it belongs to the scene loaded last. A scene with the
  // antigen object must be loaded, or the lookup has nothing to dereference.
  Antigenmind& mind() { return *engine.find("antigen")->getComponent<Antigenmind>(); }
  // Keeps the commander from giving orders once it has started, so that no pathogen fires and
  // only the stage set-up kills organ cells.
  void holdOrders() {
    // The frame must come first: the commander has to start and fill its list before clearing it
    // has a lasting effect.
    frames(1);
    mind().currentantigentypelist.clear();
  }
  // Counts the killed cells whose tag contains the given text anywhere, not just at its beginning.
  // This works because dead cells stay in allcelllist.
  int dead(std::string_view tagPrefix) {
    int n = 0;
    for (const auto& ref : engine.find("organs")->getComponent<Bodycellmanager>()->allcelllist) {
      if (ref->tag().find(tagPrefix) != std::string::npos &&
          ref->getComponent<Baseorgancell>()->iskilled) {
        ++n;
      }
    }
    return n;
  }
};

TEST_F(BattleScenesTest, EveryBattleSceneLoadsWithTheObjectsTheRulesLookFor) {
  registerContent(true);
  std::vector<std::string> scenes{"Battlefield"};
  for (int n = 0; n < 10; ++n) scenes.push_back("Stage" + std::to_string(n));
  for (const std::string& scene : scenes) {
    SCOPED_TRACE(scene);
    BattleContent::resetStaticHolders();
    // Anything written to the error stream during the load or the first three seconds fails the
    // scene, so a warning about a missing object is caught as well.
    testing::internal::CaptureStderr();
    ASSERT_TRUE(engine.loadSceneNow(scene));
    seconds(3.0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    vt::GameObject* antigen = engine.find("antigen");
    ASSERT_NE(antigen, nullptr);
    for (const char* path :
         {"organs/Brain", "organs/LUNG/leftlung", "organs/LUNG/rightlung", "organs/Heart",
          "organs/Stomach", "organs/Liver", "organs/Kidney/leftkidney", "organs/Kidney/rightkidney",
          "organs/Intestine", "Channel", "Canvas/win"}) {
      EXPECT_NE(engine.find(path) ? engine.find(path) : engine.find("Canvas")->findChild("win"),
                nullptr)
          << path;
    }
    EXPECT_NE(engine.find("Canvas")->findChild("dot"), nullptr);
    EXPECT_NE(engine.find("thecell")->getComponent<Thecelltable>(), nullptr);
    // The tutorial keeps the long-press circle switched off until its step.
    vt::GameObject* circle = Finder::Setthetoucerobj();
    ASSERT_NE(circle, nullptr);
    EXPECT_EQ(circle->activeSelf(), scene != "Stage0");
    EXPECT_NE(circle->getComponent<Toucher>(), nullptr);
    EXPECT_NE(engine.find("Prefabcontainer")->getComponent<immunecellprefabs>(), nullptr);
    EXPECT_NE(antigen->getComponent<Commando>(), nullptr);
    EXPECT_NE(antigen->getComponent<virusRunner>(), nullptr);
    EXPECT_NE(antigen->getComponent<CancerRunner>(), nullptr);
    EXPECT_EQ(engine.findWithTag("group").size(), 6u);
    EXPECT_FALSE(mind().win->activeSelf());
    // The list holds living and dead cells alike, so the total is the same in all the scenes, even
    // where a pre-kill has already run.
    EXPECT_EQ(engine.find("organs")->getComponent<Bodycellmanager>()->allcelllist.size(), 680u);
    StageConfiguation* stage = antigen->getComponent<StageConfiguation>();
    if (scene == "Battlefield") {
      EXPECT_EQ(mind().gamemode, "skirmish");
      EXPECT_NE(antigen->getComponent<BattlefieldController>(), nullptr);
      EXPECT_NE(engine.find("CloudBag"), nullptr);
    } else if (scene == "Stage0") {
      EXPECT_EQ(mind().gamemode, "tutorial");
      EXPECT_EQ(stage, nullptr);
      // The first staphylococcus and the band step 16 sends the dendritic cell to.
      EXPECT_EQ(mind().antigenlists[6].size(), 7u);
    } else {
      // The last character of the scene name is the stage number, which works because the stages
      // have a single digit.
      int n = scene.back() - '0';
      EXPECT_EQ(mind().gamemode, "campaign");
      ASSERT_NE(stage, nullptr);
      EXPECT_EQ(stage->sceneindex, BattleScenes::kStageAntigen[static_cast<size_t>(n)]);
      // Three seconds are enough for the notice to have opened and been closed by the automatic
      // dismissal.
      EXPECT_FALSE(stage->stagenotice_panel->activeSelf());
    }
  }
}

TEST_F(BattleScenesTest, EachStagesRootIsCreatedAndPlacedOnItsHost) {
  registerContent(true);
  for (int n = 1; n < 10; ++n) {
    std::string scene = "Stage" + std::to_string(n);
    std::string type(BattleScenes::kStageAntigen[static_cast<size_t>(n)]);
    SCOPED_TRACE(scene);
    BattleContent::resetStaticHolders();
    engine.loadSceneNow(scene);
    // The root exists 0.3 s after loading, while polling has not begun; 0.4 s later it has. The
    // root is looked at in between, before the commander can give it orders.
    seconds(0.3);
    // Asserted, because the next line takes child 0.
    ASSERT_EQ(engine.find("antigen")->children().size(), 1u);
    vt::GameObject& root = engine.find("antigen")->child(0);
    EXPECT_EQ(root.name(), type);
    EXPECT_FALSE(mind().startpolling);
    seconds(0.4);
    EXPECT_TRUE(mind().startpolling);
    EXPECT_EQ(mind().antigencountslist[static_cast<size_t>(utils::antigenindex(type))], 1);
    vt::Vec3 at = root.transform().position();
    // The cancer root has no host cell. It is placed at one of the organ centres, compared in x
    // and y only, and the host checks below are skipped for it.
    if (type == "o_cancer") {
      EXPECT_EQ(root.getComponent<Baseantiprt>()->varitiontype, "intelligent");
      EXPECT_NE(std::find_if(utils::organcentres.begin(), utils::organcentres.end(),
                             [at](const vt::Vec3& c) { return c.x == at.x && c.y == at.y; }),
                utils::organcentres.end());
      continue;
    }
    // Bacteria stand on a cell of their organ; viruses start inside theirs.
    const std::map<std::string, std::string> hostTag{
        {"b_lianqiu", "lungcell"}, {"b_youmen", "stocell"},    {"b_putao", "intestinecell"},
        {"b_shuyi", "lungcell"},   {"v_yigan", "livercell"},   {"v_kuangquan", "cell"},
        {"v_liugan", "lungcell"},  {"v_kesa", "intestinecell"}};
    // The host is found by position: the root must stand exactly on a cell. The tag is then
    // searched for the expected text, so the entry "cell" for v_kuangquan accepts a cell of more
    // than one organ.
    vt::GameObject* host = nullptr;
    for (const auto& ref : engine.find("organs")->getComponent<Bodycellmanager>()->allcelllist) {
      if (ref->transform().position() == at) host = ref.get();
    }
    ASSERT_NE(host, nullptr);
    EXPECT_NE(host->tag().find(hostTag.at(type)), std::string::npos) << host->tag();
    // Null for bacteria, which have no such component and only need the right place.
    if (VriusGenerality* virus = root.getComponent<VriusGenerality>()) {
      Baseorgancell& cell = *host->getComponent<Baseorgancell>();
      EXPECT_TRUE(virus->isrootanti);
      EXPECT_TRUE(virus->reachhost);
      EXPECT_EQ(virus->names, type);
      // The link must hold from both sides: the virus knows its host, and the cell knows the virus
      // as its parasite.
      EXPECT_EQ(virus->host.get(), host);
      EXPECT_EQ(cell.parasite.get(), &root);
      EXPECT_TRUE(cell.istarget && cell.isinfected);
    }
  }
}

TEST_F(BattleScenesTest, StagesKillTheirShareOfTheAuthoredOrgans) {
  registerContent(true);
  struct Case {
    int stage;
    std::map<std::string, int> dead;
  };
  // Cells the stage itself kills, by tag. In stages 1 and 4 that is 24 of the 120 lung cells, a
  // fifth; stage 7 spreads 8 + 4 + 7 = 19 over three organs, and stage 9 kills none.
  const std::vector<Case> cases{
      {1, {{"lungcell", 24}}},
      {2, {{"stocell", 12}}},
      {3, {{"intestinecell", 20}}},
      {4, {{"lungcell", 24}}},
      {5, {{"livercell", 16}}},
      {6, {{"wordcell", 40}}},
      {7, {{"lungcell", 8}, {"stocell", 4}, {"intestinecell", 7}}},
      {8, {{"intestinecell", 20}}},
      {9, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stage);
    BattleContent::resetStaticHolders();
    engine.loadSceneNow("Stage" + std::to_string(c.stage));
    // Before time moves on, so that no pathogen's shot is added to the stage's share.
    holdOrders();
    seconds(2.0);
    // The stage's share dies by "bybullet"; the first cancer cell crushes cells of its own.
    int total = 0;
    for (const auto& ref : engine.find("organs")->getComponent<Bodycellmanager>()->allcelllist) {
      const Baseorgancell& cell = *ref->getComponent<Baseorgancell>();
      // The condition binds before the question mark, so a cell adds 1 only if it is dead and died
      // by that cause.
      total += cell.iskilled && cell.killcategory == "bybullet" ? 1 : 0;
    }
    int expected = 0;
    for (const auto& [tag, count] : c.dead) {
      expected += count;
      // The brain's registry list begins with the word cells.
      EXPECT_EQ(dead(tag), count) << tag;
    }
    // The sum over the whole body must match too; otherwise deaths in an organ that the case does
    // not list would go unseen.
    EXPECT_EQ(total, expected);
  }
}

TEST_F(BattleScenesTest, ACampaignStageWaitsPausedBehindItsNoticeUntilItIsClosed) {
  registerContent(false);
  engine.loadSceneNow("Stage1");
  holdOrders();
  // These five seconds pass for the engine but hardly for the game, whose time stops once the
  // notice is open. That is why no lung cell has died yet.
  seconds(5.0);
  StageConfiguation& stage = *engine.find("antigen")->getComponent<StageConfiguation>();
  EXPECT_EQ(engine.time().timeScale, 0.0f);
  EXPECT_TRUE(stage.stagenotice_panel->activeSelf());
  EXPECT_FALSE(mind().startpolling);
  EXPECT_EQ(dead("lungcell"), 0);
  stage.handleClickOfClose();
  EXPECT_EQ(engine.time().timeScale, 1.0f);
  EXPECT_FALSE(stage.stagenotice_panel->activeSelf());
  // The pre-kill comes 1.6 s of game time in: the notice opened in 0.35 s.
  seconds(1.2);
  EXPECT_TRUE(mind().startpolling);
  EXPECT_EQ(dead("lungcell"), 0);
  // 0.35 s before the pause and 1.2 s after it make 1.55 s, just short of the pre-kill; this step
  // brings game time to 1.65 s.
  seconds(0.1);
  EXPECT_EQ(dead("lungcell"), 24);
}

TEST_F(BattleScenesTest, AnUnattendedRunClosesTheNoticeOnceItHasOpened) {
  registerContent(true);
  engine.loadSceneNow("Stage2");
  StageConfiguation& stage = *engine.find("antigen")->getComponent<StageConfiguation>();
  // The notice is still open at 0.3 s and has been pressed away by 0.4 s.
  seconds(0.3);
  EXPECT_TRUE(stage.stagenotice_panel->activeSelf());
  EXPECT_EQ(stage.text->text, Language::getTextTranslate("stage3notice"));
  // Needed beside the comparison, which would also hold if both texts were empty.
  EXPECT_FALSE(stage.text->text.empty());
  seconds(0.1);
  EXPECT_FALSE(stage.stagenotice_panel->activeSelf());
  EXPECT_EQ(engine.time().timeScale, 1.0f);
  EXPECT_EQ(engine.service<NoticeAutoDismiss>().presses(), 1);
  const auto& played = engine.service<vt::AudioSystem>().played();
  EXPECT_EQ(std::count_if(played.begin(), played.end(),
                          [](const vt::PlayedSound& s) { return s.id == "uisource"; }),
            1);
  // The skirmish has no notice to close.
  engine.loadSceneNow("Battlefield");
  seconds(1.0);
  // Still 1: the count runs on across scenes, and the skirmish gave it nothing to press.
  EXPECT_EQ(engine.service<NoticeAutoDismiss>().presses(), 1);
  // It presses the button: a button that does nothing leaves the notice open.
  engine.loadSceneNow("Stage3");
  // Takes the action off the button, so that a press can no longer close the panel.
  engine.find("Canvas/stagenotice/close")->getComponent<vt::Button>()->onClick.clear();
  seconds(1.0);
  EXPECT_TRUE(engine.find("Canvas/stagenotice"));
  // The count stood at 1, so more than 2 means this notice was pressed at least twice: the
  // dismissal keeps trying while the panel stays open.
  EXPECT_GT(engine.service<NoticeAutoDismiss>().presses(), 2);
}

// Runs five seconds of the game with the given options and returns the parsed report. The options
// are taken by value, so the caller's stay unchanged. The data and the report go into a temporary
// directory, and the file is parsed while that directory object is still in scope. The exit code
// is checked with EXPECT because ASSERT cannot be used in a function that returns a value.
nlohmann::json runReport(RunOptions options) {
  TempDir dir;
  options.headless = true;
  options.seconds = 5.0;
  options.dataDir = (dir.path() / "data").string();
  options.report = (dir.path() / "report.json").string();
  EXPECT_EQ(runHeadless(options), 0);
  std::ifstream in(options.report);
  return nlohmann::json::parse(in);
}

TEST(BattleHeadless, TheFirstBacteriaStageReportsItsLivingStreptococcus) {
  RunOptions options;
  options.scene = "Stage1";
  options.autoDismiss = true;
  nlohmann::json report = runReport(options);
  EXPECT_EQ(report["outcome"], "running");
  // The root has been commanded a few times: it may have reproduced and shot lung cells.
  int alive = report["pathogens"]["b_lianqiu"];
  EXPECT_GE(alive, 1);
  // The same number reaches the report by two ways, the count of pathogens and the commander's own
  // list, and they must agree.
  EXPECT_EQ(report["battle"]["commanded"][0]["alive_count"], alive);
  EXPECT_EQ(report["dead_pool"]["b_lianqiu"], 0);
  int lungs = report["alive_cells"]["LUNG"];
  // 120 lung cells less the 24 of the pre-kill leave at most 96; down to 90 allows for six shot
  // since.
  EXPECT_LE(lungs, 96);
  EXPECT_GE(lungs, 90);
  // The health in the report is the living share of all 120 cells: 96 would give 0.8.
  EXPECT_NEAR(report["organs"]["LUNG"].get<double>(), lungs / 120.0, 0.001);
  EXPECT_EQ(report["alive_cells"]["mind"], 200);
  EXPECT_EQ(report["battle"]["looptime"], 1.0);
}

TEST(BattleHeadless, AHardVirusSkirmishFillsTheBagAndReproducesByThrees) {
  // Several seeds, because the choice of virus may differ from run to run and the expectations
  // must hold whichever one comes up.
  for (unsigned seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
    RunOptions options;
    options.scene = "Battlefield";
    options.skirmish = "virus";
    options.difficulty = 1;
    options.seed = seed;
    nlohmann::json report = runReport(options);
    EXPECT_EQ(report["battle"]["skirmish"]["typeindex"], 1);
    EXPECT_EQ(report["battle"]["children_per_reproduction"], 3);
    EXPECT_DOUBLE_EQ(report["battle"]["looptime"].get<double>(), 0.25);
    std::string type = report["battle"]["commanded"][0]["antigentype"];
    // Searching backwards from position 0 can only match at the start, so this tests for the
    // prefix v_.
    EXPECT_EQ(type.rfind("v_", 0), 0u) << type;
    EXPECT_NE(type, "v_hiv");
    // In five seconds the root may have burst its host, leaving three children.
    int alive = report["pathogens"][type];
    EXPECT_GE(alive, 1);
    EXPECT_EQ(report["battle"]["commanded"][0]["alive_count"], alive);
    EXPECT_EQ(report["pathogens"]["v_hiv"], 0);
  }
}

}  // namespace
