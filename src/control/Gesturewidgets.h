#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

class movemap;

/// The HUD widgets of the map gestures, the part of `themenus` that belongs to the camera: the
/// multi-select button with its short click window, the zoom slider (tutorial only) and the
/// camera follow after a zoom. `themenus` derives from it.
class Gesturewidgets : public vt::Component {
 public:
  /// Seconds after a press of the multi-select button during which move orders are dropped.
  static constexpr float selectionclickseconds = 0.11f;
  /// Seconds after the slider's release until single-finger gestures count again.
  static constexpr float sliderreleaseseconds = 0.2f;

  /// The multi-select button is on.
  bool isinmultiselectmode = false;
  /// The button was pressed less than 0.11 s ago.
  bool inselectionclicktime = false;
  /// The zoom slider is being operated.
  bool inslideroption = false;
  /// The multi-select button, made when the HUD starts.
  vt::Ref<vt::GameObject> multis;
  /// The map camera (carries `movemap`) and its gestures.
  vt::Ref<vt::GameObject> camera;
  vt::Ref<movemap> mp;

  /// Makes the multi-select button under "Canvas/Panel" from the registry's template, hooks
  /// its click and hides its "pointer"; hands it to the tutorial guide, or (outside the
  /// tutorial) hides the zoom slider "Canvas/Panel/Slider".
  void initmanySelectionComp();
  /// The button's click: toggles the mode and its picture, and opens the 0.11 s window.
  void handleClickOfManySelection();
  /// Turns the mode off (with its picture) if it is on.
  void changeViewOfMultiSelection();
  /// Zoom slider value (0 far, 1 near): the camera size follows, then the camera follow.
  void setCameraSize(float value);
  void handleMouseDownOfSlideball();
  void handleMouseUpOfSlideball();
  void handleSliderDragStart();
  void handleSliderDragEnd();
  /// Moves the camera onto the first selected cell that still exists, within the bounds.
  void setCameraFollow();

 protected:
  /// The camera's gestures, from `mp`, else from `camera`, else from the main camera.
  movemap* gestures();

 private:
  void showMultisPicture(bool on);
};
