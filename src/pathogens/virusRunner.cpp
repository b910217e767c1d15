#include "pathogens/virusRunner.h"

#include "core/Identifiers.h"
#include "pathogens/Baseantiprt.h"

bool virusRunner::conditionJudge(vt::GameObject* obj) const {
  Baseantiprt* b = obj ? obj->getComponent<Baseantiprt>() : nullptr;
  return b && Identifiers::isVirus(b->antigentype) && b->varitiontype == "aooc" &&
         antidic.isKey(b->aooctype);
}

void virusRunner::addAntigen(vt::GameObject* obj) {
  if (!obj) return;
  antidic.append(conditionJudge(obj) ? obj->getComponent<Baseantiprt>()->aooctype : "common", obj);
}

void virusRunner::deleteAntigen(vt::GameObject* obj) { antidic.remove(obj); }

void virusRunner::runTheProcess(const std::string& /*antitype*/) {}
