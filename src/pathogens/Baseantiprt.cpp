/*
 * Holds the state a pathogen shares with its commander, group and offspring, and decides the
 * variation of a newborn. A parent calls `changeSonVarition`; the child then draws its variation
 * from its kind, the type's alive count and the parent's variation, loads the sprite and applies
 * the behaviour, such as a doubled speed or an aooc target. `start` registers the object with the
 * commander, and `resetSomeDataForDeath` clears the state of one life before the next.
 */
#include "pathogens/Baseantiprt.h"

#include <algorithm>

#include "body/ChannelController.h"
#include "core/Finder.h"
#include "core/Identifiers.h"
#include "core/utils.h"
#include "pathogens/Antigenmind.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/path/PathAgent.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"

namespace {
float draw() { return vt::Engine::current().random().value(); }

bool listed(const std::vector<std::string>& list, const std::string& value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}
}  // namespace

vt::GameObject* Baseantiprt::Setantigencontainer() {
  if (!antigencontainer) antigencontainer = Finder::Setantigen();
  return antigencontainer.get();
}

vt::PathAgent* Baseantiprt::Setpathagent() {
  if (!pathagent) pathagent = gameObject().getComponent<vt::PathAgent>();
  return pathagent.get();
}

void Baseantiprt::Setpathagent(vt::PathAgent* value) { pathagent = value; }

std::string Baseantiprt::kind() const {
  if (Identifiers::isVirus(antigentype)) return "v";
  if (Identifiers::isBacterium(antigentype)) return "b";
  return "o";
}

void Baseantiprt::start() {
  myid = gameObject().instanceId();
  Setantigencontainer();
  if (Antigenmind* mind = Finder::Setatgmind()) mind->addAntigen(&gameObject(), antigentype);
  Setpathagent();
  mcellmarkedid = 0;
  groupat.clear();
}

void Baseantiprt::update() { slackingOffHandle(); }

// Overwrites the commander's single slot on each frame while slacking, so with several slackers
// the last one updated is the one offered to a group.
void Baseantiprt::slackingOffHandle() {
  if (mystate != "slacking") return;
  if (Antigenmind* mind = Finder::Setatgmind()) mind->currentslacking = &gameObject();
}

void Baseantiprt::changeCurrrentState(const std::string& state, const std::string& groupname,
                                      vt::Ref<vt::GameObject> gobj) {
  mystate = state;
  groupat = groupname;
  groupobj = gobj;
}

void Baseantiprt::changeSonVarition(vt::GameObject* son) {
  Baseantiprt* child = son ? son->getComponent<Baseantiprt>() : nullptr;
  if (!child) return;
  // Set before the draw, because `varitionBehaviorController` may copy the aooc target from
  // `parentanti`.
  child->parentanti = &gameObject();
  child->initVaritiontype(varitiontype);
}

void Baseantiprt::initVaritiontype(const std::string& parenttypestate) {
  std::string breed = kind();
  currentvaritionlist = breed == "v"   ? varitiontypelist_v
                        : breed == "b" ? varitiontypelist_b
                                       : varitiontypelist_o;
  parentvari = parenttypestate;
  handleVarition(breed, parenttypestate);
}

void Baseantiprt::handleVarition(const std::string& antigenbreed,
                                 const std::string& parenttypestate) {
  if (antigenbreed == "b") {
    // A parent always has a bacterium variation; anything else counts as "common".
    std::string parent{listed(varitiontypelist_b, parenttypestate)
                           ? std::string_view(parenttypestate)
                           : Identifiers::common};
    float d = draw();
    std::vector<std::string> others;
    for (const std::string& v : varitiontypelist_b) {
      if (v != parent) others.push_back(v);
    }
    // Above 0.5 the child mutates, with equal chances among the variations other than the
    // parent's; at 0.5 or below it inherits.
    if (d > 0.5f) {
      int pick = vt::Engine::current().random().range(0, static_cast<int>(others.size()));
      varitiontype = others[static_cast<size_t>(pick)];
    } else {
      varitiontype = parent;
    }
  } else if (antigenbreed == "v") {
    // While the type has fewer than ten registered members, a virus becomes common or dgrst and
    // not aooc.
    if (judgeCountslessTen()) {
      varitiontype = draw() > 0.5f ? Identifiers::common : Identifiers::dgrst;
    } else if (parenttypestate == Identifiers::common || parenttypestate == Identifiers::dgrst) {
      float d = draw();
      // About a third each: 0.2 gives common, 0.5 gives dgrst, and 0.666 or more gives aooc.
      varitiontype = d <= 0.333f  ? Identifiers::common
                     : d < 0.666f ? Identifiers::dgrst
                                  : Identifiers::aooc;
    } else {
      // A parent with another variation passes on aooc. For liugan a draw of 0.05 falls back to
      // common and 0.15 to dgrst, leaving about 80 % aooc.
      varitiontype = Identifiers::aooc;
      if (antigentype == Identifiers::liugan) {
        float d = draw();
        varitiontype = d <= 0.1f   ? Identifiers::common
                       : d <= 0.2f ? Identifiers::dgrst
                                   : Identifiers::aooc;
      }
    }
  } else {
    if (judgeCountslessTen()) {
      varitiontype = draw() > 0.5f ? Identifiers::intelligent : Identifiers::dgrst;
    } else if (parenttypestate == Identifiers::intelligent ||
               parenttypestate == Identifiers::dgrst) {
      float d = draw();
      varitiontype = d <= 0.25f  ? Identifiers::intelligent
                     : d <= 0.5f ? Identifiers::dgrst
                                 : Identifiers::aooc;
    } else {
      varitiontype = Identifiers::aooc;
    }
  }
  changeVaritionSprite();
  varitionBehaviorController();
}

// Nine registered members give true, ten give false. Without a commander or a known type the
// population counts as small.
bool Baseantiprt::judgeCountslessTen() const {
  Antigenmind* mind = Finder::Setatgmind();
  int index = utils::antigenindex(antigentype);
  if (!mind || index < 0) return true;
  auto it = mind->antigenlists.find(index);
  return it == mind->antigenlists.end() || it->second.size() < 10;
}

void Baseantiprt::changeVaritionSprite() {
  std::string suffix = varitiontype;
  // For the object named cancer, intelligent borrows the common sprite and aooc the velocity
  // sprite; other variations keep their own suffix.
  if (name() == Identifiers::cancer) {
    if (varitiontype == Identifiers::intelligent) suffix = Identifiers::common;
    if (varitiontype == Identifiers::aooc) suffix = Identifiers::velocity;
  }
  if (vt::SpriteRenderer* renderer = gameObject().getComponent<vt::SpriteRenderer>()) {
    renderer->setSprite("varition/" + name() + "/" + name() + "_" + suffix);
  }
}

void Baseantiprt::varitionBehaviorController() {
  STATICMAXSPEED = basespeed;
  if (varitiontype == Identifiers::intelligent) intelligentSpecial();
  if (varitiontype == Identifiers::velocity) {
    vt::PathAgent* agent = Setpathagent();
    // Keeps the speed before doubling, which `changeMaxSpeed` later multiplies: an agent at 1.5
    // leaves 1.5 here and moves at up to 3.
    STATICMAXSPEED = agent ? agent->maxSpeed : basespeed;
    if (agent) agent->maxSpeed = STATICMAXSPEED * 2.0f;
  }
  if (varitiontype != Identifiers::aooc) return;
  if (!channel) channel = Finder::Setchannel();
  // Bacteria take a new target. A cancer cell with an aooc parent copies the parent's target, and
  // a virus does so in about nine cases of ten. When the parent was aooc but `parentanti` is gone,
  // neither gets a target here.
  std::string breed = kind();
  if (breed == "b") {
    takeNewAoocTarget();
  } else if (breed == "o") {
    if (parentvari != Identifiers::aooc) {
      takeNewAoocTarget();
    } else if (parentanti) {
      takeParentAoocTarget();
    }
  } else if (parentvari != Identifiers::aooc) {
    takeNewAoocTarget();
  } else if (parentanti) {
    if (draw() > 0.9f) {
      takeNewAoocTarget();
    } else {
      takeParentAoocTarget();
    }
  }
}

void Baseantiprt::takeNewAoocTarget() {
  vt::GameObject* registry = channel.get();
  if (ChannelController* c = registry ? registry->getComponent<ChannelController>() : nullptr) {
    c->antigenVariationAoocImplement(&gameObject());
  }
}

void Baseantiprt::takeParentAoocTarget() {
  vt::GameObject* parent = parentanti.get();
  Baseantiprt* b = parent ? parent->getComponent<Baseantiprt>() : nullptr;
  if (!b) return;
  // Both are copies, so a later change to the parent's target does not reach the child.
  aooclist = b->aooclist;
  aooctype = b->aooctype;
}

// Scales the stored speed, not the current one, so repeated calls do not add up. After
// `resetSomeDataForDeath` the stored speed is 0 until `varitionBehaviorController` sets it again;
// a call in between with `forall` "yes" would set the agent's limit to 0.
void Baseantiprt::changeMaxSpeed(float value, const std::string& forall) {
  if (varitiontype != Identifiers::velocity && forall != "yes") return;
  if (vt::PathAgent* agent = Setpathagent()) agent->maxSpeed = STATICMAXSPEED * value;
}

void Baseantiprt::intelligentSpecial() {
  Antigenmind* mind = Finder::Setatgmind();
  if (mind && mind->gamemode == "tutorial") return;
  if (kind() != "b") return;
  vt::PathAgent* agent = Setpathagent();
  const std::vector<vt::Vec3>& points = utils::kindlingpoints();
  if (!agent || points.empty()) return;
  int pick = vt::Engine::current().random().range(0, static_cast<int>(points.size()));
  vt::Vec3 to = points[static_cast<size_t>(pick)];
  to.z = transform().position().z;
  agent->setEnabled(true);
  agent->canMove = true;
  agent->setDestination(to);
}

// Birth is allowed inside the body rectangle or near a kindling point; `Bacteriaact::process` asks
// this before it starts a batch.
bool Baseantiprt::canGenerateJudge() const {
  return pointInRectangle(transform().position(), bodycornera, bodycornerb, bodycornerc,
                          bodycornerc) ||
         inGenerateArea();
}

bool Baseantiprt::inGenerateArea() const {
  vt::Vec3 at = transform().position();
  for (const vt::Vec3& point : utils::kindlingpoints()) {
    if (utils::distanceCalculate(at.x - point.x, at.y - point.y) <= 9.0f) return true;
  }
  return false;
}

// Projects the point on two adjacent sides, which must meet at a right angle in `rb`; the edges
// count as inside. With corners (0,0), (4,0), (4,-2) and point (1,-1), `along` is 4 of 16 and
// `down` is 2 of 4, so it is inside.
bool Baseantiprt::pointInRectangle(const vt::Vec3& m, const vt::Vec3& ra, const vt::Vec3& rb,
                                   const vt::Vec3& rc, const vt::Vec3& /*rd*/) {
  auto dot = [](const vt::Vec3& a, const vt::Vec3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; };
  vt::Vec3 ab = rb - ra;
  vt::Vec3 bc = rc - rb;
  float along = dot(m - ra, ab);
  float down = dot(m - rb, bc);
  return along >= 0.0f && along <= dot(ab, ab) && down >= 0.0f && down <= dot(bc, bc);
}

void Baseantiprt::positionSetter(const vt::Vec3& ps, const std::string& type) {
  transform().setPosition(ps);
  if (vt::logEnabled()) vt::logLine("pathogen", name() + " " + type);
}

void Baseantiprt::renderSprite(bool render) {
  if (vt::SpriteRenderer* renderer = gameObject().getComponent<vt::SpriteRenderer>()) {
    renderer->visible = render;
  }
}

void Baseantiprt::resetSomeDataForDeath() {
  isaimed = false;
  parentvari.clear();
  mystate.clear();
  followmode.clear();
  aooctype.clear();
  groupat.clear();
  markedbytb = false;
  groupobj.reset();
  varitiontype = Identifiers::common;
  STATICMAXSPEED = 0.0f;
  distance = 0.0f;
  mcellmarkedid = 0;
  if (vt::Rigidbody2D* body = gameObject().getComponent<vt::Rigidbody2D>()) {
    body->clearConstraints();
    body->setKinematic(false);
  }
  // `Antigenmind::livingcounts` is the container's children minus the dead pool, so a dead
  // pathogen left under another parent would make that count too low.
  if (vt::GameObject* container = Setantigencontainer()) {
    if (gameObject().parent() != container) gameObject().setParent(container);
  }
  // `Bacteriaact::fire` needs an enabled collider; a bacterium revived with a disabled one could
  // not shoot.
  if (vt::Collider2D* collider = gameObject().getComponent<vt::Collider2D>()) {
    collider->setEnabled(true);
  }
  // Takes back the doubling of the velocity variation; otherwise a second velocity life would
  // double the doubled speed, for example 1, 2, then 4.
  if (vt::PathAgent* agent = Setpathagent()) agent->maxSpeed = basespeed;
}
