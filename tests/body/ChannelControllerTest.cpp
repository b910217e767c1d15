/*
 * Checks ChannelController as the place where the organs are looked up: it hands out an organ's
 * cell list and cell name by key, reports the lowest organ health and picks a target organ for a
 * pathogen. Tests that need organs take an OrganBody, unset an organ's pointer before the first
 * step if it is to be missing, and step so that the controllers start. Cells killed, cells added
 * and organs destroyed after that must show in the next answer, so the registry has to follow the
 * organs' present state.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "body/OrganBody.h"
#include "pathogens/Baseantiprt.h"
#include "platform/ui/DebugConsole.h"

namespace {

using bodytest::OrganBody;

TEST(OrganRegistry, WholeOrgansGiveOneAndTheLowestOrganWins) {
  OrganBody body;
  body.step();
  EXPECT_FLOAT_EQ(body.channel->getMinumHealthdegree(), 1.0f);

  body.life("heartcell", 0).lifeController(true, "bybullet");
  body.life("heartcell", 1).lifeController(true, "bybullet");
  body.life("livercell", 0).lifeController(true, "bybullet");
  // Two of four heart cells leave 0.5 and two of three liver cells leave 2 / 3; the lower one
  // counts, not an average.
  EXPECT_FLOAT_EQ(body.channel->getMinumHealthdegree(), 0.5f);

  for (vt::GameObject* cell : body.cells.at("intestinecell")) {
    body.life(cell).lifeController(true, "bycell");
  }
  EXPECT_FLOAT_EQ(body.channel->getMinumHealthdegree(), 0.0f);
}

TEST(OrganRegistry, TheBrainIsEvaluatedAfreshForTheOverallHealth) {
  OrganBody body;
  body.step();
  // Inside the brain's quiet start: its deaths are counted, not yet evaluated.
  body.life("brain", 0).lifeController(true, "bybullet");
  body.life("brain", 1).lifeController(true, "bybullet");
  EXPECT_FLOAT_EQ(body.brain->showinghd, 1.0f);
  EXPECT_EQ(body.evaluations.count("brain"), 0);

  // The query itself evaluates the brain. Both dead cells belong to the first function, so the
  // result is (0 + 4 × 1) / 5 = 0.8.
  EXPECT_FLOAT_EQ(body.channel->getMinumHealthdegree(), 0.8f);
  EXPECT_EQ(body.evaluations.count("brain"), 1);
  EXPECT_FLOAT_EQ(body.brain->showinghd, 0.8f);
}

TEST(OrganRegistry, HandsOutEachOrgansOwnListThatSeesLaterCells) {
  for (bool channelfirst : {false, true}) {
    SCOPED_TRACE(channelfirst ? "registry starts first" : "organs start first");
    OrganBody body({.channelfirst = channelfirst});
    body.step();

    // Addresses are compared, not contents: a copy would hold the same cells now but miss those
    // added later.
    EXPECT_EQ(body.channel->celltypediction("mind"), &body.brain->flatmindcelllist);
    EXPECT_EQ(body.channel->celltypediction("LUNG"), &body.lungs->lungcelllist);
    EXPECT_EQ(body.channel->celltypediction("heart"), &body.heart->heartcelllist);
    EXPECT_EQ(body.channel->celltypediction("stomach"), &body.stomach->stocelllist);
    EXPECT_EQ(body.channel->celltypediction("liver"), &body.liver->livercellslist);
    EXPECT_EQ(body.channel->celltypediction("kidney"), &body.kidney->kidneycelllist);
    EXPECT_EQ(body.channel->celltypediction("intestine"), &body.intestine->intestinecelllist);
    // The lung manager collects its cells when it starts; the list handed out has them either
    // way round.
    EXPECT_EQ(body.channel->celltypediction("LUNG")->size(), 4u);

    vt::GameObject& late = body.addCell<heartcellstatus>(body.heart->gameObject(), "heartcell (7)",
                                                         "heartcell", "heartcell");
    body.step();
    const auto* heart = body.channel->celltypediction("heart");
    ASSERT_EQ(heart->size(), 5u);
    EXPECT_EQ(heart->back().get(), &late);
  }
}

TEST(OrganRegistry, SingleLungsHaveANameButNoList) {
  OrganBody body;
  body.step();
  for (const char* key : {"leftlung", "rightlung"}) {
    SCOPED_TRACE(key);
    // The key is known yet has no list, so a caller has to check for null even when a name comes
    // back.
    EXPECT_EQ(body.channel->celltypediction(key), nullptr);
    EXPECT_EQ(body.channel->organcellname(key), "lungcell");
  }
  const std::map<std::string, std::string> names{
      {"mind", "wordcell_sportscell_viewcell_mindcell_feelingcell"},
      {"LUNG", "lungcell"},
      {"heart", "heartcell"},
      {"stomach", "stocell"},
      {"liver", "livercell"},
      {"kidney", "kidneycell"},
      {"intestine", "intestinecell"}};
  for (const auto& [key, cellname] : names) {
    SCOPED_TRACE(key);
    EXPECT_NE(body.channel->celltypediction(key), nullptr);
    EXPECT_EQ(body.channel->organcellname(key), cellname);
  }
  // Keys match by exact spelling; an unknown one gives null for the list and an empty name.
  EXPECT_EQ(body.channel->celltypediction("Brain"), nullptr);
  EXPECT_EQ(body.channel->organcellname("lungs"), "");
}

TEST(OrganRegistry, AnOrganThatIsMissingOrGoneOffersNothing) {
  OrganBody body;
  body.channel->stomach = nullptr;
  body.step();
  EXPECT_EQ(body.channel->celltypediction("stomach"), nullptr);

  // The heart's list was handed out; once the heart is destroyed it must not be read.
  body.life("heartcell", 0).lifeController(true, "bybullet");
  body.engine.destroy(&body.heart->gameObject());
  EXPECT_EQ(body.channel->celltypediction("heart"), nullptr);
  // With one of four cells dead the heart stood at 0.75; 1.0 shows that a destroyed organ is left
  // out instead of counting as its last value or as 0.
  EXPECT_FLOAT_EQ(body.channel->getMinumHealthdegree(), 1.0f);
  body.step();
}

TEST(OrganRegistry, StartSwitchesTheDebuggingAidsOff) {
  vt::Engine engine;
  // This test uses a bare engine, so it resets the shared state by hand before it creates objects.
  Globaldatas::resetDate();
  Finder::resetDate();
  std::vector<vt::GameObject*> aids;
  for (const char* name : {"Circle", "Centerp"}) aids.push_back(&engine.createObject(name));
  vt::GameObject& console = engine.createObject("Console of the day");
  console.addComponent<vt::DebugConsole>();
  aids.push_back(&console);
  // Begins with "Centerp" but must stay active, so a match on the start of the name is not enough.
  vt::GameObject& other = engine.createObject("Centerpiece");
  engine.createObject("Channel").addComponent<ChannelController>();
  engine.frame(bodytest::kFrame);
  for (vt::GameObject* aid : aids) {
    SCOPED_TRACE(aid->name());
    EXPECT_FALSE(aid->activeSelf());
  }
  EXPECT_TRUE(other.activeSelf());
}

TEST(OrganRegistry, AoocPathogensAreSentOnlyToTheirTypesCandidateOrgans) {
  const std::map<std::string, std::set<std::string>> table{
      {"b_putao", {"LUNG", "stomach", "liver", "kidney"}},
      {"b_youmen", {"mind", "LUNG", "heart", "liver", "kidney", "intestine"}},
      {"b_shuyi", {"mind", "heart", "stomach", "liver", "kidney", "intestine"}},
      {"b_lianqiu", {"mind", "stomach", "liver", "intestine"}},
      {"v_kuangquan", {"LUNG", "heart", "liver", "stomach", "kidney", "intestine"}},
      {"v_yigan", {"mind", "LUNG", "heart", "stomach", "kidney", "intestine"}},
      {"v_liugan", {"mind", "heart", "liver", "kidney"}},
      {"v_kesa", {"mind", "LUNG", "heart", "liver", "stomach", "kidney"}},
      {"o_cancer", {"mind", "LUNG", "heart", "liver", "stomach", "kidney", "intestine"}},
  };
  OrganBody body;
  // A fixed seed repeats the same draws on each run, so the test does not fail by chance now and
  // then.
  body.engine.random().setSeed(20240611);
  body.step();
  // Cell name string → organ key; the lungs' string stands for "LUNG" here, the one lung key
  // that has a list.
  const std::map<std::string, std::string> keyofname{
      {"wordcell_sportscell_viewcell_mindcell_feelingcell", "mind"},
      {"lungcell", "LUNG"},
      {"heartcell", "heart"},
      {"stocell", "stomach"},
      {"livercell", "liver"},
      {"kidneycell", "kidney"},
      {"intestinecell", "intestine"}};

  for (const auto& [type, candidates] : table) {
    SCOPED_TRACE(type);
    vt::GameObject& object = body.engine.createObject(type);
    Baseantiprt& pathogen = object.addComponent<Baseantiprt>(type);
    std::set<std::string> reached;
    // With seven equally likely organs, 200 draws miss a given one with a chance of (6 / 7)^200,
    // far below one in a billion.
    for (int draw = 0; draw < 200; ++draw) {
      body.channel->antigenVariationAoocImplement(&object);
      ASSERT_TRUE(keyofname.contains(pathogen.aooctype)) << pathogen.aooctype;
      const std::string& key = keyofname.at(pathogen.aooctype);
      reached.insert(key);
      // Name and list must come from the same draw; a mismatch would pair one organ's cells with
      // another's name.
      EXPECT_EQ(pathogen.aooclist, *body.channel->celltypediction(key));
    }
    // Set equality works both ways: no organ outside the row is reached and none in it is left
    // out.
    EXPECT_EQ(reached, candidates);
  }
}

TEST(OrganRegistry, AnAoocPathogenWithoutCandidatesIsLeftAsItWas) {
  OrganBody body;
  body.step();
  vt::GameObject& hiv = body.engine.createObject("v_hiv");
  Baseantiprt& pathogen = hiv.addComponent<Baseantiprt>("v_hiv");
  // A target is set beforehand because an empty one could not show whether the call had cleared
  // it.
  pathogen.aooctype = "heartcell";
  pathogen.aooclist = body.heart->heartcelllist;
  body.channel->antigenVariationAoocImplement(&hiv);
  EXPECT_EQ(pathogen.aooctype, "heartcell");
  EXPECT_EQ(pathogen.aooclist, body.heart->heartcelllist);
}

TEST(OrganRegistry, AnAoocPathogenDrawingAMissingOrganKeepsItsTarget) {
  OrganBody sparse;
  // These four are the candidates of v_liugan in the table above, so whichever is drawn is
  // missing.
  sparse.channel->mind = nullptr;
  sparse.channel->heart = nullptr;
  sparse.channel->liver = nullptr;
  sparse.channel->kidney = nullptr;
  sparse.step();
  vt::GameObject& flu = sparse.engine.createObject("v_liugan");
  Baseantiprt& influenza = flu.addComponent<Baseantiprt>("v_liugan");
  sparse.channel->antigenVariationAoocImplement(&flu);
  EXPECT_EQ(influenza.aooctype, "");
  EXPECT_TRUE(influenza.aooclist.empty());
  // A null object must be accepted quietly; there is nothing to compare, so returning is the
  // check.
  sparse.channel->antigenVariationAoocImplement(nullptr);
}

}  // namespace
