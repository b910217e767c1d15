/*
 * Carries a birth from schedule to play: scheduleBatch queues the calls, takeChild finds a body
 * for each, and deliver sets it up beside the mother and hands it to the commander. Both users of
 * the commander accept null: takeChild then skips the pool, and deliver activates the child
 * itself.
 */
#include "pathogens/Pathogenbirth.h"

#include "core/Finder.h"
#include "core/Globaldatas.h"
#include "pathogens/Antigenmind.h"
#include "pathogens/Baseantiprt.h"
#include "platform/core/Engine.h"

void Pathogenbirth::scheduleBatch(vt::Component& mother, float span,
                                  const std::function<void()>& birth) {
  int counts = Globaldatas::GENERATECOUNTS;
  for (int k = 1; k <= counts; ++k) {
    // The calls are evenly spaced and the last falls at the full span: with a count of 4 and a
    // span of 1, at 0.25, 0.5, 0.75 and 1 second.
    mother.invoke("generateDetail", span / static_cast<float>(counts) * static_cast<float>(k),
                  birth);
  }
}

vt::GameObject* Pathogenbirth::takeChild(Antigenmind* mind, int index,
                                         const vt::Template* theresults) {
  if (mind) {
    auto pool = mind->diedantilists.find(index);
    if (pool != mind->diedantilists.end() && !pool->second.empty()) {
      // The entry is not taken out of the pool here.
      if (vt::GameObject* child = pool->second.first().second.get()) return child;
    }
  }
  if (!theresults) return nullptr;
  return &vt::Engine::current().instantiate(*theresults, Finder::Setantigen());
}

void Pathogenbirth::deliver(vt::GameObject& child, Baseantiprt& mother,
                            const std::string& antigentype, Antigenmind* mind) {
  child.setName(antigentype);
  Baseantiprt* b = child.getComponent<Baseantiprt>();
  if (b) b->resetSomeDataForDeath();
  mother.changeSonVarition(&child);
  vt::Random& random = vt::Engine::current().random();
  vt::Vec3 at = mother.transform().position();
  float d1 = random.value();
  float d2 = random.value();
  float d3 = random.value();
  float d4 = random.value();
  // Multiplying two draws crowds children towards the mother: d1 = 0.9 and d2 = 0.5 shift x by
  // 0.02.
  at.x += (d1 - 0.5f) * d2 * 2.0f * 0.05f;
  at.y += (d3 - 0.5f) * d4 * 2.0f * 0.05f;
  if (b) {
    b->positionSetter(at, "重生");
  } else {
    child.transform().setPosition(at);
  }
  if (mind) {
    mind->invokerAlivediedBody(&child);
    mind->addAntigen(&child, antigentype);
  } else {
    child.setActive(true);
  }
}
