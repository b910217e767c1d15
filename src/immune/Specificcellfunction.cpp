#include "immune/Specificcellfunction.h"

#include <algorithm>
#include <cmath>

#include "body/Baseorgancell.h"
#include "core/Finder.h"
#include "core/Identifiers.h"
#include "core/utils.h"
#include "immune/Bbullet.h"
#include "immune/Cellpropertys.h"
#include "immune/Dcellbullets.h"
#include "immune/Immunecellbook.h"
#include "immune/Radarmonitor.h"
#include "immune/immunecellprefabs.h"
#include "pathogens/Baseantiprt.h"
#include "platform/core/Engine.h"
#include "platform/path/PathAgent.h"

void Specificcellfunction::start() {
  antigencontainer = Finder::Setantigen();
  if (vt::GameObject* shower = lifeshower.get()) {
    if (!shower->components().empty()) lif = shower->components().front();
  }
  // Must come before the lines below: health, life span and the organ tags are all read from
  // `staticp`.
  StaticPropertyinit();
  currentblood = staticp.blood;
  currentlifetime = staticp.lifetime;
  invoke("Die", staticp.lifetime, [this] { Die(); });
  getAlltheOrgancells();
  vt::GameObject* camp = gameObject().parent();
  if (Immunecellbook* book = camp ? camp->getComponent<Immunecellbook>() : nullptr) {
    book->AddMoreimmuneCell(&gameObject());
  }
}

void Specificcellfunction::StaticPropertyinit() {
  // With no record for `type`, `staticp` keeps its defaults, whose speed of 0 leaves the path
  // agent unable to move.
  if (const Propertylist* record = Cellpropertys::recordOf(type)) staticp = *record;
  changeBaseMaxSpeed(speedrate);
}

void Specificcellfunction::dynamicProperty() {
  currentblood = staticp.blood;
  currentlifetime = staticp.lifetime;
}

void Specificcellfunction::getAlltheOrgancells() {
  vt::Engine& engine = vt::Engine::current();
  for (const std::string& tag : staticp.organcelltag) {
    // Appends without clearing, so a second call would list the same organ cells twice.
    for (vt::GameObject* cell : engine.findWithTag(tag)) allorgancells.emplace_back(cell);
  }
}

void Specificcellfunction::changeBaseMaxSpeed(float rate) {
  if (vt::PathAgent* agent = gameObject().getComponent<vt::PathAgent>()) {
    // Computed from the record's speed each time, so successive rates replace each other: speed 2
    // at rate 1.5 gives 3, and then at rate 1 gives 2 again.
    agent->maxSpeed = staticp.speed * rate;
  }
}

void Specificcellfunction::changeSpeedRate(float rate) {
  speedrate = rate;
  changeBaseMaxSpeed(rate);
}

void Specificcellfunction::listenerSwitcher(bool option) {
  canlistening = option;
  vt::GameObject* area = gameObject().findChild("Radar");
  if (Radarmonitor* radar = area ? area->getComponent<Radarmonitor>() : nullptr) {
    radar->resumeStays();
  }
}

void Specificcellfunction::setMhc(const std::vector<std::string>& mhc) {
  if (type == Identifiers::bcellpty || type == Identifiers::tcellpty) mhclist = &mhc;
}

bool Specificcellfunction::recognises(const std::string& marker) const {
  return std::find(mhclist->begin(), mhclist->end(), marker) != mhclist->end();
}

vt::GameObject* Specificcellfunction::infectedCellvirus() const {
  float reach = staticp.particularfd * 0.2f;
  vt::Vec3 at = transform().position();
  for (const auto& ref : allorgancells) {
    vt::GameObject* cell = ref.get();
    Baseorgancell* organ = cell ? cell->getComponent<Baseorgancell>() : nullptr;
    if (!organ) continue;
    vt::Vec3 p = cell->transform().position();
    // The comparison uses the squared reach, so `distanceCalculate` has to return a squared
    // distance. A `particularfd` of 10 gives a reach of 2 and a limit of 4.
    if (utils::distanceCalculate(p.x - at.x, p.y - at.y) > reach * reach) continue;
    if (organ->isinfected && !organ->iskilled) return cell;
  }
  return nullptr;
}

float Specificcellfunction::aimAngle(float dx, float dy) {
  float length = std::sqrt(dx * dx + dy * dy);
  // A target exactly on the cell has no direction; returning 0 avoids a division by zero.
  if (length <= 0.0f) return 0.0f;
  // The clamp keeps rounding from pushing the ratio outside the range of acos, which would yield
  // NaN. Offset (0, -3) gives acos(0) = 90 and returns -90; offset (-1, 0) returns -180.
  float a = std::acos(std::clamp(dx / length, -1.0f, 1.0f)) * 180.0f / 3.14159265f;
  return dy > 0.0f ? a : -a;
}

void Specificcellfunction::enemyListner(vt::GameObject* theantiinarea) {
  if (!canlistening || !theantiinarea || theantiinarea->isDestroyed()) return;
  if (bullet) return;
  immunecellprefabs* prefabs = Finder::Setprefabcontainerscript();
  if (!prefabs) return;
  const vt::Template* shot = nullptr;
  Baseantiprt* pathogen = theantiinarea->getComponent<Baseantiprt>();
  if (type == Identifiers::macrophage) {
    shot = prefabs->Mbulletpfb;
  } else if (type == Identifiers::dendritic) {
    shot = prefabs->dcellbulletpfb;
  } else if (type == Identifiers::naturalkiller) {
    shot = prefabs->nkillbulletpfb;
  } else if (type == Identifiers::bcellpty) {
    // B and T cells pass over pathogens with `isaimed` set, so they do not spend a shot on them.
    if (pathogen && !pathogen->isaimed) shot = prefabs->bcellbulletpfb;
  } else if (type == Identifiers::tcellpty) {
    if ((pathogen && !pathogen->isaimed) ||
        (!pathogen && theantiinarea->getComponent<Baseorgancell>())) {
      shot = prefabs->tcellbulletpfb;
    }
  }
  if (!shot) return;
  vt::GameObject& projectile = vt::Engine::current().instantiate(*shot, &gameObject());
  float z = projectile.transform().localPosition().z;
  // Centres the projectile on the cell but keeps the template's own depth.
  projectile.transform().setLocalPosition({0.0f, 0.0f, z});
  if (type == Identifiers::bcellpty || type == Identifiers::tcellpty) {
    if (Bbullet* homing = projectile.getComponent<Bbullet>()) {
      homing->targets = theantiinarea;
      homing->existedtarget = true;
    }
    // Returns before `bullet` is set, so a B or T cell can have several homing shots out at once.
    return;
  }
  // From here on new targets are refused for as long as `bullet` refers to this projectile.
  bullet = &projectile;
  vt::Vec3 to = theantiinarea->transform().position();
  vt::Vec3 from = transform().position();
  projectile.transform().setRotation(aimAngle(to.x - from.x, to.y - from.y));
  if (Dcellbullets* antenna = projectile.getComponent<Dcellbullets>()) {
    antenna->setTthegb(theantiinarea);
  }
}
