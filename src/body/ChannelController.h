#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

/// The battle's directory of organs on "Channel": each organ's cell list under a fixed organ
/// key, and the organ choice of pathogens that mutate with the variation "aooc".
class ChannelController : public vt::Component {
 public:
  using CellList = std::vector<vt::Ref<vt::GameObject>>;

  /// Organ scene objects, authored in the scene.
  vt::Ref<vt::GameObject> mind, LUNG, leftlung, rightlung, heart, stomach, liver, kidney, intestine;
  /// Organ key → cell name string, fixed at construction.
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

  /// Switches the debugging aids off and fills the organ lists.
  void start() override;

  /// The organ's own live cell list under `key` ("mind", "LUNG", "heart", "stomach", "liver",
  /// "kidney", "intestine"), or null when the key has no list or its organ is gone.
  const CellList* celltypediction(std::string_view key) const;
  /// The cell name string of an organ key, or "".
  std::string organcellname(std::string_view key) const;
  /// Gives the pathogen `anti` a random target organ of its antigen type: its `aooclist`
  /// becomes that organ's cells and its `aooctype` the organ's cell name string.
  void antigenVariationAoocImplement(vt::GameObject* anti);
  /// Deactivates the debug markers "Circle" and "Centerp" and the debug console.
  void disableDebugData();

 private:
  struct OrganList {
    std::string key;
    vt::Ref<vt::Component> owner;
    const CellList* list = nullptr;
  };
  std::vector<OrganList> lists_;
};
