#pragma once

#include <string_view>

#include "pathogens/Antigenpropertylist.h"

/// One property record per antigen type id, built on first use. A static holder. The records
/// are descriptive: the pathogen behaviours take their numbers from their own constants.
class Antigenproperties {
 public:
  static inline Antigenpropertylist v_kesa{"virus"};
  static inline Antigenpropertylist v_hiv{"virus"};
  static inline Antigenpropertylist v_yigan{"virus"};
  static inline Antigenpropertylist v_kuangquan{"virus"};
  static inline Antigenpropertylist v_liugan{"virus"};
  static inline Antigenpropertylist b_lianqiu{"bacterium"};
  static inline Antigenpropertylist b_putao{"bacterium"};
  static inline Antigenpropertylist b_shuyi{"bacterium"};
  static inline Antigenpropertylist b_youmen{"bacterium"};
  static inline Antigenpropertylist o_cancer{"cancer"};
  /// 1 once the table is built.
  static inline int invoker = 0;

  /// Sets every record's base numbers in type index order; returns 1.
  static int trigerfunction();
  /// index = `index`, generatetime 1, killpower 10, speed 1, lifetime 120, blood 10;
  /// firedistance is left as it is.
  static void initAntigen(Antigenpropertylist& antigen, int index);
  /// The record of the type id `propName`, or null for any other string.
  static Antigenpropertylist* getAntigenType(std::string_view propName);
  /// Does nothing.
  static void specificAntigenPropertyInit(int /*index*/) {}

 private:
  static void ensureBuilt();
};
