#include "control/TutorialController.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "control/Thecelltable.h"
#include "control/TutorialSteps.h"
#include "control/aiselect.h"
#include "control/movemap.h"
#include "control/themenus.h"
#include "core/AudioEngineController.h"
#include "core/Finder.h"
#include "core/Identifiers.h"
#include "core/Language.h"
#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextRasterizer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextLayout.h"

namespace {

// What each step shows. A step without a turn shows the pointer turned 45 degrees (up and to
// the left). The arrow's place is worked out every frame from what it points at (a HUD element
// the scene names, or a point of the map), so "at" is only where it starts.
struct StepLook {
  bool pointer;
  vt::Vec2 at;
  bool rotate;
  // Read only when rotate is true; -135, for instance, points down and to the right.
  float degrees;
  // The key is stored as true in the step's record. renderTheinstruct() and mapAim() look for the
  // same spelling, so a change must be made in all three places.
  const char* aim;  // "" or the key of the aim
};

// The row number is the step number. setInstructionIndex(), initInstruction() and
// renderTheinstruct() test steps by number, so inserting a row shifts the meaning of those tests.
constexpr StepLook kLooks[TutorialController::kSteps] = {
    {false, {0.0f, 0.0f}, false, 0.0f, ""},
    {true, {470.0f, -123.0f}, false, 0.0f, ""},
    {true, {644.0f, -123.0f}, false, 0.0f, ""},
    {true, {80.0f, -123.0f}, false, 0.0f, ""},
    {true, {290.0f, -123.0f}, false, 0.0f, ""},
    {true, {200.0f, -170.0f}, false, 0.0f, ""},
    {true, {570.0f, -1150.0f}, true, -135.0f, ""},
    {true, {0.0f, 0.0f}, false, 0.0f, "torwardslymph"},
    {true, {0.0f, 0.0f}, false, 0.0f, "torwardanti"},
    {true, {0.0f, 0.0f}, false, 0.0f, "torwardmacph"},
    {false, {0.0f, 0.0f}, false, 0.0f, "torwardmacph"},
    {true, {0.0f, 0.0f}, false, 0.0f, "torwardanti"},
    {false, {0.0f, 0.0f}, false, 0.0f, ""},
    {true, {0.0f, 0.0f}, false, 0.0f, "torwardsdentri"},
    {true, {0.0f, 0.0f}, false, 0.0f, "torwardsdentri"},
    {true, {0.0f, 0.0f}, false, 0.0f, "torwardsdentri"},
    {true, {0.0f, 0.0f}, false, 0.0f, "torwardputaocenter"},
    {true, {0.0f, 0.0f}, false, 0.0f, "torwardslymph"},
    {true, {0.0f, 0.0f}, false, 0.0f, "torwardslymph"},
    {true, {456.0f, -578.0f}, true, -180.0f, ""},
    {false, {0.0f, 0.0f}, false, 0.0f, "torwardsbcell"},
    {true, {0.0f, 0.0f}, true, -225.0f, "torwardstarget"},
};
}  // namespace

bool TutorialController::flag(const Record& r, const std::string& key) {
  auto it = r.find(key);
  if (it == r.end()) return false;
  const bool* value = std::get_if<bool>(&it->second);
  return value && *value;
}

void TutorialController::start() {
  toucher = Finder::Setthetoucerobj();
  if (aiselect* first = selectionOf(firstmacph.get())) first->setTuctrller(&gameObject());
  setsLymphCellType();
  initInstruction();
  // Needs the records built above. Several of the parts switched off below come back with later
  // steps: the map gestures at 9, the toucher at 12, the dendritic cell when step 12 ends.
  setInstructionIndex(false);
  for (const char* part :
       {"shrinkcomp", "movemap", "toucher", "firstdentri", "circlemark", "multiselect"}) {
    disableMethods(part, false);
  }
  fixCellName();
}

void TutorialController::initInstruction() {
  stepdes.clear();
  for (int n = 0; n < kSteps; ++n) {
    const StepLook& look = kLooks[n];
    Record r;
    r["name"] = "step" + std::to_string(n);
    r["index"] = n;
    r["des"] = Language::getTextTranslate("step" + std::to_string(n));
    r["needshowpointter"] = look.pointer;
    r["pointerposition"] = look.at;
    if (look.rotate) {
      r["needrotate"] = true;
      r["rotationdeg"] = look.degrees;
    }
    r["shownext"] = true;
    if (*look.aim) r[look.aim] = true;
    if (n == TutorialSteps::kSelectMacrophageAgain) r["isten"] = true;
    if (n == TutorialSteps::kMultiSelect) r["neeshowhand"] = true;
    stepdes.push_back(std::move(r));
  }
}

void TutorialController::receiveMsg(bool islast) {
  if (!islast) {
    setInstructionIndex(true);
    return;
  }
  finished = true;
  for (const char* part : {"circlemark", "nextimg", "pointer", "dialogpanel", "shrinkcomp"}) {
    disableMethods(part, false);
  }
  showThePathogens();
  if (aiselect* first = selectionOf(firstmacph.get())) first->setTutorialcellType("");
}

void TutorialController::handleClickOfNext() {
  AudioEngineController::play("uiclick");
  setInstructionIndex(false);
}

void TutorialController::setInstructionIndex(bool autotrigger) {
  aiselect* macrophage = selectionOf(firstmacph.get());
  if (macrophage && macrophage->getCurrentMode() == "findfirstanti") return;
  int s = currentstep;
  if (s == TutorialSteps::kSelectMacrophage || s == TutorialSteps::kSelectMacrophageAgain) {
    currentstep = isSelected(firstmacph.get()) ? TutorialSteps::kAttack : TutorialSteps::kSelectMacrophageAgain;
    renderTheinstruct();
    return;
  }
  if (s == TutorialSteps::kSelectDendritic || s == TutorialSteps::kSelectDendriticAgain) {
    currentstep =
        isSelected(firstdentri.get()) ? TutorialSteps::kCatchMarker : TutorialSteps::kSelectDendriticAgain;
    renderTheinstruct();
    return;
  }
  if (s == TutorialSteps::kLongPress && isSelected(firstmacph.get())) return;
  if (!autotrigger && s >= TutorialSteps::kCatchMarker) return;
  if (s >= kSteps - 1) return;
  currentstep = s + 1;
  if (s == TutorialSteps::kLongPress) disableMethods("firstdentri", true);
  renderTheinstruct();
  switch (currentstep) {
    case TutorialSteps::kSelectMacrophage:
      disableMethods("movemap", true);
      break;
    case TutorialSteps::kLongPress:
      disableMethods("toucher", true);
      break;
    case TutorialSteps::kMultiSelect:
      disableMethods("toucher", true);
      disableMethods("multis", true);
      disableMethods("multis_pointer", true);
      break;
    case TutorialSteps::kOrder:
      disableMethods("multis_pointer", false);
      break;
    default:
      break;
  }
}

void TutorialController::renderTheinstruct() {
  if (currentstep < 0 || currentstep >= static_cast<int>(stepdes.size())) return;
  const Record& r = stepdes[currentstep];
  if (currentstep == TutorialSteps::kAttack) setFirstKill();
  vt::GameObject* p = pointer.get();
  if (flag(r, "needshowpointter")) {
    show(p, true);
    if (vt::RectTransform* rect = p ? p->getComponent<vt::RectTransform>() : nullptr) {
      rect->anchoredPosition = std::get<vt::Vec2>(r.at("pointerposition"));
    }
  } else {
    show(p, false);
  }
  turnPointer(has(r, "needrotate") ? std::get<float>(r.at("rotationdeg")) : 45.0f);
  if (has(r, "torwardslymph")) changePointTransform(p, -180.0f, lymph.get(), kTipGap);
  if (has(r, "torwardanti")) changePointTransform(p, -180.0f, firstanti.get(), kTipGap);
  if (has(r, "torwardmacph")) changePointTransform(p, -180.0f, firstmacph.get(), kTipGap);
  if (has(r, "torwardsdentri")) changePointTransform(p, -180.0f, firstdentri.get(), kTipGap);
  if (has(r, "torwardputaocenter")) changePointTransform(p, -180.0f, nullptr, kTipGap);
  show(multiselect.get(), has(r, "torwardsbcell"));
  if (has(r, "torwardstarget")) {
    show(circlemark.get(), true);
    changePointTransform(p, -225.0f, circlemark.get(), kTipGap);
  }
  if (has(r, "isten")) show(p, true);
  if (dialogtext) dialogtext->text = std::get<std::string>(r.at("des"));
  show(nextimg.get(), flag(r, "shownext"));
  show(longpresshint.get(), currentstep == TutorialSteps::kLongPress);
  show(putaomark.get(), currentstep == TutorialSteps::kCatchMarker);
  // A step about the map brings the camera near enough to press what it points at.
  if (std::optional<vt::Vec3> focus = mapAim()) startGlide(*focus);
  placePointer();
  placeDialog();
}

void TutorialController::disableMethods(const std::string& type, bool value) {
  if (type == "shrinkcomp") {
    show(shrinkcomp.get(), false);
  } else if (type == "movemap") {
    if (themenus* menus = gameObject().getComponent<themenus>()) menus->setMapGestures(value);
  } else if (type == "toucher") {
    show(toucher.get(), value);
  } else if (type == "firstdentri") {
    show(firstdentri.get(), value);
  } else if (type == "pointer") {
    show(pointer.get(), value);
  } else if (type == "nextimg") {
    show(nextimg.get(), value);
  } else if (type == "circlemark") {
    show(circlemark.get(), value);
  } else if (type == "dialogpanel") {
    show(dialogpanel.get(), value);
  } else if (type == "multiselect") {
    show(multiselect.get(), value);
  } else if (type == "multis") {
    show(multis.get(), value);
  } else if (type == "multis_pointer") {
    show(multis ? multis->findChild("pointer") : nullptr, value);
  }
}

void TutorialController::Setmultis(vt::GameObject* ms) {
  multis = ms;
  if (ms) ms->setActive(false);
}

void TutorialController::setFirstKill() {
  if (aiselect* first = selectionOf(firstmacph.get())) {
    first->setCurrentmode("findfirstanti", firstanti.get());
  }
}

void TutorialController::changePointTransform(vt::GameObject* p, float rtatdeg,
                                              vt::GameObject* target, float offset) {
  // Sets pointerdeg, which pointerDirection() reads below, so it must come first.
  turnPointer(rtatdeg);
  vt::RectTransform* rect = p ? p->getComponent<vt::RectTransform>() : nullptr;
  vt::Camera* view = vt::Camera::main();
  float k = canvasScale();
  if (!rect || !view || k <= 0.0f) return;
  // A null target means kPutaoCenter, which is how the step without an object for its aim passes
  // it.
  vt::Vec3 world =
      target ? target->transform().position() : vt::Vec3{kPutaoCenter.x, kPutaoCenter.y, 0.0f};
  vt::Vec3 screen = view->worldToScreen(world);
  // The tip lands `offset` short of the target's screen point, whatever the zoom.
  vt::Vec2 d = pointerDirection();
  float reach = kTipReach + offset;
  // Dividing by k turns pixels into canvas units. At -180 degrees d is (0, -1), so the pointer is
  // put reach units above the target.
  float x = screen.x / k - d.x * reach;
  float y = coordinatesConvert(screen.y / k) - d.y * reach;
  rect->anchoredPosition = {x, y};
}

float TutorialController::coordinatesConvert(float yvalue) const {
  vt::Renderer& screen = vt::Engine::current().service<vt::Renderer>();
  float height = static_cast<float>(screen.screenHeight());
  float top = 1.0f;
  vt::GameObject* p = pointer.get();
  vt::GameObject* parent = p ? p->parent() : nullptr;
  if (vt::RectTransform* rect = parent ? parent->getComponent<vt::RectTransform>() : nullptr) {
    top = rect->anchorMax.y;
  }
  float k = canvasScale();
  // Turns a height above the screen's bottom into one measured from the parent's upper anchor.
  // With top = 1, a screen 1920 high and k = 1.5, a yvalue of 500 becomes 500 - 1280 = -780.
  return yvalue - top * height / (k > 0.0f ? k : 1.0f);
}

float TutorialController::canvasScale() const {
  vt::GameObject* p = pointer.get();
  vt::Canvas* canvas = p ? p->getComponentInParent<vt::Canvas>() : nullptr;
  if (canvas) return canvas->scaleFactor();
  return vt::Canvas::screenScale();
}

vt::Vec2 TutorialController::pointerDirection() const {
  float radians = pointerdeg * std::numbers::pi_v<float> / 180.0f;
  // Zero degrees points up and angles grow counterclockwise: 90 gives (-1, 0), left, and -180
  // gives (0, -1), down.
  return {-std::sin(radians), std::cos(radians)};
}

std::optional<vt::Vec3> TutorialController::mapAim() const {
  if (currentstep < 0 || currentstep >= static_cast<int>(stepdes.size())) return std::nullopt;
  const Record& r = stepdes[static_cast<size_t>(currentstep)];
  auto at = [](const vt::Ref<vt::GameObject>& object) -> std::optional<vt::Vec3> {
    if (!object) return std::nullopt;
    return object->transform().position();
  };
  if (has(r, "torwardslymph")) return at(lymph);
  if (has(r, "torwardanti")) return at(firstanti);
  if (has(r, "torwardmacph")) return at(firstmacph);
  if (has(r, "torwardsdentri")) return at(firstdentri);
  if (has(r, "torwardputaocenter")) return vt::Vec3{kPutaoCenter.x, kPutaoCenter.y, 0.0f};
  if (has(r, "torwardstarget")) return at(circlemark);
  if (has(r, "torwardsbcell")) {
    // The middle of the living B cells the player must select together.
    Thecelltable* camp = Finder::Settctb();
    vt::Vec3 sum{};
    int n = 0;
    for (const auto& ref : camp ? camp->aliveimcelllist : std::vector<vt::Ref<vt::GameObject>>{}) {
      if (!ref || ref->name() != Identifiers::panelbcell) continue;
      sum = sum + ref->transform().position();
      ++n;
    }
    if (n > 0) return sum * (1.0f / static_cast<float>(n));
  }
  if (currentstep == TutorialSteps::kLongPress && firstmacph) {
    vt::Vec2 blank = blankPoint();
    return vt::Vec3{blank.x, blank.y, 0.0f};
  }
  return std::nullopt;
}

std::optional<vt::Vec2> TutorialController::aimPoint() const {
  if (currentstep < 0 || currentstep >= kSteps) return std::nullopt;
  const std::string& path = pointeraims[static_cast<size_t>(currentstep)];
  if (!path.empty()) {
    vt::GameObject* element = vt::Engine::current().find(path);
    // A hidden HUD element gives no target rather than the map aim, so the pointer keeps its last
    // place.
    if (!element || !element->activeInHierarchy()) return std::nullopt;
    std::optional<vt::Rect> rect = vt::RectTransform::screenRect(*element);
    if (!rect) return std::nullopt;
    return rect->center();
  }
  std::optional<vt::Vec3> world = mapAim();
  vt::Camera* view = vt::Camera::main();
  if (!world || !view) return std::nullopt;
  vt::Vec3 screen = view->worldToScreen(*world);
  return vt::Vec2{screen.x, screen.y};
}

std::optional<vt::Vec2> TutorialController::pointerTip() const {
  vt::GameObject* p = pointer.get();
  if (!p || !p->activeInHierarchy()) return std::nullopt;
  std::optional<vt::Rect> rect = vt::RectTransform::screenRect(*p);
  if (!rect) return std::nullopt;
  vt::Vec2 d = pointerDirection();
  float k = canvasScale();
  return rect->center() + vt::Vec2{d.x, d.y} * (kTipReach * k);
}

vt::Vec2 TutorialController::blankPoint() const {
  if (blank_) return *blank_;
  vt::Vec3 at = firstmacph ? firstmacph->transform().position() : vt::Vec3{};
  return {at.x + kBlankOffset.x, at.y + kBlankOffset.y};
}

bool TutorialController::pressableBlank(vt::Vec2 point) const {
  vt::Camera* view = vt::Camera::main();
  if (!view) return false;
  // Far enough from every immune cell that the growing circle of a long press catches none.
  if (Thecelltable* camp = Finder::Settctb()) {
    for (const auto& ref : camp->aliveimcelllist) {
      if (!ref) continue;
      vt::Vec3 c = ref->transform().position();
      if (std::hypot(c.x - point.x, c.y - point.y) < kBlankClearance) return false;
    }
  }
  vt::Vec3 screen = view->worldToScreen({point.x, point.y, 0.0f});
  vt::Renderer& r = vt::Engine::current().service<vt::Renderer>();
  float margin = kBlankMargin * canvasScale();
  if (screen.x < margin || screen.y < margin ||
      screen.x > static_cast<float>(r.screenWidth()) - margin ||
      screen.y > static_cast<float>(r.screenHeight()) - margin) {
    return false;
  }
  // Open map under the fingertip and all round it: no HUD element takes the press.
  vt::EventSystem& events = vt::Engine::current().service<vt::EventSystem>();
  for (vt::Vec2 d : {vt::Vec2{0.0f, 0.0f}, vt::Vec2{1.0f, 0.0f}, vt::Vec2{-1.0f, 0.0f},
                     vt::Vec2{0.0f, 1.0f}, vt::Vec2{0.0f, -1.0f}}) {
    if (events.raycast(vt::Vec2{screen.x, screen.y} + d * margin)) return false;
  }
  return true;
}

// Keeps the fingertip of step 12 on empty ground a finger can long-press: the point beside the
// first macrophage while it is pressable, else the nearest pressable one around it.
void TutorialController::chooseBlankPoint() {
  if (blank_ && pressableBlank(*blank_)) return;
  vt::Vec3 at = firstmacph ? firstmacph->transform().position() : vt::Vec3{};
  vt::Vec2 centre{at.x, at.y};
  vt::Vec2 first = centre + kBlankOffset;
  if (pressableBlank(first)) {
    blank_ = first;
    return;
  }
  float start = std::atan2(kBlankOffset.y, kBlankOffset.x);
  for (float radius : {kBlankOffset.length(), 1.5f * kBlankOffset.length()}) {
    for (int i = 1; i < 16; ++i) {
      // Alternately either side of the first direction, turning further each time.
      float turn = static_cast<float>((i + 1) / 2) * (i % 2 ? 1.0f : -1.0f) *
                   std::numbers::pi_v<float> / 8.0f;
      vt::Vec2 p = centre + vt::Vec2{std::cos(start + turn), std::sin(start + turn)} * radius;
      if (pressableBlank(p)) {
        blank_ = p;
        return;
      }
    }
  }
  // Nothing pressable in sight: the first point, which the camera brings into view.
  blank_ = std::nullopt;
}

void TutorialController::update() {
  float dt = vt::Engine::current().time().unscaledDeltaTime;
  if (finished) {
    glide(dt);
    return;
  }
  glide(dt);
  placePointer();
  if (currentstep == 12 && !glide_.on) chooseBlankPoint();
  placeLongPressHint();
  placeDialog();
}

void TutorialController::placePointer() {
  vt::GameObject* p = pointer.get();
  vt::RectTransform* rect = p ? p->getComponent<vt::RectTransform>() : nullptr;
  if (!rect || !p->activeSelf()) return;
  std::optional<vt::Vec2> target = aimPoint();
  float k = canvasScale();
  if (!target || k <= 0.0f) return;
  vt::Vec2 d = pointerDirection();
  float reach = kTipReach + kTipGap;
  rect->anchoredPosition = {target->x / k - d.x * reach,
                            coordinatesConvert(target->y / k) - d.y * reach};
}

void TutorialController::placeLongPressHint() {
  vt::GameObject* hint = longpresshint.get();
  vt::RectTransform* rect = hint ? hint->getComponent<vt::RectTransform>() : nullptr;
  vt::Camera* view = vt::Camera::main();
  float k = canvasScale();
  if (!rect || !hint->activeSelf() || !view || k <= 0.0f) return;
  vt::Vec2 blank = blankPoint();
  vt::Vec3 screen = view->worldToScreen({blank.x, blank.y, 0.0f});
  // With anchors in the lower left corner, screen position divided by k is the anchored position,
  // without coordinatesConvert().
  rect->anchorMin = rect->anchorMax = {0.0f, 0.0f};
  rect->anchoredPosition = {screen.x / k, screen.y / k};
}

// The dialog stays along the bottom unless what the step is about (the arrow's target, the
// fingertips) lies behind it; then it moves under the top bar.
void TutorialController::placeDialog() {
  vt::GameObject* dialog = dialogpanel.get();
  vt::RectTransform* rect = dialog ? dialog->getComponent<vt::RectTransform>() : nullptr;
  float k = canvasScale();
  if (!rect || k <= 0.0f) return;
  float lowest = 1e9f;
  if (std::optional<vt::Vec2> target = aimPoint()) lowest = std::min(lowest, target->y / k);
  for (vt::GameObject* hint : {multiselect.get(), longpresshint.get()}) {
    if (!hint || !hint->activeInHierarchy()) continue;
    for (vt::GameObject* tip : hint == multiselect.get() ? hint->children()
                                                         : std::vector<vt::GameObject*>{hint}) {
      if (std::optional<vt::Rect> r = vt::RectTransform::screenRect(*tip)) {
        lowest = std::min(lowest, r->y / k);
      }
    }
  }
  fitDialog(*rect, k);
  float height = rect->sizeDelta.y;
  bool low = lowest < dialogbottom + height + kTipReach;
  rect->anchorMin = rect->anchorMax = rect->pivot = {0.5f, low ? 1.0f : 0.0f};
  rect->anchoredPosition.y = low ? -dialogtop : dialogbottom;
}

// The dialog grows with its text, so a long step wraps onto more lines at its own size instead
// of shrinking.
void TutorialController::fitDialog(vt::RectTransform& rect, float k) {
  vt::Text* text = dialogtext.get();
  vt::RectTransform* box = text ? text->gameObject().getComponent<vt::RectTransform>() : nullptr;
  if (!box) return;
  // The text's box is the dialog less fixed margins (negative size deltas when stretched).
  float width = rect.sizeDelta.x + box->sizeDelta.x;
  float margins = -box->sizeDelta.y;
  int pixels = static_cast<int>(std::lround(width * k));
  if (text->text == fitted_.text && pixels == fitted_.width) return;
  vt::TextRasterizer& rasterizer = vt::Engine::current().service<vt::TextRasterizer>();
  int needed = vt::TextLayout::wrappedHeight(*text, rasterizer, pixels, k);
  if (needed <= 0) return;
  fitted_ = {text->text, pixels};
  rect.sizeDelta.y = std::max(dialogheight, static_cast<float>(needed) / k + margins + 6.0f);
}

void TutorialController::startGlide(vt::Vec3 focus) {
  vt::Camera* view = vt::Camera::main();
  if (!view) return;
  vt::Vec3 screen = view->worldToScreen(focus);
  vt::Renderer& r = vt::Engine::current().service<vt::Renderer>();
  float w = static_cast<float>(r.screenWidth()), h = static_cast<float>(r.screenHeight());
  // On a 1080 by 1920 screen this is x from 108 to 972 and y from 672 to 1632; a point there at a
  // near enough zoom needs no glide.
  bool inSight = screen.x > 0.1f * w && screen.x < 0.9f * w && screen.y > 0.35f * h &&
                 screen.y < 0.85f * h;
  if (inSight && view->orthographicSize <= kGuideSize + 0.01f) return;
  float size = std::min(view->orthographicSize, kGuideSize);
  glide_.on = true;
  glide_.elapsed = 0.0f;
  // Starting from the camera's present place lets a new glide take over a running one without a
  // jump.
  glide_.from = view->transform().position();
  glide_.fromsize = view->orthographicSize;
  glide_.tosize = size;
  // What the step is about sits a little above the middle, clear of the dialog below.
  vt::Vec3 to{focus.x, focus.y - 0.2f * size, glide_.from.z};
  // With size 5 the camera aims 1 unit below the target; the bounds may shift that.
  glide_.to = movemap::clampToBounds(to, size);
}

void TutorialController::glide(float seconds) {
  if (!glide_.on) return;
  vt::Camera* view = vt::Camera::main();
  if (!view) return;
  glide_.elapsed += seconds;
  float t = std::clamp(glide_.elapsed / kGlideSeconds, 0.0f, 1.0f);
  // Eases in and out: t = 0.25 gives 0.156, 0.5 gives 0.5 and 1 gives 1.
  float s = t * t * (3.0f - 2.0f * t);
  view->orthographicSize = glide_.fromsize + (glide_.tosize - glide_.fromsize) * s;
  // The position is set outright, so moves made by other code during a glide are overwritten.
  view->transform().setPosition(glide_.from + (glide_.to - glide_.from) * s);
  if (t >= 1.0f) glide_.on = false;
}

// After the end the ring stays hidden; the pathogens that remain (the band's survivors) are
// brought into view instead, the camera gliding out just far enough to hold them all.
void TutorialController::showThePathogens() {
  vt::Camera* view = vt::Camera::main();
  if (!view) return;
  std::vector<vt::Vec3> germs;
  for (vt::GameObject* germ : vt::Engine::current().findWithTag(Identifiers::tagvirus)) {
    if (germ->activeInHierarchy()) germs.push_back(germ->transform().position());
  }
  if (germs.empty()) return;
  vt::Vec3 low = germs.front(), high = germs.front();
  for (const vt::Vec3& p : germs) {
    low = {std::min(low.x, p.x), std::min(low.y, p.y), 0.0f};
    high = {std::max(high.x, p.x), std::max(high.y, p.y), 0.0f};
  }
  vt::Renderer& r = vt::Engine::current().service<vt::Renderer>();
  float w = static_cast<float>(r.screenWidth()), h = static_cast<float>(r.screenHeight());
  auto seen = [&](const vt::Vec3& p) {
    vt::Vec3 s = view->worldToScreen(p);
    return s.x > 0.1f * w && s.x < 0.9f * w && s.y > 0.2f * h && s.y < 0.75f * h;
  };
  if (std::all_of(germs.begin(), germs.end(), seen)) return;
  // The middle half of the screen's height and 80 % of its width hold them, clear of the HUD.
  float aspect = w / h;
  float size = std::max({kGuideSize, (high.y - low.y) + 1.0f,
                         ((high.x - low.x) * 0.5f + 0.5f) / (0.8f * aspect)});
  size = std::min(size, movemap::maxsize);
  glide_.on = true;
  glide_.elapsed = 0.0f;
  glide_.from = view->transform().position();
  glide_.fromsize = view->orthographicSize;
  glide_.tosize = size;
  glide_.to = movemap::clampToBounds(
      {(low.x + high.x) * 0.5f, (low.y + high.y) * 0.5f - 0.05f * size, glide_.from.z}, size);
}

void TutorialController::setsLymphCellType() {
  if (aiselect* first = selectionOf(firstmacph.get())) first->setTutorialcellType("tu-ma");
  if (aiselect* first = selectionOf(firstdentri.get())) first->setTutorialcellType("tu-de");
}

void TutorialController::fixCellName() {
  // These are the panel names that Thecelltable uses as keys of its counts.
  if (firstmacph) firstmacph->setName("Macrophages");
  if (firstdentri) firstdentri->setName("Dendritic");
}

aiselect* TutorialController::selectionOf(vt::GameObject* cell) const {
  return cell ? cell->getComponent<aiselect>() : nullptr;
}

bool TutorialController::isSelected(vt::GameObject* cell) const {
  aiselect* selection = selectionOf(cell);
  // A missing cell counts as not selected, which holds the steps at 10 or 15.
  return selection && selection->selected;
}

void TutorialController::turnPointer(float degrees) {
  // Stored even without an image, because pointerDirection() needs the angle.
  pointerdeg = degrees;
  vt::GameObject* p = pointer.get();
  vt::Image* image = p ? p->getComponent<vt::Image>() : nullptr;
  if (!image) return;
  // The inner fmod can be negative, so a full turn is added: -135 becomes 225 and picks picture 5.
  // Near a full turn, 350 rounds to 8, and % 8 brings it back to 0.
  float turn = std::fmod(std::fmod(degrees, 360.0f) + 360.0f, 360.0f);
  int index = static_cast<int>(std::lround(turn / 45.0f)) % 8;
  const std::string& path = pointersprites[static_cast<size_t>(index)];
  if (!path.empty()) image->setSprite(path);
}

void TutorialController::show(vt::GameObject* object, bool on) {
  if (object) object->setActive(on);
}
