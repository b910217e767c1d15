#pragma once

#include <functional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/ResourceRegistry.h"

class Antigenmind;
class Baseantiprt;

/// The steps every pathogen birth shares (bacteria, viruses, cancer cells): taking the child
/// from the dead pool or a new instance, and bringing it into play beside its mother.
class Pathogenbirth {
 public:
  /// Schedules `birth` as the delayed call "generateDetail" of `mother` GENERATECOUNTS times,
  /// the k-th after `span` / GENERATECOUNTS × k seconds.
  static void scheduleBatch(vt::Component& mother, float span, const std::function<void()>& birth);
  /// The first pooled pathogen of type index `index`, else a new instance of `theresults`
  /// under the antigen container; null when neither exists.
  static vt::GameObject* takeChild(Antigenmind* mind, int index, const vt::Template* theresults);
  /// Names the child `antigentype`, resets it, gives it its variation from `mother`, places it
  /// at the mother's position with a jitter of at most 0.05 on x and y (keeping z), activates
  /// it, and registers it with the commander last, once it is what it will be (a new
  /// instance's own start then finds it registered).
  static void deliver(vt::GameObject& child, Baseantiprt& mother, const std::string& antigentype,
                      Antigenmind* mind);
};
