#pragma once

#include <string>
#include <utility>

/// The property record of one antigen type: its kind word and base numbers.
class Antigenpropertylist {
 public:
  /// Kind word: "virus", "bacterium" or "cancer".
  std::string type;
  /// Antigen type index.
  int index = 0;
  /// Generation time, kill power, speed, lifetime, blood (hit points), fire distance.
  float generatetime = 0.0f;
  float killpower = 0.0f;
  float speed = 0.0f;
  float lifetime = 0.0f;
  float blood = 0.0f;
  float firedistance = 0.0f;

  /// A record of kind `type`.
  explicit Antigenpropertylist(std::string kind) : type(std::move(kind)) {}
};
