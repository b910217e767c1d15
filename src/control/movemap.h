#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Vec.h"

class Toucher;
class themenus;
namespace vt {
class Camera;
}

/// The map gestures, on the battle camera: one finger moved fast pans, two fingers pinch-zoom
/// (or draw the selection rectangle while the multi-select button is on), a finger held still
/// for more than half a second grows the long-press circle, a short tap on an immune cell
/// selects it and a short tap elsewhere sends the selection there. On the desktop the wheel
/// zooms by the pinch rule about the pointer and the arrow keys and WASD pan. Screen positions
/// are pixels (origin bottom-left); camera positions are map units.
class movemap : public vt::Component {
 public:
  /// Camera size (orthographic half-height) at zoom 0 (far) and its fall to zoom 1 (near):
  /// size = maxsize - sizerange * zoom, from 27 down to 1.45.
  static constexpr float maxsize = 27.0f;
  static constexpr float sizerange = 25.55f;
  /// Zoom range covered per pixel of finger spread in a pinch.
  static constexpr float pinchrate = 0.0005f;
  /// A pointer moving faster than this (pixels per second) pans.
  static constexpr float panspeed = 400.0f;
  /// Screen pixels whose world width is the tap tolerance.
  static constexpr float tappixels = 20.0f;
  /// Cap of the press timer, seconds.
  static constexpr float maxtouchtime = 10.0f;

  /// Pointer position at touch-down (pixels).
  vt::Vec3 hit_position;
  /// Pointer position in the previous frame while held (pixels).
  vt::Vec3 current_position;
  /// Camera position at touch-down.
  vt::Vec3 camera_position;
  /// Last camera position set by a pan.
  vt::Vec3 myposition;
  /// A two-finger selection rectangle is under way.
  bool intwodotselect = false;
  /// World point of the last tap: the move target.
  vt::Vec3 celltarget;
  /// The current selection (destroyed cells may stay in it; every user skips them).
  std::vector<vt::Ref<vt::GameObject>> theselectobj;
  /// Seconds the pointer has been held still.
  float touchtime = 0.0f;
  /// A press is being timed.
  bool istouchstarted = false;
  /// The long-press circle has started in this press.
  bool marktoucherstart = false;
  /// The long-press circle (carries `Toucher`); "Toucher" when unset.
  vt::Ref<vt::GameObject> toucher;
  vt::Ref<Toucher> scripttcher;
  /// The selection rectangle, made on first use from the UI template "mulselect" under canvas.
  vt::Ref<vt::GameObject> mutiselector;
  /// The zoom slider's knob is being dragged.
  bool insliderdraging = false;
  /// Long-press threshold, seconds.
  float TOUCHMINTIME = 0.5f;
  /// The current press has become a pan.
  bool throt = false;
  /// The battle UI root (carries `themenus`); "Canvas" when unset.
  vt::Ref<vt::GameObject> canvas;
  vt::Ref<themenus> tmls;
  /// A pinch is under way.
  bool isscale = false;
  /// Finger distance at pinch start (pixels).
  float basemagnitude = 1.0f;
  /// Camera size at pinch start.
  float recentsize = 0.0f;
  /// Desktop: the finger spread one wheel step stands for (pixels), and the key pan speed in
  /// camera sizes per second of real time.
  float wheelpixels = 120.0f;
  float keypanspeed = 1.2f;

  /// Camera size of zoom value `v` (clamped to [0, 1]), and the zoom value of a size.
  static float sizeOfZoom(float v);
  static float zoomOfSize(float size);
  /// `position` with x and y clamped to the camera bounds for size `size` (upper limit first,
  /// then lower); z kept.
  static vt::Vec3 clampToBounds(vt::Vec3 position, float size);

  void start() override;
  /// The gesture machine, once per frame.
  void update() override;

  /// Shows the long-press circle at the pointer, grown by the press time, and lets it catch
  /// cells; or hides it and ends the press timing.
  void toucherOptions(bool showtoucher);
  /// Shows or hides the selection rectangle (made on first show).
  void showMutilSelector(bool isshow);
  /// Fits the rectangle between touches 0 and 1 and selects the cells inside it.
  void changeMutlSelectorSize();
  /// One pinch step: the size follows the change of finger distance since the pinch began.
  void handleScaleMap();
  /// One pan step: the camera stays anchored to the touch-down point.
  void LeftMouseDrag();
  /// The move order to `celltarget` for every existing selected cell, staggered 10 ms apart.
  void letCellMove();
  /// The pointer's screen position as a world point (z: the camera's).
  vt::Vec3 WorldTouchPos() const;
  void setInDragValue(bool value) { insliderdraging = value; }
  void makeThrotfalse() { throt = false; }
  /// Desktop: zooms by `steps` wheel steps as a pinch of `wheelpixels` per step would, keeping
  /// the world point under screen pixel `pointer` in place.
  void handleWheelZoom(float steps, vt::Vec2 pointer);
  /// Desktop: pans by the held arrow or WASD keys, within the bounds.
  void handleKeyPan();

 private:
  vt::Camera* view() const;
  void endTwoDotSelect();
  void releasePointer();
  void tapAt(vt::Vec2 pixel);
};
