/*
 * Checks the lookups that the game code shares through static caches: Finder for scene objects and
 * their components, SourceLoader for templates and sprites. The fixture registers small scenes
 * whose objects carry the names Finder searches for, and each Finder test loads one before its
 * first read. The tests then rename, unload, deactivate or reset things between reads, to tell a
 * cached answer from a new search. SourceLoader is tested the same way against the engine's
 * resources, with no scene loaded.
 */
#include <gtest/gtest.h>

#include "body/Bodycellmanager.h"
#include "body/KidneyCotroller.h"
#include "body/Livercontroller.h"
#include "body/Mindcontroller.h"
#include "control/Thecelltable.h"
#include "control/Toucher.h"
#include "core/Finder.h"
#include "core/SourceLoader.h"
#include "immune/immunecellprefabs.h"
#include "pathogens/Antigenmind.h"
#include "support/BattleFixture.h"

namespace {

class FinderTest : public BattleFixture {
 protected:
  // A battle-like scene of the objects the registry names; `label` tells two builds apart.
  void registerScene(const std::string& name) {
    // The name is captured by value because the builder runs at loadSceneNow, when the caller's
    // argument may be gone.
    engine.scenes().registerScene(name, [name](vt::Scene&) {
      vt::Engine& e = vt::Engine::current();
      e.createObject("antigen").addComponent<Antigenmind>().gamemode = name;
      e.createObject("thecell").addComponent<Thecelltable>();
      vt::GameObject& organs = e.createObject("organs");
      organs.addComponent<Bodycellmanager>();
      // Brain, Liver and Kidney must be children of organs: they are looked up as "organs/Brain"
      // and so on, and deactivating organs must hide them too.
      e.createObject("Brain", &organs).addComponent<Mindcontroller>();
      e.createObject("Liver", &organs).addComponent<Livercontroller>();
      e.createObject("Kidney", &organs).addComponent<KidneyCotroller>();
      e.createObject("Channel").setTag(name);
      e.createObject("Toucher").addComponent<Toucher>();
      e.createObject("Prefabcontainer").addComponent<immunecellprefabs>();
    });
  }
};

TEST_F(FinderTest, EachEntryFindsItsObjectOrComponentByPath) {
  registerScene("one");
  engine.loadSceneNow("one");
  EXPECT_EQ(Finder::Setatgmind(), engine.find("antigen")->getComponent<Antigenmind>());
  EXPECT_EQ(Finder::Setantigen(), engine.find("antigen"));
  EXPECT_EQ(Finder::Settctb(), engine.find("thecell")->getComponent<Thecelltable>());
  EXPECT_EQ(Finder::Setbdmngr(), engine.find("organs")->getComponent<Bodycellmanager>());
  EXPECT_EQ(Finder::Setmdctlr(), engine.find("organs/Brain")->getComponent<Mindcontroller>());
  EXPECT_EQ(Finder::Setlvctler(), engine.find("organs/Liver")->getComponent<Livercontroller>());
  EXPECT_EQ(Finder::Setkdctlr(), engine.find("organs/Kidney")->getComponent<KidneyCotroller>());
  EXPECT_EQ(Finder::Setchannel(), engine.find("Channel"));
  EXPECT_EQ(Finder::Setprefabcontainerscript(),
            engine.find("Prefabcontainer")->getComponent<immunecellprefabs>());
}

TEST_F(FinderTest, LaterReadsReturnTheCacheWithoutLookingAgain) {
  registerScene("one");
  engine.loadSceneNow("one");
  Antigenmind* first = Finder::Setatgmind();
  ASSERT_NE(first, nullptr);
  // Renamed, the object can no longer be found by path: only the cache still knows it.
  engine.find("antigen")->setName("renamed");
  EXPECT_EQ(Finder::Setatgmind(), first);
  Finder::resetDate();
  // Null here proves that the read before the reset came from the cache, since the path no longer
  // leads anywhere.
  EXPECT_EQ(Finder::Setatgmind(), nullptr);
}

TEST_F(FinderTest, AnEntryWhoseSceneWasUnloadedIsLookedUpAgain) {
  registerScene("one");
  registerScene("two");
  engine.loadSceneNow("one");
  // These first reads fill the cache from scene "one"; without them the reads after the second
  // load would be plain first lookups.
  ASSERT_EQ(Finder::Setchannel()->tag(), "one");
  ASSERT_EQ(Finder::Setatgmind()->gamemode, "one");
  engine.loadSceneNow("two");
  EXPECT_EQ(Finder::Setchannel()->tag(), "two");
  EXPECT_EQ(Finder::Setatgmind()->gamemode, "two");
}

TEST_F(FinderTest, ToucherObjectAndComponentFillEachOther) {
  registerScene("one");
  engine.loadSceneNow("one");
  vt::GameObject* toucher = engine.find("Toucher");
  ASSERT_EQ(Finder::Setthetoucerobj(), toucher);
  // The field is read directly, because calling Settcer could do its own search and hide a missing
  // fill.
  EXPECT_EQ(Finder::tcer.get(), toucher->getComponent<Toucher>());

  Finder::resetDate();
  ASSERT_EQ(Finder::Settcer(), toucher->getComponent<Toucher>());
  EXPECT_EQ(Finder::thetoucerobj.get(), toucher);
}

TEST_F(FinderTest, AnInactiveObjectIsNotFoundAndIsLookedForAgainAtTheNextRead) {
  registerScene("one");
  engine.loadSceneNow("one");
  engine.find("Toucher")->setActive(false);
  engine.find("organs")->setActive(false);
  EXPECT_EQ(Finder::Setthetoucerobj(), nullptr);
  EXPECT_EQ(Finder::Settcer(), nullptr);
  // Brain itself was not deactivated; its inactive parent is enough to hide it.
  EXPECT_EQ(Finder::Setmdctlr(), nullptr);
  Finder::resetDate();

  // The first Toucher still exists but is inactive, so a non-null result must come from this
  // second one.
  engine.createObject("Toucher").addComponent<Toucher>();
  EXPECT_NE(Finder::Settcer(), nullptr);
}

TEST_F(FinderTest, SourceLoaderCachesTemplatesAndRetriesMissingOnes) {
  // A miss must not be remembered, or the template added next would never be found.
  EXPECT_EQ(SourceLoader::Setlianqiuprefab(), nullptr);
  engine.resources().addTemplate("lianqiu", {"b_lianqiu", nullptr});
  const vt::Template* found = SourceLoader::Setlianqiuprefab();
  ASSERT_NE(found, nullptr);
  // The lookup goes by the resource path "lianqiu"; the template's own name may differ.
  EXPECT_EQ(found->name, "b_lianqiu");
  EXPECT_EQ(SourceLoader::lianqiuprefab, found);
  // A resource of another kind at a template's path is no template.
  engine.resources().add<int>("cancer", 3);
  EXPECT_EQ(SourceLoader::Setcancerprefab(), nullptr);
  EXPECT_EQ(SourceLoader::Setmultis_on(), nullptr);
  engine.resources().add<vt::Sprite>("menuicon/selection", vt::Sprite{});
  EXPECT_NE(SourceLoader::Setmultis_on(), nullptr);
  EXPECT_EQ(SourceLoader::Setmultis_off(), nullptr);
  SourceLoader::resetDate();
  // The fields are checked directly, as the getters would load both again from the resources still
  // registered.
  EXPECT_EQ(SourceLoader::lianqiuprefab, nullptr);
  EXPECT_EQ(SourceLoader::multis_on, nullptr);
}

}  // namespace
