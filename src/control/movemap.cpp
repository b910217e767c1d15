#include "control/movemap.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>

#include "control/DotController.h"
#include "control/Thecelltable.h"
#include "control/Toucher.h"
#include "control/TutorialController.h"
#include "control/TutorialSteps.h"
#include "control/aiselect.h"
#include "control/themenus.h"
#include "core/AudioEngineController.h"
#include "core/Finder.h"
#include "core/Globaldatas.h"
#include "core/Identifiers.h"
#include "core/utils.h"
#include "immune/Cellpropertys.h"
#include "immune/Specificcellfunction.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace {
// Touch radius of a cell's kind, added to the tap tolerance (map units).
float cellradius(const vt::GameObject& cell) {
  // A cell without the component or without a property record counts as a point with radius 0, so
  // only the tap tolerance applies to it.
  const Specificcellfunction* function = cell.getComponent<Specificcellfunction>();
  const Propertylist* figures = function ? Cellpropertys::recordOf(function->type) : nullptr;
  return figures ? figures->radius : 0.0f;
}

vt::Input& input() { return vt::Engine::current().service<vt::Input>(); }

vt::Vec3 pixel3(vt::Vec2 p) { return {p.x, p.y, 0.0f}; }

// Distance between touches 0 and 1 in pixels; hypot, because the squares of far-apart but finite
// positions overflow a float.
float fingerdistance(const vt::Input& in) {
  vt::Vec2 a = in.touchPosition(0);
  vt::Vec2 b = in.touchPosition(1);
  return std::hypot(a.x - b.x, a.y - b.y);
}

// `value` within [low, high]; a NaN (which std::clamp passes through) becomes the middle.
float clampNumber(float value, float low, float high) {
  if (std::isnan(value)) return (low + high) * 0.5f;
  // The lower limit is applied last, so it wins if the limits ever cross.
  return std::max(std::min(value, high), low);
}

const std::vector<vt::Ref<vt::GameObject>>* alivecells() {
  Thecelltable* table = Finder::Settctb();
  return table ? &table->aliveimcelllist : nullptr;
}

TutorialController* tutorialOn(vt::GameObject* canvas) {
  return canvas ? canvas->getComponent<TutorialController>() : nullptr;
}
}  // namespace

// Zoom 0.5 gives 27 - 25.55 * 0.5 = 14.225. A NaN zoom lands on the same middle size.
float movemap::sizeOfZoom(float v) { return maxsize - sizerange * clampNumber(v, 0.0f, 1.0f); }

// Exact inverse of sizeOfZoom inside the range, but unclamped: a size above maxsize gives a
// negative zoom, which sizeOfZoom then pulls back to 0.
float movemap::zoomOfSize(float size) { return (size - maxsize) / -sizerange; }

vt::Vec3 movemap::clampToBounds(vt::Vec3 position, float size) {
  // The limits widen as the camera zooms in. At size 27, c is about 0 and x stays within about
  // -4.83 to 4.82; at size 1.45, c is about -14.36 and x may run from about -19.19 to 19.18. The y
  // limits work the same way through b, which goes from 0 to -25.55.
  float c = (2.0f * size * 0.5622f - 30.35f) * 0.5f;
  position.x = clampNumber(position.x, c - 4.83f, 4.82f - c);
  float b = (2.0f * size - 54.0f) * 0.5f;
  position.y = clampNumber(position.y, b - 12.77f, 12.82f - b);
  return position;
}

vt::Camera* movemap::view() const { return gameObject().getComponent<vt::Camera>(); }

void movemap::start() {
  // References that are already set are kept. The canvas has to be resolved before tmls, which is
  // read from it.
  if (!toucher) toucher = Finder::Setthetoucerobj();
  if (vt::GameObject* circle = toucher.get()) scripttcher = circle->getComponent<Toucher>();
  if (!canvas) canvas = Finder::findByPath(Identifiers::tagcanvas);
  if (vt::GameObject* root = canvas.get()) tmls = root->getComponent<themenus>();
}

vt::Vec3 movemap::WorldTouchPos() const {
  vt::Camera* camera = view();
  vt::Vec2 pixel = input().pointerPosition();
  return camera ? camera->screenToWorld(pixel3(pixel)) : pixel3(pixel);
}

void movemap::endTwoDotSelect() {
  showMutilSelector(false);
  intwodotselect = false;
  if (themenus* menus = tmls.get()) menus->changeViewOfMultiSelection();
}

void movemap::update() {
  vt::Input& in = input();
  vt::Camera* camera = view();
  if (!camera) return;
  int n = in.touchCount();
  if (intwodotselect && n == 0) {
    endTwoDotSelect();
    return;
  }
  // When a pinch drops to one finger or none, this frame is used up just to end it, so the finger
  // left behind does not act in the same frame.
  if (n <= 1 && isscale) {
    isscale = false;
    return;
  }
  if (n == 2) {
    marktoucherstart = false;
    if (tmls && tmls->isinmultiselectmode) {
      if (Toucher* circle = scripttcher.get()) circle->Clear(true);
      intwodotselect = true;
      showMutilSelector(true);
      changeMutlSelectorSize();
      return;
    }
    if (isscale) {
      handleScaleMap();
      return;
    }
    // The first two-finger frame only records the starting spread and size. Zooming begins on the
    // next frame, measured against these two values.
    isscale = true;
    basemagnitude = fingerdistance(in);
    recentsize = camera->orthographicSize;
    return;
  }
  if (n == 1 && intwodotselect) {
    endTwoDotSelect();
    return;
  }
  if (tmls && tmls->inslideroption) return;

  // Desktop additions: they only move the camera, so they never disturb a press.
  if (float steps = in.zoomSteps(); steps != 0.0f && n == 0) {
    handleWheelZoom(steps, in.pointerPosition());
  }
  handleKeyPan();

  vt::Vec3 pointer = pixel3(in.pointerPosition());
  if (in.pointerPressed()) {
    // Both positions start at the pointer, so the movement measured in the press frame is 0 and
    // cannot start a pan.
    hit_position = current_position = pointer;
    camera_position = transform().position();
    istouchstarted = true;
    // Every press is timed from zero, even one whose release a pinch swallowed.
    touchtime = 0.0f;
    if (Toucher* circle = scripttcher.get()) circle->Clear(false);
  }
  if (in.pointerHeld()) {
    // While unablecellmove is set, a held pointer neither pans nor runs the press timer.
    // current_position is still updated below, so lifting the lock causes no false jump in speed.
    if (Globaldatas::unablecellmove.empty()) {
      float dt = vt::Engine::current().time().deltaTime;
      float moved =
          vt::Vec2{pointer.x - current_position.x, pointer.y - current_position.y}.length();
      // At 60 frames per second, 10 pixels in a frame is 600 pixels per second and pans, while 5
      // pixels is 300 and does not. With a zero frame time the division is avoided and any
      // movement counts as a pan.
      float speed = dt > 0.0f ? moved / dt : (moved > 0.0f ? panspeed + 1.0f : 0.0f);
      if (speed > panspeed) {
        // Hiding the circle also clears istouchstarted, so a press that has once moved fast cannot
        // go back to being timed as a long press. Its slow frames leave the camera where it is,
        // and the next fast frame catches up.
        toucherOptions(false);
        throt = true;
        LeftMouseDrag();
      } else if (istouchstarted) {
        touchtime = std::min(touchtime + dt, maxtouchtime);
        if (touchtime > TOUCHMINTIME) {
          toucherOptions(true);
          // marktoucherstart keeps Clear(true) to the frame in which the circle starts; later
          // frames let the caught cells build up.
          if (!marktoucherstart) {
            if (Toucher* circle = scripttcher.get()) circle->Clear(true);
          }
          marktoucherstart = true;
        }
      }
    }
    current_position = pointer;
  }
  if (in.pointerReleased()) releasePointer();
}

void movemap::releasePointer() {
  // A press that became a pan ends here without selecting or ordering anything, whatever its
  // touchtime is.
  if (throt) {
    throt = false;
  } else if (touchtime > TOUCHMINTIME) {
    // This call resets touchtime to 0, which is harmless here because the branch has already been
    // chosen.
    toucherOptions(false);
    if (Toucher* circle = scripttcher.get()) {
      circle->isworking = false;
      if (circle->imcelllist.empty()) circle->Clear(true);
    }
  } else if (touchtime < TOUCHMINTIME) {
    tapAt(input().pointerPosition());
  }
  touchtime = 0.0f;
  istouchstarted = false;
  marktoucherstart = false;
}

void movemap::tapAt(vt::Vec2 pixel) {
  vt::Camera* camera = view();
  celltarget = WorldTouchPos();
  // The tolerance is the world width of 20 pixels, so it shrinks as the camera zooms in. In a view
  // 1080 pixels high it is 20 * 54 / 1080 = 1 map unit at size 27. The camera is not checked for
  // null because update returns early without one.
  float tolerance = camera->screenToWorld(pixel3({pixel.x + tappixels, pixel.y})).x -
                    camera->screenToWorld(pixel3(pixel)).x;
  vt::GameObject* nearest = nullptr;
  float nearestdistance = std::numeric_limits<float>::infinity();
  if (const auto* cells = alivecells()) {
    for (const vt::Ref<vt::GameObject>& ref : *cells) {
      vt::GameObject* cell = ref.get();
      if (!cell) continue;
      vt::Vec3 at = cell->transform().position();
      float distance =
          std::sqrt(utils::distanceCalculate(at.x - celltarget.x, at.y - celltarget.y));
      // Equally near: the later cell in the list wins.
      if (distance <= tolerance + cellradius(*cell) && distance <= nearestdistance) {
        nearest = cell;
        nearestdistance = distance;
      }
    }
  }
  if (nearest) {
    // A hit on a cell ends the search even if it has no aiselect, so a tap on a cell is not taken
    // as a move order.
    if (aiselect* select = nearest->getComponent<aiselect>()) select->handleClickOfMovemaoselect();
  } else if (!theselectobj.empty()) {
    // The order runs 0.1 s later and reads celltarget and the selection at that moment, so
    // letCellMove checks its own conditions again.
    invoke("letCellMove", 0.1f, [this] { letCellMove(); });
    toucherOptions(false);
  }
}

void movemap::toucherOptions(bool showtoucher) {
  vt::GameObject* circleobject = toucher.get();
  vt::SpriteRenderer* sprite =
      circleobject ? circleobject->getComponent<vt::SpriteRenderer>() : nullptr;
  if (showtoucher) {
    if (sprite) sprite->setEnabled(true);
    // Showing expects touchtime to be above the threshold, otherwise the scale would be negative.
    // After 1.5 s grown is 1, so the scale is 0.6 and simulateTrigger gets 0.3, half of it. The
    // timer cap of 10 s limits these to 5.7 and 2.85.
    float grown = touchtime - TOUCHMINTIME;
    if (circleobject) {
      vt::Vec3 at = WorldTouchPos();
      vt::Transform& place = circleobject->transform();
      place.setPosition({at.x, at.y, place.position().z});
      place.setLocalScale({grown * 0.6f, grown * 0.6f, 1.0f});
    }
    if (Toucher* circle = scripttcher.get()) {
      circle->isworking = true;
      circle->simulateTrigger(grown * 0.3f);
    }
    return;
  }
  if (sprite) sprite->setEnabled(false);
  istouchstarted = false;
  touchtime = 0.0f;
  if (circleobject) circleobject->transform().setLocalScale({0.0f, 0.0f, 0.0f});
  marktoucherstart = false;
}

void movemap::showMutilSelector(bool isshow) {
  // Hiding does not create the rectangle. If the template is not found, nothing is drawn, yet
  // changeMutlSelectorSize still selects cells.
  if (!mutiselector && isshow) {
    vt::Engine& engine = vt::Engine::current();
    if (const vt::Template* made = engine.resources().findTemplate("mulselect")) {
      mutiselector = &engine.instantiate(*made, canvas.get());
    }
  }
  if (vt::GameObject* rectangle = mutiselector.get()) rectangle->setActive(isshow);
}

void movemap::changeMutlSelectorSize() {
  vt::Input& in = input();
  vt::Camera* camera = view();
  vt::Vec2 t0 = in.touchPosition(0);
  vt::Vec2 t1 = in.touchPosition(1);
  // Sorting x and y separately lets the fingers lie on either diagonal. Touches at (300, 100) and
  // (100, 400) give the corners (100, 100) and (300, 400).
  vt::Vec2 left = t1.x < t0.x ? t1 : t0;
  vt::Vec2 right = t1.x < t0.x ? t0 : t1;
  float y0 = std::min(left.y, right.y);
  float y1 = std::max(left.y, right.y);
  float k = vt::Canvas::screenScale();
  vt::GameObject* rectangle = mutiselector.get();
  if (vt::RectTransform* rect =
          rectangle ? rectangle->getComponent<vt::RectTransform>() : nullptr) {
    // Layout values are pixels divided by the canvas scale; the corners converted to world points
    // below must stay in raw pixels.
    rect->anchoredPosition = {left.x / k, y0 / k};
    rect->sizeDelta = {std::abs(left.x - right.x) / k, std::abs(left.y - right.y) / k};
  }
  vt::Vec3 a = camera->screenToWorld(pixel3({left.x, y0}));
  vt::Vec3 b = camera->screenToWorld(pixel3({right.x, y1}));
  std::vector<vt::Ref<vt::GameObject>> collected;
  if (const auto* cells = alivecells()) {
    for (const vt::Ref<vt::GameObject>& ref : *cells) {
      vt::GameObject* cell = ref.get();
      if (!cell) continue;
      vt::Vec3 at = cell->transform().position();
      // A cell is inside when its centre is, edges included; its radius plays no part. The list is
      // handed over every frame, even when empty.
      if (a.x <= at.x && at.x <= b.x && a.y <= at.y && at.y <= b.y) collected.push_back(ref);
    }
  }
  if (Thecelltable* table = Finder::Settctb()) table->HandleImmuneCellSelect(std::move(collected));
}

void movemap::handleScaleMap() {
  vt::Input& in = input();
  // Measured from the start of the pinch rather than from the last frame, so errors do not add up.
  // Spreading the fingers by 200 pixels adds 0.1 to the zoom and takes 2.555 off the size.
  float v = (fingerdistance(in) - basemagnitude) * pinchrate + zoomOfSize(recentsize);
  // Fingers too far apart for a float to measure give no zoom step.
  if (std::isnan(v)) return;
  view()->orthographicSize = sizeOfZoom(v);
  if (themenus* menus = tmls.get()) menus->setCameraFollow();
}

void movemap::LeftMouseDrag() {
  if (insliderdraging) return;
  vt::Camera* camera = view();
  // update stores the new pointer only after this call, so current_position still holds the
  // previous frame's position. Converting both pixels through the same view cancels out the
  // camera's own movement.
  vt::Vec3 now = camera->screenToWorld(current_position);
  vt::Vec3 down = camera->screenToWorld(hit_position);
  vt::Vec3 target = camera_position;
  target.x -= now.x - down.x;
  target.y -= now.y - down.y;
  target = clampToBounds(target, camera->orthographicSize);
  target.z = transform().position().z;
  transform().setPosition(target);
  myposition = target;
}

void movemap::letCellMove() {
  if ((tmls && tmls->inselectionclicktime) || !Globaldatas::unablecellmove.empty()) return;
  vt::Vec2 pixel = input().pointerPosition();
  bool first = true;
  int bcells = 0;
  for (size_t i = 0; i < theselectobj.size(); ++i) {
    vt::GameObject* cell = theselectobj[i].get();
    if (!cell) continue;
    if (first) {
      first = false;
      AudioEngineController::play("movetargets");
      vt::GameObject* dot = Finder::findByPath("Canvas/dot");
      if (DotController* marker = dot ? dot->getComponent<DotController>() : nullptr) {
        marker->setShowcontroll(pixel.x, pixel.y);
      }
    }
    vt::Ref<vt::GameObject> ordered = cell;
    float x = celltarget.x;
    float y = celltarget.y;
    invoke("handleToSpecificPosition", static_cast<float>(i) * 0.01f, [ordered, x, y] {
      vt::GameObject* target = ordered.get();
      if (aiselect* select = target ? target->getComponent<aiselect>() : nullptr) {
        select->handleToSpecificPosition(x, y);
      }
    });
    if (cell->name() == Identifiers::panelbcell && ++bcells == 2) {
      TutorialController* tutorial = tutorialOn(canvas.get());
      if (tutorial && tutorial->currentstep == TutorialSteps::kOrder) tutorial->receiveMsg(true);
    }
  }
}

void movemap::handleWheelZoom(float steps, vt::Vec2 pointer) {
  vt::Camera* camera = view();
  vt::Vec3 before = camera->screenToWorld(pixel3(pointer));
  // One step equals 120 * 0.0005 = 0.06 zoom, so a step in from size 27 gives about 25.47.
  float v = steps * wheelpixels * pinchrate + zoomOfSize(camera->orthographicSize);
  if (std::isnan(v)) return;
  camera->orthographicSize = sizeOfZoom(v);
  vt::Vec3 after = camera->screenToWorld(pixel3(pointer));
  vt::Vec3 position = transform().position();
  // Shifting by the difference between the two world points puts the same point back under the
  // pointer. The clamp comes last, so near the map's edge that point may still slide.
  position.x += before.x - after.x;
  position.y += before.y - after.y;
  transform().setPosition(clampToBounds(position, camera->orthographicSize));
  if (themenus* menus = tmls.get()) menus->setCameraFollow();
}

void movemap::handleKeyPan() {
  vt::Input& in = input();
  float dx = 0.0f;
  float dy = 0.0f;
  if (in.keyHeld(vt::Key::Left) || in.keyHeld(vt::Key::A)) dx -= 1.0f;
  if (in.keyHeld(vt::Key::Right) || in.keyHeld(vt::Key::D)) dx += 1.0f;
  if (in.keyHeld(vt::Key::Up) || in.keyHeld(vt::Key::W)) dy += 1.0f;
  if (in.keyHeld(vt::Key::Down) || in.keyHeld(vt::Key::S)) dy -= 1.0f;
  if (dx == 0.0f && dy == 0.0f) return;
  vt::Camera* camera = view();
  // Scaling by the camera size keeps the speed on screen the same at every zoom: 32.4 map units
  // per second at size 27. Opposite keys cancel out.
  float step =
      keypanspeed * camera->orthographicSize * vt::Engine::current().time().unscaledDeltaTime;
  vt::Vec3 position = transform().position();
  position.x += dx * step;
  position.y += dy * step;
  position = clampToBounds(position, camera->orthographicSize);
  transform().setPosition(position);
  myposition = position;
}
