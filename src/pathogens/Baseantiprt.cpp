#include "pathogens/Baseantiprt.h"

#include "core/Finder.h"
#include "pathogens/Antigenmind.h"
#include "platform/core/Log.h"
#include "platform/render/SpriteRenderer.h"

vt::GameObject* Baseantiprt::Setantigencontainer() {
  if (!antigencontainer) antigencontainer = Finder::Setantigen();
  return antigencontainer.get();
}

void Baseantiprt::start() {
  myid = gameObject().instanceId();
  Setantigencontainer();
  if (Antigenmind* mind = Finder::Setatgmind()) mind->addAntigen(&gameObject(), antigentype);
  mcellmarkedid = 0;
  groupat.clear();
}

void Baseantiprt::update() { slackingOffHandle(); }

void Baseantiprt::slackingOffHandle() {
  if (mystate != "slacking") return;
  if (Antigenmind* mind = Finder::Setatgmind()) mind->currentslacking = &gameObject();
}

void Baseantiprt::changeCurrrentState(const std::string& state, const std::string& groupname,
                                      vt::Ref<vt::GameObject> gobj) {
  mystate = state;
  groupat = groupname;
  groupobj = gobj;
}

void Baseantiprt::positionSetter(const vt::Vec3& ps, const std::string& type) {
  transform().setPosition(ps);
  if (vt::logEnabled()) vt::logLine("pathogen", name() + " " + type);
}

void Baseantiprt::resetSomeDataForDeath() {
  isaimed = false;
  parentvari.clear();
  mystate.clear();
  followmode.clear();
  aooctype.clear();
  groupat.clear();
  markedbytb = false;
  groupobj.reset();
  varitiontype = "common";
  STATICMAXSPEED = 0.0f;
  distance = 0.0f;
  mcellmarkedid = 0;
  if (vt::GameObject* container = Setantigencontainer()) {
    if (gameObject().parent() != container) gameObject().setParent(container);
  }
}

void Baseantiprt::renderSprite(bool render) {
  if (auto* picture = gameObject().getComponent<vt::SpriteRenderer>()) picture->visible = render;
}
