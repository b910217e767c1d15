#pragma once

#include <vector>

#include "immune/Specificcellfunction.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

/// The detection area of an immune cell, on its child "Radar" beside a trigger collider.
/// Macrophages, natural killers and dendritic cells fire at once at whatever enters, stays in
/// or leaves the area (direct mode); B and T cells queue what they recognise and fire at the
/// queue, oldest first, one shot per 0.3 s (queue mode). Every area also scares off
/// "intelligent" bacteria.
class Radarmonitor : public vt::Component {
 public:
  /// Seconds between two queued shots.
  static constexpr float launchinterval = 0.3f;

  /// Seconds accumulated toward the next shot (queue mode).
  float launchcircletime = 0.0f;
  /// Queued targets, oldest first (queue mode).
  std::vector<vt::Ref<vt::GameObject>> enemystack;
  /// The cell is a B cell (its name contains "bc" or "Bcell").
  bool parentbc = false;
  /// The cell is a T cell (its name contains "Tcell").
  bool istcell = false;

  /// Reads the cell's kind from its name.
  void start() override;
  /// The queue pace.
  void update() override;
  void onTriggerEnter2D(vt::Collider2D& other) override;
  void onTriggerStay2D(vt::Collider2D& other) override;
  void onTriggerExit2D(vt::Collider2D& other) override;

  /// Direct mode: a pathogen is fired at; a dendritic cell that meets the lymph node goes home.
  void launchBullet(vt::GameObject* other);
  /// Sends a free "intelligent" bacterium to a kindling point.
  void sendLeaveMessageToIntellig(vt::GameObject* obj);
  /// Queue mode or direct mode.
  bool queuemode() const { return parentbc || istcell; }
  /// Stays are heard again (the cell may act on them once more).
  void resumeStays() { muteStays(false); }

 protected:
  /// Queue mode, trigger enter: whether `other` is queued (marks set as the variant wants).
  virtual bool admit(vt::GameObject& other);
  /// Whether the variant fires on trigger stay.
  virtual bool firesOnStay() const { return true; }
  /// The immune cell's behaviour on the parent, or null.
  Specificcellfunction* cell() const;
  /// Whether the cell recognises pathogen `other` by its marker.
  bool recognised(const vt::GameObject& other) const;
  /// A dendritic cell holding a marker: the lymph node in reach makes it go home.
  bool carriesMarkerHome() const;

 private:
  // The cell's behaviour, found at start: stay events come every physics step for everything
  // in reach, so a busy cell must turn them away cheaply (and mutes them while it cannot act).
  vt::Ref<Specificcellfunction> owner_;
};
