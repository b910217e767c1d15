#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

class Antigenmind;
namespace vt {
class Animator;
}

/// The dendritic cell's antenna: its animation reaches out ("long") and draws back ("back"),
/// reporting its stretch at key frames (`handleBulletpositions`). A pathogen within reach is
/// seized, dragged in at the tip and killed once the antenna is fully drawn in; 0.2 s later
/// the seizure is counted by the cell (`Dcellspciialfn`) and the antenna ends.
class Dcellbullets : public vt::Component {
 public:
  /// The pathogen being seized; none once lost.
  vt::Ref<vt::GameObject> thegb;
  /// Capture key of the seized pathogen (type id + "+" + variation), set when it is killed.
  std::string antiname;
  /// The seized pathogen has been killed.
  bool haskilloption = false;
  /// Base animation speed.
  float BASESPEED = 3.0f;
  /// The cell's speed rate last applied to the animation.
  float cacheparentspeedrate = 1.0f;
  /// The antenna's animation.
  vt::Ref<vt::Animator> anin;
  /// The commander and the antigen container.
  vt::Ref<Antigenmind> mind;
  vt::Ref<vt::GameObject> atgmd;
  /// Its sound piece.
  vt::Ref<vt::GameObject> audio;

  void start() override;
  void update() override { setAnimationFaster(); }
  void onAnimationEvent(std::string_view function, float parameter) override;
  /// A pathogen still held goes free (collider on, mark cleared).
  void onDestroy() override;

  /// Animation speed = cell speed rate × `BASESPEED` when the rate changed.
  void setAnimationFaster();
  /// One key frame of the antenna with stretch `num`.
  void handleBulletpositions(float num);
  /// The antenna is drawn in: kill what is held and end in 0.2 s.
  void handleAntennaReturnsfalse();
  /// Re-enables the pathogen's collider, reports the seizure to the cell, ends the antenna.
  void lateReleaseConstrain();
  /// Sets `thegb`.
  void setTthegb(vt::GameObject* obj) { thegb = obj; }

 private:
  bool returned_ = false;
};
