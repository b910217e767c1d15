#pragma once

#include <map>
#include <string>

#include "control/Medirow.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

/// One row of the medicine panel, on an object named after its medicine id: the icon, the
/// translated name with the price, the doses bought and the selection mark.
class Medigenerator : public vt::Component, public Medirow {
 public:
  /// A medicine's record: its icon sprite path, doses bought and not used, marked for use.
  struct Record {
    std::string sprite;
    int counts = 0;
    bool isselect = false;
  };
  /// Records of all seven medicine ids; a row uses the one of its own id.
  std::map<std::string, Record> medictiondiction;
  /// The row's icon, name-and-price text, dose count text and selection mark.
  vt::Ref<vt::Image> currentimgobj;
  vt::Ref<vt::Text> medinameobj;
  vt::Ref<vt::Text> currentcounts;
  vt::Ref<vt::Image> selecticon;

  /// Resource folder of the icons; the icon of catalogue entry n is "med_" + n.
  static constexpr const char* kIconFolder = "medicineicon";

  /// Records for the seven ids, each with its icon "medicineicon/med_<n>", 0 doses, unmarked.
  void initMedictiondiction();
  void renderUI(const std::string& mediname, int counts) override;
  void dynamicPropertyChange(const std::string& name, const std::string& property,
                             int value) override;
  void dynamicPropertyChange(const std::string& name, const std::string& property,
                             bool value) override;
  int counts(const std::string& name) const override;
  bool isselect(const std::string& name) const override;

  /// The mark picture for a mark state: "medicineicon/medi_true" or "medicineicon/medi_false".
  static std::string markSprite(bool selected);
  /// A price as a plain decimal number ("400", "12.5").
  static std::string priceText(float price);
};
