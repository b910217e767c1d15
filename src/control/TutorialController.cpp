#include "control/TutorialController.h"

#include <cmath>

#include "control/aiselect.h"
#include "control/themenus.h"
#include "core/AudioEngineController.h"
#include "core/Finder.h"
#include "core/Language.h"
#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {
// Width of the UI reference the pointer positions are given in.
constexpr float kReference = 750.0f;

// What each step shows. A step without a turn shows the pointer turned 45 degrees (up and to
// the left). The first six point at the HUD as it is laid out: the top bar's money (40),
// protein (250), temperature (430) and heart rate (604) along a 96-unit bar, the line under
// it, and the medicine box in the bottom-right corner (placed for a 9:16 screen).
struct StepLook {
  bool pointer;
  vt::Vec2 at;
  bool rotate;
  float degrees;
  const char* aim;  // "" or the key of the aim
};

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
    if (n == 10) r["isten"] = true;
    if (n == 20) r["neeshowhand"] = true;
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
  if (s == 9 || s == 10) {
    currentstep = isSelected(firstmacph.get()) ? 11 : 10;
    renderTheinstruct();
    return;
  }
  if (s == 14 || s == 15) {
    currentstep = isSelected(firstdentri.get()) ? 16 : 15;
    renderTheinstruct();
    if (currentstep == 16 && onstep) onstep(currentstep);
    return;
  }
  if (s == 12 && isSelected(firstmacph.get())) return;
  if (!autotrigger && s >= 16) return;
  if (s >= kSteps - 1) return;
  currentstep = s + 1;
  if (s == 12) disableMethods("firstdentri", true);
  renderTheinstruct();
  switch (currentstep) {
    case 9:
      disableMethods("movemap", true);
      break;
    case 12:
      disableMethods("toucher", true);
      break;
    case 20:
      disableMethods("toucher", true);
      disableMethods("multis", true);
      disableMethods("multis_pointer", true);
      break;
    case 21:
      disableMethods("multis_pointer", false);
      break;
    default:
      break;
  }
}

void TutorialController::renderTheinstruct() {
  if (currentstep < 0 || currentstep >= static_cast<int>(stepdes.size())) return;
  const Record& r = stepdes[currentstep];
  if (currentstep == 11) setFirstKill();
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
  if (has(r, "torwardslymph")) changePointTransform(p, -180.0f, lymph.get(), 79.0f);
  if (has(r, "torwardanti")) changePointTransform(p, -180.0f, firstanti.get(), 19.0f);
  if (has(r, "torwardmacph")) changePointTransform(p, -180.0f, firstmacph.get(), 28.0f);
  if (has(r, "torwardsdentri")) changePointTransform(p, -180.0f, firstdentri.get(), 28.0f);
  if (has(r, "torwardputaocenter")) changePointTransform(p, -180.0f, nullptr, 28.0f);
  show(multiselect.get(), has(r, "torwardsbcell"));
  if (has(r, "torwardstarget")) {
    show(circlemark.get(), true);
    changePointTransform(p, -225.0f, circlemark.get(), 28.0f);
  }
  if (has(r, "isten")) show(p, true);
  if (dialogtext) dialogtext->text = std::get<std::string>(r.at("des"));
  show(nextimg.get(), flag(r, "shownext"));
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
  turnPointer(rtatdeg);
  vt::RectTransform* rect = p ? p->getComponent<vt::RectTransform>() : nullptr;
  vt::Camera* view = vt::Camera::main();
  if (!rect || !view) return;
  vt::Vec3 world =
      target ? target->transform().position() : vt::Vec3{kPutaoCenter.x, kPutaoCenter.y, 0.0f};
  vt::Vec3 screen = view->worldToScreen(world);
  float width = static_cast<float>(vt::Engine::current().service<vt::Renderer>().screenWidth());
  float x = screen.x * kReference / width;
  float y = coordinatesConvert(screen.y * kReference / width);
  bool ring = target && target == circlemark.get();
  rect->anchoredPosition = {ring ? x + 154.0f : x, y + 117.0f + offset};
}

float TutorialController::coordinatesConvert(float yvalue) const {
  vt::Renderer& screen = vt::Engine::current().service<vt::Renderer>();
  float width = static_cast<float>(screen.screenWidth());
  float height = static_cast<float>(screen.screenHeight());
  float top = 1.0f;
  vt::GameObject* p = pointer.get();
  vt::GameObject* parent = p ? p->parent() : nullptr;
  if (vt::RectTransform* rect = parent ? parent->getComponent<vt::RectTransform>() : nullptr) {
    top = rect->anchorMax.y;
  }
  return yvalue - top * height * kReference / width;
}

void TutorialController::setsLymphCellType() {
  if (aiselect* first = selectionOf(firstmacph.get())) first->setTutorialcellType("tu-ma");
  if (aiselect* first = selectionOf(firstdentri.get())) first->setTutorialcellType("tu-de");
}

void TutorialController::fixCellName() {
  if (firstmacph) firstmacph->setName("Macrophages");
  if (firstdentri) firstdentri->setName("Dendritic");
}

aiselect* TutorialController::selectionOf(vt::GameObject* cell) const {
  return cell ? cell->getComponent<aiselect>() : nullptr;
}

bool TutorialController::isSelected(vt::GameObject* cell) const {
  aiselect* selection = selectionOf(cell);
  return selection && selection->selected;
}

void TutorialController::turnPointer(float degrees) {
  pointerdeg = degrees;
  vt::GameObject* p = pointer.get();
  vt::Image* image = p ? p->getComponent<vt::Image>() : nullptr;
  if (!image) return;
  float turn = std::fmod(std::fmod(degrees, 360.0f) + 360.0f, 360.0f);
  int index = static_cast<int>(std::lround(turn / 45.0f)) % 8;
  const std::string& path = pointersprites[static_cast<size_t>(index)];
  if (!path.empty()) image->setSprite(path);
}

void TutorialController::show(vt::GameObject* object, bool on) {
  if (object) object->setActive(on);
}
