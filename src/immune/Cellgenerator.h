#pragma once

#include <map>
#include <string>
#include <variant>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace vt {
class Image;
class Text;
struct Sprite;
}  // namespace vt

/// One entry of the immune cell panel (an object made from the UI template "Macrophages",
/// named by its panel name, with the buttons "addmore" and "less"): the kind's picture, title
/// and price, and its waiting and alive counts. Each entry keeps the records of all five kinds.
class Cellgenerator : public vt::Component {
 public:
  /// A record value: a picture, a number or a text.
  using Value = std::variant<const vt::Sprite*, int, std::string>;
  /// One kind's entry record: "sprite", "factoryname", "buildcounts", "alivecounts", "cost",
  /// "mhc".
  using Record = std::map<std::string, Value>;

  /// The entry's picture, title, waiting count and alive count.
  vt::Ref<vt::Image> currentimgobj;
  vt::Ref<vt::Text> cellname;
  vt::Ref<vt::Text> currentbuildcounts;
  vt::Ref<vt::Text> currentalivecounts;
  /// Panel name → that kind's entry record.
  std::map<std::string, Record> spritecellimgdic;

  /// Sets the entry up as panel name `name` with marker text `mhc` (B and T entries).
  void propertyInit(const std::string& name, int buildcounts, int alivecounts,
                    const std::string& mhc);
  /// Builds the five kinds' records.
  void initDiction();
  /// One record from its parts.
  static Record factoryTypePropertyInit(const vt::Sprite* sp, const std::string& factoryname,
                                        int buildcounts, int alivecounts, int cos,
                                        const std::string& mhc);
  /// Appends "|" + `mhc` to record `name`'s marker text.
  void updateMhc(const std::string& name, const std::string& mhc);
  /// Stores count `propertyvalue` under `property` ("buildcounts" or "alivecounts") of record
  /// `name` and shows it in the matching text.
  void dynamicPropertyChange(const std::string& name, const std::string& property,
                             int propertyvalue);

  /// A number of record `name` (0 when absent).
  int number(const std::string& name, const std::string& key) const;
  /// A text of record `name` ("" when absent).
  std::string textOf(const std::string& name, const std::string& key) const;
};
