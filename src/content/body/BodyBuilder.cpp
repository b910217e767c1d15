#include "content/body/BodyBuilder.h"

#include <string>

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
#include "content/body/OrganLayout.h"
#include "core/Identifiers.h"
#include "platform/core/Engine.h"
#include "platform/physics/CircleCollider2D.h"

namespace {

// One organ cell: named by its organ word and a number, tagged with its organ word (brain cells
// with their function's tag), with its life state, its organ's status component, a trigger
// area; its picture comes with Baseorgancell.
// `size` is the cell's diameter in map units.
template <class Status>
vt::GameObject& makeCell(vt::GameObject& parent, const std::string& word, int number,
                         std::string_view tag, vt::Vec2 at, float size) {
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
  int number = first;
  for (vt::Vec2 at : OrganLayout::cellPositions(field)) {
    makeCell<Status>(parent, std::string(word), number++, word, at, field.spacing * 1.05f);
  }
  return number;
}

vt::GameObject& makeOrgan(vt::GameObject& parent, const char* name, vt::Vec2 centre) {
  vt::GameObject& organ = vt::Engine::current().createObject(name, &parent);
  organ.transform().setPosition({centre.x, centre.y, OrganLayout::cellz});
  return organ;
}

}  // namespace

vt::GameObject& BodyBuilder::buildOrgans() {
  vt::Engine& engine = vt::Engine::current();
  vt::GameObject& organs = engine.createObject("organs");
  organs.addComponent<Bodycellmanager>();

  // The brain's cells sit under one object per function, below the brain controller.
  vt::GameObject& brain = makeOrgan(organs, "Brain", OrganLayout::brain.centre);
  brain.addComponent<Mindcontroller>();
  std::array<std::vector<vt::Vec2>, 5> bands = OrganLayout::brainPositions();
  for (size_t f = 0; f < bands.size(); ++f) {
    std::string tag(Identifiers::braintags[f]);
    vt::GameObject& function = engine.createObject(tag + "s", &brain);
    int number = 0;
    for (vt::Vec2 at : bands[f]) {
      makeCell<mindcellstatus>(function, tag, number++, tag, at,
                               OrganLayout::brain.spacing * 1.05f);
    }
  }

  vt::GameObject& lungs = engine.createObject("LUNG", &organs);
  Lungmanager& lungmanager = lungs.addComponent<Lungmanager>();
  vt::GameObject& left = makeOrgan(lungs, "leftlung", OrganLayout::leftlung.centre);
  left.addComponent<Lungcontroller>();
  int next = makeField<Lungcellstatus>(left, OrganLayout::leftlung, Identifiers::taglung, 0);
  vt::GameObject& right = makeOrgan(lungs, "rightlung", OrganLayout::rightlung.centre);
  right.addComponent<Lungcontroller>();
  makeField<Lungcellstatus>(right, OrganLayout::rightlung, Identifiers::taglung, next);
  lungmanager.leftlung = &left;

  vt::GameObject& heart = makeOrgan(organs, "Heart", OrganLayout::heart.centre);
  heart.addComponent<heartcontroller>();
  makeField<heartcellstatus>(heart, OrganLayout::heart, Identifiers::tagheart, 0);

  vt::GameObject& stomach = makeOrgan(organs, "Stomach", OrganLayout::stomach.centre);
  stomach.addComponent<stomachcontroller>();
  makeField<stocellstatus>(stomach, OrganLayout::stomach, Identifiers::tagstomach, 0);

  vt::GameObject& liver = makeOrgan(organs, "Liver", OrganLayout::liver.centre);
  liver.addComponent<Livercontroller>();
  makeField<Livercellstatus>(liver, OrganLayout::liver, Identifiers::tagliver, 0);

  vt::GameObject& kidney = engine.createObject("Kidney", &organs);
  kidney.addComponent<KidneyCotroller>();
  vt::GameObject& leftkidney = makeOrgan(kidney, "leftkidney", OrganLayout::leftkidney.centre);
  next =
      makeField<Kidneycellstatus>(leftkidney, OrganLayout::leftkidney, Identifiers::tagkidney, 0);
  vt::GameObject& rightkidney = makeOrgan(kidney, "rightkidney", OrganLayout::rightkidney.centre);
  makeField<Kidneycellstatus>(rightkidney, OrganLayout::rightkidney, Identifiers::tagkidney, next);

  vt::GameObject& intestine = makeOrgan(organs, "Intestine", OrganLayout::intestine.centre);
  intestine.addComponent<Intestinecontroller>();
  makeField<Intestinecellstatus>(intestine, OrganLayout::intestine, Identifiers::tagintestine, 0);
  return organs;
}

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
