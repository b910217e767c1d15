#pragma once

#include <string>

#include "body/Organcontroller.h"
#include "platform/animation/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

class Bodycontroller;

/// The heart's controller, on the heart's scene object; its cells are its children. Besides the
/// organ pattern it turns the heart's health into the heart rate shown by the vital signs,
/// reacts to Betaloc and Epinephrine, goes into overload (a rate of 40 or less, or 130 or
/// more) and, after 30 s of overload, into cardiac arrest; an arrest of more than 30 s sends
/// the second brain-damage band "Killer2" through the brain.
class heartcontroller : public Organcontroller {
 public:
  /// Seconds of overload before the heart stops, and of arrest before the second band runs.
  static constexpr double kOverloadSeconds = 30.0;
  static constexpr double kArrestSeconds = 30.0;

  /// A whole organ (health 1) with notice row 2.
  heartcontroller();

  /// The heart's organ cells in registration order (the registry's "heart" list).
  CellList& heartcelllist = cells();
  /// Size of `heartcelllist`, at least 1.
  int& heartcellcounts = cellcounts;
  /// Beats per minute; 0 means the heart has stopped.
  float currentheartrate = 60.0f;
  /// The rate is outside the safe range (40, 130).
  bool isOverload = false;
  /// Game time (s) at which the current overload began.
  double startoverloadtime = 0.0;
  /// The heart is in cardiac arrest.
  bool isstopbeat = false;
  /// Game time (s) at which the arrest began.
  double startCardiacarresttime = 0.0;
  /// The two brain-damage bands ("Killer", "Killer2"), found when the heart starts.
  vt::Ref<vt::GameObject> thekiller;
  vt::Ref<vt::GameObject> thekiller2;
  /// The beat animation, with the float parameters "beat_on_speed" and "beat_stately_speed";
  /// none: the rate is kept all the same.
  vt::Ref<vt::Animator> anim;
  /// The vital signs on `currentcanvas`.
  vt::Ref<Bodycontroller> bcer;

  /// Finds and hides both bands, takes the beat animation and the vital signs, and hands the
  /// fever band to the vital signs.
  void start() override;
  /// Regeneration, then the overload and arrest checks.
  void update() override;

  /// Sets the rate from the health (`heartrateInfluenceFunc`), runs the medicines, reports the
  /// rate and checks the overload. Runs after every band evaluation.
  void heartrateInfluenceFunc();
  /// Applies Betaloc (a rate of 60 or more becomes 60) or else Epinephrine (60 or more, or a
  /// stopped heart, becomes 130; restarting the overload clock for a stopped heart), sets the
  /// beat animation from the rate, and checks the overload when `needcaloverload`. The
  /// medicine helper may call this as soon as a dose is used; it runs every frame anyway.
  void handleMediEffect(bool needcaloverload);
  /// Overload starts when the rate is at most 40 or at least 130 (the clock starts then) and
  /// ends when it lies strictly between.
  void checkOverload();
  /// The beat's length in seconds for a rate (60 / rate), from the animation parameters it
  /// sets: 0.5 / beat_on_speed + 0.5 / beat_stately_speed; 0 for a stopped heart.
  static float beatperiod(float rate);
  /// Whether the medicine `name` is in use (asked of the vital signs).
  bool medicineActive(std::string_view name) const;

 protected:
  void onHealthdegreeChanged() override;

 private:
  void setBeat(float onspeed, float statelyspeed);
  void reportRate();
  double now() const;
};
