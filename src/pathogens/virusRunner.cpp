/*
 * Files viruses on rosters by key and hands out command steps. Filing asks conditionJudge whether
 * a virus goes under its own target organ. A command run then draws from the rosters, using
 * isHomeKey to tell which ones to leave out.
 */
#include "pathogens/virusRunner.h"

#include "core/Identifiers.h"
#include "pathogens/Baseantiprt.h"
#include "pathogens/VriusGenerality.h"

// A true result implies the component exists, which addAntigen relies on when it reads aooctype
// unchecked.
bool virusRunner::conditionJudge(vt::GameObject* obj) const {
  Baseantiprt* b = obj ? obj->getComponent<Baseantiprt>() : nullptr;
  return b && Identifiers::isVirus(b->antigentype) && b->varitiontype == Identifiers::aooc &&
         antidic.isKey(b->aooctype);
}

void virusRunner::addAntigen(vt::GameObject* obj) {
  if (!obj) return;
  // An aooc virus whose target has no roster key also lands under common.
  antidic.append(conditionJudge(obj) ? obj->getComponent<Baseantiprt>()->aooctype
                                     : std::string(Identifiers::common),
                 obj);
}

void virusRunner::deleteAntigen(vt::GameObject* obj) { antidic.remove(obj); }

bool virusRunner::isHomeKey(const std::string& antitype, const std::string& key) {
  if (antitype == Identifiers::kesa) return key == "intestinecell";
  if (antitype == Identifiers::yigan) return key == "livercell";
  if (antitype == Identifiers::kuangquan)
    return key == "wordcell_sportscell_viewcell_mindcell_feelingcell";
  if (antitype == Identifiers::liugan)
    return key == "lungcell" || key == "stocell" || key == "intestinecell";
  // A type not listed above has no home roster, so none is left out for it.
  return false;
}

void virusRunner::runTheProcess(const std::string& antitype) {
  // A pathogen that cannot act is skipped; the others still get their orders.
  for (const vt::Ref<vt::GameObject>& picked : antidic.pickOneEach(
           [&antitype](std::string_view key) { return isHomeKey(antitype, std::string(key)); })) {
    if (VriusGenerality* virus = picked ? picked->getComponent<VriusGenerality>() : nullptr) {
      virus->process();
    }
  }
}
