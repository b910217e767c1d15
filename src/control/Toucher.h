#pragma once

#include <unordered_map>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

class Thecelltable;

/// The long-press selection circle on "Toucher": while a long press is under way it catches
/// every living immune cell within its radius, each once, and makes them the selection.
class Toucher : public vt::Component {
 public:
  /// The cells caught by the current long press, in order of catching, each once.
  std::vector<vt::Ref<vt::GameObject>> imcelllist;
  /// The same cells keyed by instance id.
  std::unordered_map<int, vt::Ref<vt::GameObject>> cellllistdic;
  /// A long press is under way (set and cleared by the map gestures).
  bool isworking = false;
  /// The object that carries `Thecelltable` (set in the scene; "thecell" when unset).
  vt::Ref<vt::GameObject> immunemanager;
  /// Its `Thecelltable`, fetched at start.
  vt::Ref<Thecelltable> tctb;

  /// Switches its own trigger area off (it catches by distance) and fetches `tctb`.
  void start() override;
  /// New empty catch lists; with `needclearbefore` the selection becomes the new empty list.
  void Clear(bool needclearbefore);
  /// While working: every living cell within `distense` world units of the circle's centre
  /// that is not caught yet is caught, in alive-list order; any catch runs handleInRange().
  void simulateTrigger(float distense);
  /// The caught cells, in order of catching, become the selection.
  void handleInRange();

 private:
  Thecelltable* table();
  // Catch order of cellllistdic (its values, as caught).
  std::vector<vt::Ref<vt::GameObject>> caught_;
};
