#pragma once

#include <optional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

/// One entry of the stage list: the stage's text and picture, and a lock while it is closed.
class LevelitemController : public vt::Component {
 public:
  /// The entry's text.
  vt::Ref<vt::Text> name_text;
  /// The stage picture.
  vt::Ref<vt::Image> levelimg;
  /// The line under the text with the stage's best time; hidden while the stage is not won.
  vt::Ref<vt::Text> besttext;
  /// The entry's lock picture, shown while the stage is locked.
  vt::Ref<vt::GameObject> lockimg;
  /// The stage index, 0..9.
  int index = 0;

  /// Sets the text, the picture (sprite path `img`), the index and the lock.
  void renderGui(const std::string& text, const std::string& img, int inx, bool showlock);
  /// Shows "Best m:ss" for a won stage's best time (seconds), or hides the line.
  void renderBest(std::optional<double> seconds);
  /// A locked entry refuses; an open one clicks and starts "Stage" + index unless the menu
  /// offer steps in.
  void handleImageClick();
  /// Whether the lock is shown.
  bool locked() const;
};
