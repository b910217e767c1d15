#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "body/Baseorgancell.h"
#include "body/Bodycellmanager.h"
#include "body/ChannelController.h"
#include "body/Intestinecellstatus.h"
#include "body/Intestinecontroller.h"
#include "body/KidneyCotroller.h"
#include "body/Kidneycellstatus.h"
#include "body/Livercellstatus.h"
#include "body/Livercontroller.h"
#include "body/Lungcellstatus.h"
#include "body/Lungcontroller.h"
#include "body/Lungmanager.h"
#include "body/Mindcontroller.h"
#include "body/heartcellstatus.h"
#include "body/heartcontroller.h"
#include "body/mindcellstatus.h"
#include "body/stocellstatus.h"
#include "body/stomachcontroller.h"
#include "content/body/OrganCellSprites.h"
#include "core/Finder.h"
#include "core/Globaldatas.h"
#include "platform/core/Engine.h"

namespace bodytest {

constexpr double kFrame = 1.0 / 60.0;

// Records every re-evaluation of an organ controller, in order, and lets a test look at the
// world at the moment it happens.
struct Evaluations {
  std::vector<std::string> log;
  std::function<void(const std::string& organ)> observer;

  void note(const std::string& organ) {
    log.push_back(organ);
    if (observer) observer(organ);
  }
  int count(const std::string& organ) const {
    int n = 0;
    for (const auto& entry : log) n += entry == organ ? 1 : 0;
    return n;
  }
};

// A controller whose re-evaluation hook reports to `Evaluations`.
template <class Base>
class Probe : public Base {
 public:
  Probe(Evaluations& evaluations, std::string label)
      : evaluations_(evaluations), label_(std::move(label)) {}

 protected:
  void onHealthdegreeChanged() override { evaluations_.note(label_); }

 private:
  Evaluations& evaluations_;
  std::string label_;
};

class Probelungs : public Lungmanager {
 public:
  explicit Probelungs(Evaluations& evaluations) : evaluations_(evaluations) {}

 protected:
  void onHealthdegreeEvaluated() override { evaluations_.note("lungs"); }

 private:
  Evaluations& evaluations_;
};

class Probebrain : public Mindcontroller {
 public:
  explicit Probebrain(Evaluations& evaluations) : evaluations_(evaluations) {}
  std::array<float, 5> lastfractions{};

 protected:
  void onBrainEvaluated(const std::array<float, 5>& fractions, float /*health*/) override {
    lastfractions = fractions;
    evaluations_.note("brain");
  }

 private:
  Evaluations& evaluations_;
};

// How an OrganBody is made.
struct BodyOptions {
  // Creates "Channel" before the organs, so it starts before them.
  bool channelfirst = false;
  // Paints the organ cell sprites first, so the cells are drawn.
  bool painted = false;
};

// A small body: "organs" with every organ in the arrangement the battle scenes use, a couple of
// cells per organ, and "Channel" with its organ fields set. Nothing has started until `step`.
//
//   organs (Bodycellmanager)
//     Brain (Mindcontroller) / Cells / 2 cells per brain function
//     LUNG (Lungmanager) / leftlung, rightlung (Lungcontroller) / 2 lung cells each
//     Heart (heartcontroller) / 4 heart cells
//     Stomach (stomachcontroller) / 2 stomach cells
//     Liver (Livercontroller) / 3 liver cells
//     Kidney (KidneyCotroller) / leftkidney 2 cells, rightkidney 1 cell
//     Intestine (Intestinecontroller) / 2 intestine cells
//   Channel (ChannelController)
struct OrganBody {
  vt::Engine engine;
  Evaluations evaluations;
  vt::GameObject* channelobject = nullptr;
  vt::GameObject* organs = nullptr;
  vt::GameObject* braincells = nullptr;
  vt::GameObject* leftkidney = nullptr;
  vt::GameObject* rightkidney = nullptr;
  Bodycellmanager* book = nullptr;
  ChannelController* channel = nullptr;
  Probebrain* brain = nullptr;
  Probelungs* lungs = nullptr;
  Lungcontroller* leftlung = nullptr;
  Lungcontroller* rightlung = nullptr;
  heartcontroller* heart = nullptr;
  stomachcontroller* stomach = nullptr;
  Livercontroller* liver = nullptr;
  KidneyCotroller* kidney = nullptr;
  Intestinecontroller* intestine = nullptr;
  // Cell objects by organ word ("lungcell", ..., and "brain" for all brain cells), in order.
  std::map<std::string, std::vector<vt::GameObject*>> cells;
  // Every cell in creation order (the order in which they start).
  std::vector<vt::GameObject*> allcells;

  explicit OrganBody(BodyOptions options = {}) {
    Globaldatas::resetDate();
    Finder::resetDate();
    if (options.painted) OrganCellSprites::registerWith(engine);
    if (options.channelfirst) makeChannel();
    organs = &engine.createObject("organs");
    book = &organs->addComponent<Bodycellmanager>();

    vt::GameObject& brainobject = engine.createObject("Brain", organs);
    brain = &brainobject.addComponent<Probebrain>(evaluations);
    braincells = &engine.createObject("Cells", &brainobject);
    for (std::string_view tag : Baseorgancell::celltypestag) {
      for (int i = 0; i < 2; ++i) {
        addCell<mindcellstatus>(*braincells, std::string(tag) + " (" + std::to_string(i) + ")",
                                std::string(tag), "brain");
      }
    }

    vt::GameObject& lungobject = engine.createObject("LUNG", organs);
    lungs = &lungobject.addComponent<Probelungs>(evaluations);
    vt::GameObject& left = engine.createObject("leftlung", &lungobject);
    leftlung = &left.addComponent<Probe<Lungcontroller>>(evaluations, "leftlung");
    vt::GameObject& right = engine.createObject("rightlung", &lungobject);
    rightlung = &right.addComponent<Probe<Lungcontroller>>(evaluations, "rightlung");
    addCells<Lungcellstatus>(left, "lungcell", 2);
    addCells<Lungcellstatus>(right, "lungcell", 2);

    heart = &organ<heartcontroller>("Heart", "heart");
    addCells<heartcellstatus>(heart->gameObject(), "heartcell", 4);
    stomach = &organ<stomachcontroller>("Stomach", "stomach");
    addCells<stocellstatus>(stomach->gameObject(), "stocell", 2);
    liver = &organ<Livercontroller>("Liver", "liver");
    addCells<Livercellstatus>(liver->gameObject(), "livercell", 3);
    kidney = &organ<KidneyCotroller>("Kidney", "kidney");
    leftkidney = &engine.createObject("leftkidney", &kidney->gameObject());
    rightkidney = &engine.createObject("rightkidney", &kidney->gameObject());
    addCells<Kidneycellstatus>(*leftkidney, "kidneycell", 2);
    addCells<Kidneycellstatus>(*rightkidney, "kidneycell", 1);
    intestine = &organ<Intestinecontroller>("Intestine", "intestine");
    addCells<Intestinecellstatus>(intestine->gameObject(), "intestinecell", 2);

    if (!options.channelfirst) makeChannel();
    wireChannel();
  }

  ~OrganBody() {
    Globaldatas::resetDate();
    Finder::resetDate();
  }

  // Runs whole frames for about `seconds` of game time (at least one frame).
  void step(double seconds = kFrame) {
    int frames = std::max(1, static_cast<int>(seconds * 60.0 + 0.5));
    for (int i = 0; i < frames; ++i) engine.frame(kFrame);
  }

  Baseorgancell& life(vt::GameObject* cell) { return *cell->getComponent<Baseorgancell>(); }
  Baseorgancell& life(const std::string& organword, size_t index) {
    return life(cells.at(organword).at(index));
  }

  // A new organ cell object under `parent`, with its life state and status component.
  template <class Status>
  vt::GameObject& addCell(vt::GameObject& parent, const std::string& name, const std::string& tag,
                          const std::string& organword) {
    vt::GameObject& cell = engine.createObject(name, &parent);
    cell.setTag(tag);
    cell.addComponent<Baseorgancell>();
    cell.addComponent<Status>();
    cells[organword].push_back(&cell);
    allcells.push_back(&cell);
    return cell;
  }

 private:
  template <class Status>
  void addCells(vt::GameObject& parent, const std::string& word, int count) {
    for (int i = 0; i < count; ++i) {
      const int copy = static_cast<int>(cells[word].size());
      addCell<Status>(parent, word + " (" + std::to_string(copy) + ")", word, word);
    }
  }

  template <class Controller>
  Controller& organ(const std::string& name, const std::string& label) {
    vt::GameObject& object = engine.createObject(name, organs);
    return object.addComponent<Probe<Controller>>(evaluations, label);
  }

  // Points the registry's organ fields at the organ objects (after both exist).
  void wireChannel() {
    channel->mind = &brain->gameObject();
    channel->LUNG = &lungs->gameObject();
    channel->leftlung = &leftlung->gameObject();
    channel->rightlung = &rightlung->gameObject();
    channel->heart = &heart->gameObject();
    channel->stomach = &stomach->gameObject();
    channel->liver = &liver->gameObject();
    channel->kidney = &kidney->gameObject();
    channel->intestine = &intestine->gameObject();
  }

  void makeChannel() {
    channelobject = &engine.createObject("Channel");
    channel = &channelobject->addComponent<ChannelController>();
  }
};

}  // namespace bodytest
