/*
 * Builds the property records on the first lookup and finds them by type id. `getAntigenType` goes
 * through `ensureBuilt`, which runs `trigerfunction` and sets `invoker`, so later lookups just
 * scan the table. The records are shared static objects: a write through the returned pointer is
 * seen by other callers.
 */
#include "pathogens/Antigenproperties.h"

#include <array>

#include "core/Identifiers.h"

namespace {
struct Named {
  std::string_view id;
  Antigenpropertylist* record;
};

// The position in this table becomes the record's `index`: kesa gets 0, cancer gets 9. Keep the
// order equal to `Antigenmind::antigentypelist`, or the indexes no longer agree.
std::array<Named, 10> records() {
  return {{{Identifiers::kesa, &Antigenproperties::v_kesa},
           {Identifiers::hiv, &Antigenproperties::v_hiv},
           {Identifiers::yigan, &Antigenproperties::v_yigan},
           {Identifiers::kuangquan, &Antigenproperties::v_kuangquan},
           {Identifiers::liugan, &Antigenproperties::v_liugan},
           {Identifiers::lianqiu, &Antigenproperties::b_lianqiu},
           {Identifiers::putao, &Antigenproperties::b_putao},
           {Identifiers::shuyi, &Antigenproperties::b_shuyi},
           {Identifiers::youmen, &Antigenproperties::b_youmen},
           {Identifiers::cancer, &Antigenproperties::o_cancer}}};
}
}  // namespace

void Antigenproperties::ensureBuilt() {
  if (invoker == 1) return;
  trigerfunction();
  invoker = 1;
}

int Antigenproperties::trigerfunction() {
  std::array<Named, 10> all = records();
  for (size_t i = 0; i < all.size(); ++i) initAntigen(*all[i].record, static_cast<int>(i));
  return 1;
}

void Antigenproperties::initAntigen(Antigenpropertylist& antigen, int index) {
  antigen.index = index;
  antigen.generatetime = 1.0f;
  antigen.killpower = 10.0f;
  antigen.speed = 1.0f;
  antigen.lifetime = 120.0f;
  antigen.blood = 10.0f;
}

Antigenpropertylist* Antigenproperties::getAntigenType(std::string_view propName) {
  ensureBuilt();
  for (const Named& named : records()) {
    if (named.id == propName) return named.record;
  }
  return nullptr;
}
