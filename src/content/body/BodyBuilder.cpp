/*
 * Assembles the body's object tree in code and connects it to the rest of the battle. registerWith
 * stores the heartbeat animation and the defeat panel first; buildOrgans then creates the organs,
 * their beds and cells, and the other functions take that tree and look up its parts by name or
 * component type. The object names are therefore a contract inside this code: a name changed in
 * buildOrgans has to change in the lookups too. The templates at the top do the repeated work of
 * filling an organ with cells that differ only in their status component.
 */
#include "content/body/BodyBuilder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "body/Baseorgancell.h"
#include "body/Bodycellmanager.h"
#include "body/ChannelController.h"
#include "body/Intestinecellstatus.h"
#include "body/Intestinecontroller.h"
#include "body/KidneyCotroller.h"
#include "body/Kidneycellstatus.h"
#include "body/Killercontroller.h"
#include "body/Livercellstatus.h"
#include "body/Livercontroller.h"
#include "body/Lungcellstatus.h"
#include "body/Lungcontroller.h"
#include "body/Lungmanager.h"
#include "body/Mindcontroller.h"
#include "body/headcontroller.h"
#include "body/heartcellstatus.h"
#include "body/heartcontroller.h"
#include "body/mindcellstatus.h"
#include "body/stocellstatus.h"
#include "body/stomachcontroller.h"
#include "content/body/BodySprites.h"
#include "content/body/DefeatPanel.h"
#include "content/body/OrganCellSprites.h"
#include "content/body/OrganLayout.h"
#include "core/Identifiers.h"
#include "pathogens/Antigenmind.h"
#include "platform/animation/Animator.h"
#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace {

// One organ cell: named by its organ word and a number, tagged with its organ word (brain cells
// with their function's tag), with its life state, its organ's status component, a trigger
// area; its picture comes with Baseorgancell.
// `size` is the cell's diameter in map units.
template <class Status>
vt::GameObject& makeCell(vt::GameObject& parent, const std::string& word, int number,
                         std::string_view tag, vt::Vec2 at, float size) {
  // The scale is the wanted diameter over the picture's own: a `size` of half kCellDiameter gives
  // 0.5. The collider's radius is stated for the unscaled cell, so it must use kCellDiameter and
  // not `size`.
  vt::Engine& engine = vt::Engine::current();
  vt::GameObject& cell = engine.createObject(word + std::to_string(number), &parent);
  cell.setTag(std::string(tag));
  cell.transform().setPosition({at.x, at.y, OrganLayout::cellz});
  float scale = size / OrganCellSprites::kCellDiameter;
  cell.transform().setLocalScale({scale, scale, 1.0f});
  cell.addComponent<Baseorgancell>();
  cell.addComponent<Status>();
  cell.addComponent<vt::CircleCollider2D>(OrganCellSprites::kCellDiameter * 0.5f).isTrigger = true;
  // The cell's picture (living or its dead mark) is its own: Baseorgancell adds it on waking.
  return cell;
}

// A field of cells under `parent`, numbered from `first`.
template <class Status>
int makeField(vt::GameObject& parent, const OrganLayout::Field& field, std::string_view word,
              int first) {
  // Cells are made 5% wider than their spacing so that neighbours overlap slightly: a spacing of
  // 0.4 gives cells 0.42 across.
  int number = first;
  for (vt::Vec2 at : OrganLayout::cellPositions(field)) {
    makeCell<Status>(parent, std::string(word), number++, word, at, field.spacing * 1.05f);
  }
  // The first unused number, which lets a paired organ carry on counting: if the left side used 0
  // to 39, the right side starts at 40 and no name repeats.
  return number;
}

// The position is set after parenting and is given in map units, the same units OrganLayout uses
// for the cells.
vt::GameObject& makeOrgan(vt::GameObject& parent, const char* name, vt::Vec2 centre) {
  vt::GameObject& organ = vt::Engine::current().createObject(name, &parent);
  organ.transform().setPosition({centre.x, centre.y, OrganLayout::cellz});
  return organ;
}

// The organ's picture under its cells ("picture", the sprite its controller darkens).
constexpr int kBedOrder = -10;
// The sprite path is the bed prefix plus the field's name, the same path BodySprites paints to, so
// the beds must be painted before this runs. buildBands later finds the brain's bed by the object
// name "picture".
vt::SpriteRenderer& makeBed(vt::GameObject& organ, const OrganLayout::Field& field) {
  vt::GameObject& bed = vt::Engine::current().createObject("picture", &organ);
  bed.transform().setPosition({field.centre.x, field.centre.y, OrganLayout::cellz + 0.5f});
  vt::SpriteRenderer& picture =
      bed.addComponent<vt::SpriteRenderer>(std::string(BodySprites::kBedPrefix) + field.name);
  // The negative order puts the bed behind sprites with a higher sorting order, such as the bands
  // at 5.
  picture.sortingOrder = kBedOrder;
  return picture;
}

// The key under which registerWith stores the controller and buildOrgans looks it up.
constexpr const char* kHeartbeat = "animations/heartbeat";
using ControllerPtr = std::shared_ptr<const vt::AnimatorController>;

// Two phases of 0.5 s at their speed parameters: the contraction swells the heart's picture,
// the rest holds it, so one beat lasts 0.5 / beat_on_speed + 0.5 / beat_stately_speed.
ControllerPtr heartbeatController() {
  // Both states refer to their speed parameter by name, so the strings here must match those given
  // to the states below.
  auto controller = std::make_shared<vt::AnimatorController>();
  // At the default 1.25 for both phases a beat lasts 0.5 / 1.25 + 0.5 / 1.25 = 0.8 s, or 75 beats
  // a minute.
  controller->parameters.push_back(
      {"beat_on_speed", vt::AnimatorController::ParameterType::Float, 1.25f});
  controller->parameters.push_back(
      {"beat_stately_speed", vt::AnimatorController::ParameterType::Float, 1.25f});
  vt::AnimationClip on;
  on.name = "beat_on";
  on.duration = 0.5f;
  on.pose = [](vt::GameObject& object, float t) {
    // Half a sine wave: the scale is 1 at t = 0, 1.14 at t = 0.5 and 1 again at t = 1, so it meets
    // the resting pose without a jump.
    const float swell = 1.0f + 0.14f * std::sin(t * 3.14159265f);
    object.transform().setLocalScale({swell, swell, 1.0f});
  };
  vt::AnimationClip stately;
  stately.name = "beat_stately";
  stately.duration = 0.5f;
  stately.pose = [](vt::GameObject& object, float) {
    // Writes the resting scale explicitly, because a pose that left it alone would keep whatever
    // the last swell frame set.
    object.transform().setLocalScale({1.0f, 1.0f, 1.0f});
  };
  controller->states.push_back({"on", on, 1.0f, "beat_on_speed"});
  controller->states.push_back({"stately", stately, 1.0f, "beat_stately_speed"});
  // Each state leads to the other with an empty condition list, so the beat repeats by itself and
  // only the speed parameters shape it.
  controller->transitions.push_back({"on", "stately", {}, 1.0f});
  controller->transitions.push_back({"stately", "on", {}, 1.0f});
  return controller;
}

}  // namespace

// Has to run before buildOrgans, which gives the heart no Animator if the controller isn't
// registered, and before wireHud, which fetches the defeat panel's template.
void BodyBuilder::registerWith(vt::Engine& engine) {
  engine.resources().add<ControllerPtr>(kHeartbeat, heartbeatController());
  DefeatPanel::registerWith(engine);
}

// Organs are made one after another under a common root. Controllers receive plain pointers to
// their bed's renderer, while the objects themselves hang in the tree.
vt::GameObject& BodyBuilder::buildOrgans() {
  vt::Engine& engine = vt::Engine::current();
  // The beds below refer to their sprites by path, so painting comes first.
  BodySprites::ensurePainted(engine);
  vt::GameObject& organs = engine.createObject("organs");
  organs.addComponent<Bodycellmanager>();

  // The brain's cells sit under one object per function, below the brain controller.
  vt::GameObject& brain = makeOrgan(organs, "Brain", OrganLayout::brain.centre);
  // Unlike the other organs, the brain has its picture handled by a component on the bed itself,
  // not through an `imgcomp` pointer in its controller.
  brain.addComponent<Mindcontroller>();
  // The head picture: the brain's bed, faded while a brain-damage band sweeps through.
  makeBed(brain, OrganLayout::brain).gameObject().addComponent<headcontroller>();
  // The index `f` picks both a band of positions and its tag, so brainPositions and
  // Identifiers::braintags must keep the same order, and there must be at least as many tags as
  // bands.
  std::array<std::vector<vt::Vec2>, 5> bands = OrganLayout::brainPositions();
  for (size_t f = 0; f < bands.size(); ++f) {
    std::string tag(Identifiers::braintags[f]);
    vt::GameObject& function = engine.createObject(tag + "s", &brain);
    // Numbering restarts for each function; the tag in front of the number tells the cells of
    // different functions apart.
    int number = 0;
    for (vt::Vec2 at : bands[f]) {
      makeCell<mindcellstatus>(function, tag, number++, tag, at,
                               OrganLayout::brain.spacing * 1.05f);
    }
  }

  // "LUNG" only groups the two sides and gets no position of its own. Each side has its own
  // Lungcontroller and bed, so the two can be darkened separately.
  vt::GameObject& lungs = engine.createObject("LUNG", &organs);
  Lungmanager& lungmanager = lungs.addComponent<Lungmanager>();
  vt::GameObject& left = makeOrgan(lungs, "leftlung", OrganLayout::leftlung.centre);
  left.addComponent<Lungcontroller>().imgcomp = &makeBed(left, OrganLayout::leftlung);
  // Both lungs use the same organ word, so the right one continues from `next` to keep cell names
  // distinct. Names also matter for looks, as DeadCellLooks derives a dead cell's appearance from
  // them.
  int next = makeField<Lungcellstatus>(left, OrganLayout::leftlung, Identifiers::taglung, 0);
  vt::GameObject& right = makeOrgan(lungs, "rightlung", OrganLayout::rightlung.centre);
  right.addComponent<Lungcontroller>().imgcomp = &makeBed(right, OrganLayout::rightlung);
  makeField<Lungcellstatus>(right, OrganLayout::rightlung, Identifiers::taglung, next);
  lungmanager.leftlung = &left;

  vt::GameObject& heart = makeOrgan(organs, "Heart", OrganLayout::heart.centre);
  heartcontroller& heartcontrol = heart.addComponent<heartcontroller>();
  vt::SpriteRenderer& heartbed = makeBed(heart, OrganLayout::heart);
  heartcontrol.imgcomp = &heartbed;
  // The Animator goes on the bed object, not on the heart: the poses overwrite the scale of the
  // object they run on, and the cells are children of the heart, so they keep their size while the
  // picture beats.
  if (const ControllerPtr* beat = engine.resources().find<ControllerPtr>(kHeartbeat)) {
    heartcontrol.anim = &heartbed.gameObject().addComponent<vt::Animator>(*beat);
  }
  makeField<heartcellstatus>(heart, OrganLayout::heart, Identifiers::tagheart, 0);

  vt::GameObject& stomach = makeOrgan(organs, "Stomach", OrganLayout::stomach.centre);
  stomach.addComponent<stomachcontroller>().imgcomp = &makeBed(stomach, OrganLayout::stomach);
  makeField<stocellstatus>(stomach, OrganLayout::stomach, Identifiers::tagstomach, 0);

  vt::GameObject& liver = makeOrgan(organs, "Liver", OrganLayout::liver.centre);
  liver.addComponent<Livercontroller>().imgcomp = &makeBed(liver, OrganLayout::liver);
  makeField<Livercellstatus>(liver, OrganLayout::liver, Identifiers::tagliver, 0);

  // In contrast to the lungs, one controller serves both kidneys, so it is given both side objects
  // and both bed renderers. The cell numbers run on from left to right in the same way.
  vt::GameObject& kidney = engine.createObject("Kidney", &organs);
  KidneyCotroller& kidneys = kidney.addComponent<KidneyCotroller>();
  vt::GameObject& leftkidney = makeOrgan(kidney, "leftkidney", OrganLayout::leftkidney.centre);
  kidneys.leftkidney = &leftkidney;
  kidneys.lftspr = &makeBed(leftkidney, OrganLayout::leftkidney);
  next =
      makeField<Kidneycellstatus>(leftkidney, OrganLayout::leftkidney, Identifiers::tagkidney, 0);
  vt::GameObject& rightkidney = makeOrgan(kidney, "rightkidney", OrganLayout::rightkidney.centre);
  kidneys.rightkidney = &rightkidney;
  kidneys.rtspr = &makeBed(rightkidney, OrganLayout::rightkidney);
  makeField<Kidneycellstatus>(rightkidney, OrganLayout::rightkidney, Identifiers::tagkidney, next);

  vt::GameObject& intestine = makeOrgan(organs, "Intestine", OrganLayout::intestine.centre);
  intestine.addComponent<Intestinecontroller>().imgcomp =
      &makeBed(intestine, OrganLayout::intestine);
  makeField<Intestinecellstatus>(intestine, OrganLayout::intestine, Identifiers::tagintestine, 0);
  return organs;
}

// Fills the registry by looking up names and slash-separated paths, so `organs` must be the
// finished tree from buildOrgans. The lungs are registered as a group and as two sides, the
// kidneys only as a group.
vt::GameObject& BodyBuilder::buildChannel(vt::GameObject& organs) {
  vt::GameObject& channel = vt::Engine::current().createObject("Channel");
  ChannelController& registry = channel.addComponent<ChannelController>();
  registry.mind = organs.findChild("Brain");
  registry.LUNG = organs.findChild("LUNG");
  registry.leftlung = organs.findChild("LUNG/leftlung");
  registry.rightlung = organs.findChild("LUNG/rightlung");
  registry.heart = organs.findChild("Heart");
  registry.stomach = organs.findChild("Stomach");
  registry.liver = organs.findChild("Liver");
  registry.kidney = organs.findChild("Kidney");
  registry.intestine = organs.findChild("Intestine");
  return channel;
}

// Needs the brain and its bed to exist already, since the finished bands are handed to the
// headcontroller on that bed.
void BodyBuilder::buildBands(vt::GameObject& organs) {
  vt::Engine& engine = vt::Engine::current();
  std::array<vt::Ref<vt::GameObject>, 2> made;
  int index = 0;
  for (const char* name : {"Killer", "Killer2"}) {
    vt::GameObject& band = engine.createObject(name);
    // Both bands start from the same place; nothing here sets them apart except their names and
    // their slot in `made`.
    band.transform().setPosition(Killercontroller::kStartposition);
    band.addComponent<Killercontroller>();
    // A kinematic body isn't moved by forces or gravity, so the band's motion is left to code.
    band.addComponent<vt::Rigidbody2D>().setKinematic(true);
    // As wide as the brain, thin enough to kill a row at a time as it rises.
    band.addComponent<vt::BoxCollider2D>(vt::Vec2{OrganLayout::brain.radiusx * 2.0f + 1.2f, 0.3f})
        .isTrigger = true;
    vt::SpriteRenderer& picture = band.addComponent<vt::SpriteRenderer>(BodySprites::kBand);
    picture.sortingOrder = 5;
    // The slots follow the name list: "Killer" is 0 and "Killer2" is 1.
    made[static_cast<size_t>(index++)] = &band;
  }
  // If the picture or its headcontroller is missing the bands still exist, but no fade is told
  // about them.
  vt::GameObject* head = organs.findChild("Brain/picture");
  if (auto* fade = head ? head->getComponent<headcontroller>() : nullptr) fade->bands = made;
}

void BodyBuilder::wireHud(vt::GameObject& organs, vt::GameObject& canvas,
                          vt::GameObject& noticebox) {
  // Looked up once and shared by all controllers, which hold only a pointer to it.
  const vt::Template* diepanel =
      vt::Engine::current().resources().findTemplate(DefeatPanel::kTemplate);
  for (Organcontroller* controller : organs.getComponentsInChildren<Organcontroller>(true)) {
    controller->noticebox = &noticebox;
    controller->currentcanvas = &canvas;
    controller->diepanel = diepanel;
  }
  // The brain's Mindcontroller is fetched by its own type and given the same three links; a target
  // added to the loop above probably belongs here too.
  vt::GameObject* brainobject = organs.findChild("Brain");
  if (auto* brain = brainobject ? brainobject->getComponent<Mindcontroller>() : nullptr) {
    brain->noticebox = &noticebox;
    brain->currentcanvas = &canvas;
    brain->diepanel = diepanel;
  }
}

// Installs two callbacks on each Cancerorgan below `organs`. Calling it again with another
// commander replaces both.
void BodyBuilder::wireCommander(vt::GameObject& organs, Antigenmind& mind) {
  // The callbacks copy this Ref and test it at each call, because they are stored in the organs
  // and may run when the commander is gone.
  vt::Ref<Antigenmind> commander = &mind;
  for (Cancerorgan* organ : organs.getComponentsInChildren<Cancerorgan>(true)) {
    // The object passed in is ignored; the call alone makes the commander set up type 9.
    organ->oncancercell = [commander](vt::GameObject&) {
      if (commander) commander->initCancerAntigenType(9);
    };
    // Only a battle against cancer cells takes one seeded by an organ.
    organ->cancerwelcome = [commander] {
      // Without a commander the answer is no. The type list is read at the time of the question,
      // not copied now, so later changes count: {1, 9} accepts a seeded cell, {1, 4} or an empty
      // list refuses it.
      if (!commander) return false;
      const std::vector<int>& types = commander->currentantigentypelist;
      return std::find(types.begin(), types.end(), 9) != types.end();
    };
  }
}
