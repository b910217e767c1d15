/*
 * Registers the build recipes for the battle's objects: the pathogens, the group, the order marker
 * and the victory button. Each template pairs a name with a function that fills in the root object
 * it is given. An antigen index ties the pathogen parts together: it picks the type id in
 * `Identifiers::antigentypes`, and `pathogenPath` turns it into the resource path the template is
 * registered under.
 */
#include "content/BattleTemplates.h"

#include <array>
#include <string>

#include "content/BattleSprites.h"
#include "core/Identifiers.h"
#include "pathogens/Baseantiprt.h"
#include "pathogens/GroupController.h"
#include "pathogens/Kesaact.h"
#include "pathogens/Lianqiuact.h"
#include "pathogens/Livervirusact.h"
#include "pathogens/Putaoact.h"
#include "pathogens/Specificantigenfunctions.h"
#include "pathogens/Youmenact.h"
#include "pathogens/kuangquanact.h"
#include "pathogens/liuganact.h"
#include "pathogens/shuyiact.h"
#include "platform/core/Engine.h"
#include "platform/render/SpriteRenderer.h"

namespace {
// The position is the antigen index and must agree with the numbers passed in `registerWith`:
// "putao" is built with 6 there and is entry 6 here.
constexpr std::array<std::string_view, 10> kPaths{"kesa",   "hiv",     "vyigan", "kuangquan",
                                                  "liugan", "lianqiu", "putao",  "shuyi",
                                                  "youmen", "cancer"};

// Pathogens are drawn above the organ cells.
constexpr int kPathogenOrder = 5;

// Every pathogen: named by its type id, tagged "virus", with the shared part, its record and
// its picture (the "common" variation until a variation is assigned).
void pathogenBase(vt::GameObject& root, int index) {
  // The type id comes from a different table than the resource path, so the two strings need not
  // match.
  std::string type(Identifiers::antigentypes[static_cast<size_t>(index)]);
  root.setName(type);
  root.setTag(std::string(Identifiers::tagvirus));
  root.addComponent<Baseantiprt>(type);
  root.addComponent<Specificantigenfunctions>(type);
  root.addComponent<vt::SpriteRenderer>(BattleSprites::variationPath(type, "common")).sortingOrder =
      kPathogenOrder;
}

template <class Behaviour>
vt::Template pathogen(int index) {
  // The function holds the index by value, so it stays valid after this call has returned.
  return {std::string(Identifiers::antigentypes[static_cast<size_t>(index)]),
          [index](vt::GameObject& root) {
            // The shared part goes first, so the behaviour joins an object that already has its
            // record and picture.
            pathogenBase(root, index);
            root.addComponent<Behaviour>();
          }};
}

vt::Template pathogenWithoutBehaviour(int index) {
  return {std::string(Identifiers::antigentypes[static_cast<size_t>(index)]),
          [index](vt::GameObject& root) { pathogenBase(root, index); }};
}
}  // namespace

std::string_view BattleTemplates::pathogenPath(int antigenindex) {
  // An index outside the table throws `std::out_of_range`; -1 does too, as the cast makes it a
  // huge number.
  return kPaths.at(static_cast<size_t>(antigenindex));
}

void BattleTemplates::registerWith(vt::Engine& engine) {
  vt::ResourceRegistry& resources = engine.resources();
  resources.addTemplate("kesa", pathogen<Kesaact>(0));
  // The reserved type has no behaviour of its own.
  resources.addTemplate("hiv", pathogenWithoutBehaviour(1));
  resources.addTemplate("vyigan", pathogen<Livervirusact>(2));
  resources.addTemplate("kuangquan", pathogen<kuangquanact>(3));
  resources.addTemplate("liugan", pathogen<liuganact>(4));
  resources.addTemplate("lianqiu", pathogen<Lianqiuact>(5));
  resources.addTemplate("putao", pathogen<Putaoact>(6));
  resources.addTemplate("shuyi", pathogen<shuyiact>(7));
  resources.addTemplate("youmen", pathogen<Youmenact>(8));
  resources.addTemplate("cancer", pathogenWithoutBehaviour(9));

  // A group gets a tag and its controller but no picture of its own.
  resources.addTemplate("group", {"group", [](vt::GameObject& root) {
                                    root.setTag(std::string(Identifiers::taggroup));
                                    root.addComponent<GroupController>();
                                  }});
  // The touch marker of move orders; hidden until an order shows it.
  resources.addTemplate("dot", {"dot", [](vt::GameObject& root) { root.setActive(false); }});
  resources.addTemplate("victorybtn", {"victorybtn", [](vt::GameObject&) {}});
}
