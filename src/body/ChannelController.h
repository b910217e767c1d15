#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

/// The battle's directory of organs, on the scene object "Channel": each organ's live cell
/// list under its organ key, the target organ of pathogens with the "aooc" variation, and the
/// body's overall health. Organ keys: "mind", "LUNG", "heart", "stomach", "liver", "kidney",
/// "intestine"; the single lungs are also named "leftlung" and "rightlung" but offer no list.
class ChannelController : public vt::Component {
 public:
  /// A list of organ cell objects.
  using CellList = std::vector<vt::Ref<vt::GameObject>>;

  // The organ objects, authored in the scene before the registry starts.
  /// The brain's object, with its `Mindcontroller`.
  vt::Ref<vt::GameObject> mind;
  /// The object holding both lungs, with the `Lungmanager`.
  vt::Ref<vt::GameObject> LUNG;
  /// The left lung's object, with its `Lungcontroller`.
  vt::Ref<vt::GameObject> leftlung;
  /// The right lung's object, with its `Lungcontroller`.
  vt::Ref<vt::GameObject> rightlung;
  /// The heart's object, with its `heartcontroller`.
  vt::Ref<vt::GameObject> heart;
  /// The stomach's object, with its `stomachcontroller`.
  vt::Ref<vt::GameObject> stomach;
  /// The liver's object, with its `Livercontroller`.
  vt::Ref<vt::GameObject> liver;
  /// The object holding both kidneys, with the `KidneyCotroller`.
  vt::Ref<vt::GameObject> kidney;
  /// The intestine's object, with its `Intestinecontroller`.
  vt::Ref<vt::GameObject> intestine;

  /// Organ key → the organ's cell name string: its cell tag, the brain's five tags joined by
  /// underscores. Complete from construction, the two single lungs included; in this order.
  const std::vector<std::pair<std::string, std::string>> organ2cellnamedic{
      {"mind", "wordcell_sportscell_viewcell_mindcell_feelingcell"},
      {"LUNG", "lungcell"},
      {"leftlung", "lungcell"},
      {"rightlung", "lungcell"},
      {"heart", "heartcell"},
      {"stomach", "stocell"},
      {"liver", "livercell"},
      {"kidney", "kidneycell"},
      {"intestine", "intestinecell"}};

  /// Hides the debugging aids, then files the cell lists of the seven organs whose object and
  /// controller are there.
  void start() override;

  /// The organ's own live cell list under `key` ("mind", "LUNG", "heart", "stomach", "liver",
  /// "kidney", "intestine"), not a copy, so cells that register later are in it; null before
  /// `start`, for another key and once the organ's controller is gone. The pointer is valid
  /// for the current call only.
  const CellList* celltypediction(std::string_view key) const;
  /// The cell name string of an organ key (`organ2cellnamedic`), or "" for another key.
  std::string organcellname(std::string_view key) const;

  /// Deactivates the debug markers "Circle" and "Centerp" and every top-level object that
  /// carries the on-device debug console (`vt::DebugConsole`), where they are active.
  void disableDebugData();
  /// Sends the pathogen `anti` against an organ drawn at random from its type's candidates:
  /// its `aooclist` becomes the cells of that organ and its `aooctype` the organ's cell name
  /// string. A type without candidates, a drawn organ that is missing from the scene, or an
  /// object without a pathogen component leaves the pathogen as it was. Called when a
  /// pathogen takes the "aooc" variation, after `start`.
  void antigenVariationAoocImplement(vt::GameObject* anti);
  /// The body's overall health: the smallest of 1 and the seven organs' health degrees. The
  /// brain is evaluated afresh (a full evaluation); the others' stored values are read.
  float getMinumHealthdegree();

  /// The organ keys an "aooc" pathogen of `antigentype` may be sent to, in table order; empty
  /// for a type without a row.
  static std::span<const std::string_view> aoocCandidates(std::string_view antigentype);

 private:
  // One filed organ list: the controller that owns it (so a list is never read after its
  // owner is gone) and the list itself.
  struct OrganList {
    std::string key;
    vt::Ref<vt::Component> owner;
    const CellList* list = nullptr;
  };
  std::vector<OrganList> lists_;
};
