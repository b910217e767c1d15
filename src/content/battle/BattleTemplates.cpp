#include "content/battle/BattleTemplates.h"

#include <array>
#include <string>

#include "content/battle/BattleSprites.h"
#include "content/pathogens/BacteriaSprites.h"
#include "control/Unitpathagent.h"
#include "core/Identifiers.h"
#include "pathogens/Baseantiprt.h"
#include "pathogens/Canceract.h"
#include "pathogens/GroupController.h"
#include "pathogens/Kesaact.h"
#include "pathogens/Lianqiuact.h"
#include "pathogens/Livervirusact.h"
#include "pathogens/Putao_bullets.h"
#include "pathogens/Putaoact.h"
#include "pathogens/Specificantigenfunctions.h"
#include "pathogens/Youmenact.h"
#include "pathogens/kuangquanact.h"
#include "pathogens/lianqiu_bullet.h"
#include "pathogens/liuganact.h"
#include "pathogens/shuyi_bullet.h"
#include "pathogens/shuyiact.h"
#include "pathogens/youmen_bullet.h"
#include "platform/core/Engine.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"

namespace {
constexpr std::array<std::string_view, 10> kPaths{"kesa",   "hiv",     "vyigan", "kuangquan",
                                                  "liugan", "lianqiu", "putao",  "shuyi",
                                                  "youmen", "cancer"};

// Pathogens are drawn above the organ cells.
constexpr int kPathogenOrder = 5;

// Every pathogen: named by its type id, tagged "virus", with the shared part, its record and
// its picture (the "common" variation until a variation is assigned), which the fog of war
// hides outside the immune cells' and the lymph node's sight.
void pathogenBase(vt::GameObject& root, int index) {
  std::string type(Identifiers::antigentypes[static_cast<size_t>(index)]);
  root.setName(type);
  root.setTag(std::string(Identifiers::tagvirus));
  root.addComponent<Baseantiprt>(type);
  root.addComponent<Specificantigenfunctions>(type);
  vt::SpriteRenderer& picture =
      root.addComponent<vt::SpriteRenderer>(BattleSprites::variationPath(type, "common"));
  picture.sortingOrder = kPathogenOrder;
  picture.hiddenByFog = true;
}

// Authored sizes and speeds of the bacteria, their shots and the groups (map units).
constexpr float kBacteriumRadius = 0.1f;
constexpr float kBacteriumReach = 0.15f;
constexpr float kBulletRadius = 0.05f;
constexpr float kGroupArea = 1.5f;
constexpr float kGroupSpeed = 0.4f;
constexpr float kGroupReach = 0.3f;
// Shots are drawn above the pathogens.
constexpr int kBulletOrder = kPathogenOrder + 1;

// Viruses are small solid bodies that walk to their host cells; cancer cells are larger and
// push one another aside as a mass grows.
constexpr float kVirusRadius = 0.08f;
constexpr float kVirusReach = 0.12f;
constexpr float kCancerRadius = 0.13f;
constexpr float kCancerReach = 0.2f;

// A moving pathogen: a dynamic body that others push aside, a solid round collider and its
// path agent at the base speed, turning it to face the way it walks when `turns`.
void moverBase(vt::GameObject& root, int index, float radius, float reach, bool turns) {
  pathogenBase(root, index);
  root.addComponent<vt::Rigidbody2D>();
  root.addComponent<vt::CircleCollider2D>(radius);
  Unitpathagent& agent = root.addComponent<Unitpathagent>();
  agent.maxSpeed = Baseantiprt::basespeed;
  agent.radius = radius;
  agent.endReachedDistance = reach;
  agent.enableRotation = turns;
}

// A virus or a cancer cell: neither turns as it walks.
template <class Behaviour>
vt::Template mover(int index, float radius, float reach) {
  return {std::string(Identifiers::antigentypes[static_cast<size_t>(index)]),
          [=](vt::GameObject& root) {
            moverBase(root, index, radius, reach, false);
            root.addComponent<Behaviour>();
          }};
}

// A bacterium: a dynamic body that others push aside, a solid round collider, its path agent
// (at the base speed; it turns the bacterium to face the way it walks), its behaviour and the
// template of its projectile.
template <class Behaviour>
vt::Template bacterium(int index, std::string bullet) {
  return {std::string(Identifiers::antigentypes[static_cast<size_t>(index)]),
          [index, bullet](vt::GameObject& root) {
            moverBase(root, index, kBacteriumRadius, kBacteriumReach, true);
            Behaviour& behaviour = root.addComponent<Behaviour>();
            behaviour.bulletprfb = vt::Engine::current().resources().findTemplate(bullet);
          }};
}

// A projectile: a small trigger on a kinematic body, its pellet sprite (hidden by the fog, as
// its shooter is) and its behaviour.
template <class Shot>
vt::Template projectile(const std::string& name) {
  return {name, [name](vt::GameObject& root) {
            root.setName(name);
            root.addComponent<vt::Rigidbody2D>().setKinematic(true);
            root.addComponent<vt::CircleCollider2D>(kBulletRadius).isTrigger = true;
            vt::SpriteRenderer& pellet =
                root.addComponent<vt::SpriteRenderer>(BacteriaSprites::bulletPath(name));
            pellet.sortingOrder = kBulletOrder;
            pellet.hiddenByFog = true;
            root.addComponent<Shot>();
          }};
}

vt::Template pathogenWithoutBehaviour(int index) {
  return {std::string(Identifiers::antigentypes[static_cast<size_t>(index)]),
          [index](vt::GameObject& root) { pathogenBase(root, index); }};
}
}  // namespace

std::string_view BattleTemplates::pathogenPath(int antigenindex) {
  return kPaths.at(static_cast<size_t>(antigenindex));
}

void BattleTemplates::registerWith(vt::Engine& engine) {
  vt::ResourceRegistry& resources = engine.resources();
  resources.addTemplate("kesa", mover<Kesaact>(0, kVirusRadius, kVirusReach));
  // The reserved type has no behaviour of its own.
  resources.addTemplate("hiv", pathogenWithoutBehaviour(1));
  resources.addTemplate("vyigan", mover<Livervirusact>(2, kVirusRadius, kVirusReach));
  resources.addTemplate("kuangquan", mover<kuangquanact>(3, kVirusRadius, kVirusReach));
  resources.addTemplate("liugan", mover<liuganact>(4, kVirusRadius, kVirusReach));
  resources.addTemplate("lianqiu_bullet", projectile<lianqiu_bullet>("lianqiu_bullet"));
  resources.addTemplate("Putao_bullets", projectile<Putao_bullets>("Putao_bullets"));
  resources.addTemplate("shuyi_bullet", projectile<shuyi_bullet>("shuyi_bullet"));
  resources.addTemplate("youmen_bullet", projectile<youmen_bullet>("youmen_bullet"));
  resources.addTemplate("lianqiu", bacterium<Lianqiuact>(5, "lianqiu_bullet"));
  resources.addTemplate("putao", bacterium<Putaoact>(6, "Putao_bullets"));
  resources.addTemplate("shuyi", bacterium<shuyiact>(7, "shuyi_bullet"));
  resources.addTemplate("youmen", bacterium<Youmenact>(8, "youmen_bullet"));
  resources.addTemplate("cancer", mover<Canceract>(9, kCancerRadius, kCancerReach));

  // A group: invisible, with its own path agent (yielding to nobody, so that its riders and
  // walkers never push it) and the trigger area that counts arrivals at its base. Both stay
  // off until the first member joins.
  resources.addTemplate("group", {"group", [](vt::GameObject& root) {
                                    root.setTag(std::string(Identifiers::taggroup));
                                    vt::CircleCollider2D& area =
                                        root.addComponent<vt::CircleCollider2D>(kGroupArea);
                                    area.isTrigger = true;
                                    area.setEnabled(false);
                                    Unitpathagent& agent = root.addComponent<Unitpathagent>();
                                    agent.maxSpeed = kGroupSpeed;
                                    agent.radius = 0.0f;
                                    agent.avoidancePriority = 1.0f;
                                    agent.endReachedDistance = kGroupReach;
                                    agent.enableRotation = false;
                                    agent.setEnabled(false);
                                    root.addComponent<GroupController>();
                                  }});
  // The touch marker of move orders; hidden until an order shows it.
  resources.addTemplate("dot", {"dot", [](vt::GameObject& root) { root.setActive(false); }});
  resources.addTemplate("victorybtn", {"victorybtn", [](vt::GameObject&) {}});
}
