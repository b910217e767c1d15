#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace vt {
class Text;
}

/// The rewarded-video offer panel: shows what is offered ("menu_compain", "menu_skirmish",
/// "money" or "protein"), and its confirm and cancel buttons. Confirm hands the video to the
/// screen's offer (`AdditionalAds` on a menu, `Battleoffer` in a battle).
class AdspanelController : public vt::Component {
 public:
  /// What one place's offers came to over the run.
  struct Tally {
    int shown = 0;
    int watched = 0;
    int granted = 0;
  };

  /// The kind of offer shown; empty at first.
  std::string awardstype;
  /// The 25 menu-offer texts, in order.
  std::vector<std::string> cnadslist;
  /// The panel's offer text.
  vt::Ref<vt::Text> adstext;
  /// +1 per money or protein offer set up.
  int rewardcounts_m = 0;
  int rewardcounts_p = 0;

  AdspanelController();
  /// Stores `aw` and shows its text: a random one of the 25 for a menu kind, the translation
  /// of "rewardsmoney" or "rewardsprotein" for a battle kind.
  void setAwardsType(const std::string& aw);
  /// Hides the panel.
  void handleClickOfCancel();
  /// Hides the panel and asks the screen's offer on "Canvas" to load the video.
  void handleClickOfConfirm();

  /// Whether `aw` is one of the two menu kinds.
  static bool isMenuKind(const std::string& aw) {
    return aw == "menu_compain" || aw == "menu_skirmish";
  }
  /// Offers shown, watched and granted per kind over the run (a static holder).
  static std::map<std::string, Tally>& tally();
};
