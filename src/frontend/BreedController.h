#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class Skirmishcontroller;

/// One pathogen class panel of the skirmish setup: name, picture and selection mark.
class BreedController : public vt::Component {
 public:
  /// The class name (the game calls it `typename`, a reserved word here).
  vt::Ref<vt::Text> typename_;
  /// The class picture.
  vt::Ref<vt::Image> typeimg;
  /// The selection mark object.
  vt::Ref<vt::GameObject> selectimg;
  /// Whether this class is chosen.
  bool isselect = false;
  /// Position in the setup's class list.
  int index = 0;
  /// The setup screen, found on "Canvas" when first needed.
  vt::Ref<Skirmishcontroller> skctler;

  /// Shows the name and picture (white when selected, dark grey when not) and the mark.
  void renderGUI(const std::string& pa_typename, const std::string& pa_typeimg, bool pa_isselect,
                 int pa_index);
  /// The panel was pressed: a click, then this class becomes the only one selected.
  void handleClickOfBreadPanel();
};
