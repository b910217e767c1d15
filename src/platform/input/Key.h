#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vt {

/// Keys the game and the engine react to. Android's back button arrives as Escape.
enum class Key {
  Escape,
  Return,
  Space,
  Tab,
  Backspace,
  Left,
  Right,
  Up,
  Down,
  F1,
  F2,
  F3,
  F4,
  F5,
  F6,
  F7,
  F8,
  F9,
  F10,
  F11,
  F12,
  W,
  A,
  S,
  D,
  Count
};

/// The lower-case name of a key ("escape", "f12").
std::string keyName(Key key);
/// The key of a name, case-insensitive ("Escape", "esc", "back", "F12", "enter"); none when
/// unknown.
std::optional<Key> parseKey(std::string_view name);

}  // namespace vt
