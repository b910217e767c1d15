#pragma once

#include <array>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

/// The main menu "Face": four buttons to the stage list, the skirmish setup, the settings and
/// out of the game.
class FaceController : public vt::Component {
 public:
  /// Translation keys of the four buttons, in button order.
  std::array<std::string, 4> menutext{"menu0", "menu1", "menu2", "menu3"};
  /// The buttons' texts, in the same order.
  std::array<vt::Ref<vt::Text>, 4> menus;

  /// Starts the menu music and draws the button texts.
  void start() override;
  /// Each button text := the translation of its key.
  void renderMenus();
  /// Button `index` (0..3) was pressed: a click, then the stage list, the skirmish setup, the
  /// settings, or quit.
  void eventsHandler(int index);
  /// Quits the application.
  void Exit();
};
