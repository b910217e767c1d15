#pragma once

#include "immune/Radarmonitor.h"

/// The T cell's detection area: like `Radarmonitor`, but it marks recognised cancer cells (not
/// the B cell's targets), takes infected organ cells only when a parasite is inside, and does
/// not fire on trigger stay.
class TcellRadarmonitor : public Radarmonitor {
 protected:
  bool admit(vt::GameObject& other) override;
  bool firesOnStay() const override { return false; }
};
