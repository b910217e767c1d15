#pragma once

#include <string>
#include <vector>

#include "body/Baseorgancell.h"
#include "body/Bodycontroller.h"
#include "body/Bodyhud.h"
#include "body/Noticecontroller.h"
#include "core/Globaldatas.h"
#include "core/Language.h"
#include "platform/core/Engine.h"

namespace bodytest {

// A HUD that records the defeat panels asked for.
class Recordinghud : public vt::Component, public Bodyhud {
 public:
  std::vector<std::string> causes;
  vt::Ref<vt::GameObject> box;
  void geneDiepanel(const vt::Template*, const std::string& cause) override {
    causes.push_back(cause);
  }
  vt::GameObject* medicalboxobject() override { return box.get(); }
  bool hasdefeated() const override { return !causes.empty(); }
  std::string defeatcause() const override { return causes.empty() ? "" : causes.front(); }
  double defeattime() const override { return 0.0; }
};

// One organ with real controllers: "Canvas" (recording HUD, vital signs), a notice box and
// an organ object with `count` cells, its picture, and the controller wired to them all.
struct OrganWorld {
  vt::Engine engine;
  vt::GameObject* canvas = nullptr;
  Recordinghud* hud = nullptr;
  Bodycontroller* body = nullptr;
  Noticecontroller* notices = nullptr;
  vt::GameObject* medicalbox = nullptr;

  OrganWorld() {
    Globaldatas::resetDate();
    Language::reset();
    Language::currentlg = "EN";
    canvas = &engine.createObject("Canvas");
    hud = &canvas->addComponent<Recordinghud>();
    body = &canvas->addComponent<Bodycontroller>();
    medicalbox = &engine.createObject("medicalbox", canvas);
    medicalbox->setActive(false);
    hud->box = medicalbox;
    notices = &engine.createObject("noticebox").addComponent<Noticecontroller>();
  }
  ~OrganWorld() {
    Globaldatas::resetDate();
    Language::reset();
  }

  // An organ object `name` with controller C and `count` cells named after `word`, each with
  // status S, under `holder` levels (1: the organ object; 2: a sub-object of it).
  template <class C, class S>
  C& organ(const std::string& name, const std::string& word, int count, int levels = 1) {
    vt::GameObject& object = engine.createObject(name);
    C& controller = object.addComponent<C>();
    controller.noticebox = &notices->gameObject();
    controller.currentcanvas = canvas;
    controller.imgcomp = &object.addComponent<vt::SpriteRenderer>();
    vt::GameObject* holder = &object;
    if (levels == 2) holder = &engine.createObject("part", &object);
    for (int i = 0; i < count; ++i) {
      vt::GameObject& cell = engine.createObject(word + std::to_string(i), holder);
      cell.setTag(word);
      cell.addComponent<Baseorgancell>();
      cell.addComponent<S>();
      cells.push_back(&cell);
    }
    return controller;
  }

  std::vector<vt::GameObject*> cells;

  Baseorgancell& life(size_t i) { return *cells.at(i)->getComponent<Baseorgancell>(); }
  // Kills the first `n` living cells in list order.
  void kill(int n, const char* cause = "bybullet") {
    for (size_t i = 0; i < cells.size() && n > 0; ++i) {
      if (!life(i).iskilled) {
        life(i).lifeController(true, cause);
        --n;
      }
    }
  }
  int dead() {
    int n = 0;
    for (size_t i = 0; i < cells.size(); ++i) n += life(i).iskilled ? 1 : 0;
    return n;
  }
  void step(double seconds) {
    int frames = std::max(1, static_cast<int>(seconds * 60.0 + 0.5));
    for (int i = 0; i < frames; ++i) engine.frame(1.0 / 60.0);
  }
  const std::vector<std::string>& row(int index) {
    notices->initOption();
    return notices->notifylist.at(static_cast<size_t>(index));
  }
};

}  // namespace bodytest
