#pragma once

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

/// One stage of the stage list: its picture, index, text and the lock picture.
struct LevelitemInfo {
  /// Sprite path of the stage picture ("stageimgs/stage" + index).
  std::string img;
  /// Stage index, 0..9.
  int index = 0;
  /// The entry's text ("Stage 1: Tutorial").
  std::string leveltext;
  /// The lock picture object of the screen.
  vt::Ref<vt::GameObject> lockimg;
};
