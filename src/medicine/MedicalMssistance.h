#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

/// A medical assistance item: a count shown in its text, and a 20 s working span whose start
/// and end are recorded. It has no effect on the battle, and the battle scenes place none.
class MedicalMssistance : public vt::Component {
 public:
  /// The count shown: 6 for an item named "glucose", 3 for any other; `kUnlimited` shows "∞".
  int counts = 3;
  /// The count's text.
  vt::Ref<vt::Text> countstext;
  /// Seconds from `StartWork` to `EndWork`.
  float worktime = 20.0f;
  /// Count shown as "∞".
  static constexpr int kUnlimited = 9999999;

  /// One record of the working span: item name, the HUD object's instance id, "on" or "off".
  struct Workrecord {
    std::string name;
    int hudid = 0;
    std::string state;
  };
  /// Records in order of occurrence.
  std::vector<Workrecord> records;

  void awake() override;
  /// Records "on" and schedules `EndWork` after `worktime`.
  void StartWork();
  /// Records "off".
  void EndWork();
  /// The count as shown.
  std::string countText() const;

 private:
  int hudId() const;
};
