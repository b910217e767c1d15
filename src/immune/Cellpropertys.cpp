/*
 * Fills one record of figures per immune cell kind and answers lookups by name. The static
 * initialiser of invoker runs trigerfunction, which calls the five init functions, so no explicit
 * call is needed. Two sets of names are in use: recordOf compares behaviour types, while indexOf
 * and priceOf search tables keyed by panel name.
 */
#include "immune/Cellpropertys.h"

#include "core/Identifiers.h"

namespace {
// The arguments are positional and mostly floats, so swapping two of them still compiles; the
// order is that of the assignments below.
Propertylist record(int32_t index, float generatetime, float killpower, float speed,
                    int32_t maxcounts, float radius, float lifetime, float blood,
                    float firedistance, float particularfd) {
  Propertylist p;
  p.index = index;
  p.generatetime = generatetime;
  p.killpower = killpower;
  p.speed = speed;
  p.maxcounts = maxcounts;
  p.radius = radius;
  p.lifetime = lifetime;
  p.blood = blood;
  p.firedistance = firedistance;
  p.particularfd = particularfd;
  return p;
}

int32_t lookup(const std::map<std::string, int32_t>& table, const std::string& name) {
  auto it = table.find(name);
  // -1 marks a missing name because 0 is a real index, that of "Macrophages".
  return it == table.end() ? -1 : it->second;
}
}  // namespace

bool Cellpropertys::trigerfunction() {
  initMacrophage();
  initNaturalkiller();
  initDendritic();
  initB();
  initT();
  return true;
}

void Cellpropertys::initMacrophage() {
  // The first argument has to match the kind's entry in celltype2idx, here 0.
  macrophage = record(0, 5.0f, 10.0f, 0.5f, 8, 0.13f, 120.0f, 100.0f, 3.0f, 0.0f);
}
void Cellpropertys::initNaturalkiller() {
  naturalkiller = record(1, 4.0f, 6.0f, 1.0f, 8, 0.1f, 100.0f, 70.0f, 1.12f, 0.0f);
}
// The dendritic reach is one single-precision step below 1.35.
void Cellpropertys::initDendritic() {
  dendritic = record(2, 4.0f, 2.0f, 0.8f, 8, 0.13f, 60.0f, 50.0f, 1.3499999f, 0.0f);
}
void Cellpropertys::initB() {
  bcellpty = record(3, 4.0f, 2.0f, 0.8f, 8, 0.13f, 60.0f, 50.0f, 4.17f, 0.0f);
}
void Cellpropertys::initT() {
  // The one kind with a nonzero particularfd, equal to its firedistance.
  tcellpty = record(4, 4.0f, 2.0f, 1.0f, 8, 0.13f, 60.0f, 50.0f, 4.17f, 4.17f);
}

const Propertylist* Cellpropertys::recordOf(const std::string& type) {
  if (type == Identifiers::macrophage) return &macrophage;
  if (type == Identifiers::naturalkiller) return &naturalkiller;
  if (type == Identifiers::dendritic) return &dendritic;
  if (type == Identifiers::bcellpty) return &bcellpty;
  if (type == Identifiers::tcellpty) return &tcellpty;
  return nullptr;
}

int32_t Cellpropertys::indexOf(const std::string& name) { return lookup(celltype2idx, name); }
int32_t Cellpropertys::priceOf(const std::string& name) { return lookup(celltype2Price, name); }
