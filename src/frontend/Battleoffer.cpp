/*
 * Turns a failed purchase in battle into a video offer and pays its reward. start() hooks offer()
 * into the menus, the panel's confirm calls loadrewardVideo(), and grantReward() pays into the
 * cell table. The kind is kept only on the panel, so what is paid depends on what the panel was
 * last set to.
 */
#include "frontend/Battleoffer.h"

#include "control/Thecelltable.h"
#include "control/themenus.h"
#include "core/Finder.h"
#include "frontend/AdspanelController.h"
#include "frontend/Offerquota.h"
#include "frontend/VideoAdListener.h"
#include "frontend/Videorequest.h"
#include "platform/ads/AdService.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

void Battleoffer::start() {
  vt::Engine& engine = vt::Engine::current();
  // A panel assigned beforehand is kept. If the template is missing too, adscomp stays empty and
  // offer() does nothing.
  if (!adscomp) {
    const vt::Template* made = engine.resources().findTemplate("adpanel");
    vt::GameObject* panel = gameObject().findChild("Panel");
    if (made) adscomp = &engine.instantiate(*made, panel ? panel : &gameObject());
  }
  if (adscomp) adscomp->setActive(false);
  if (std::optional<std::string> error = vt::AdService::of(engine).network().initialise(adappid)) {
    vt::logLine("ads", "the network did not start: " + *error);
  }
  if (themenus* menus = gameObject().getComponent<themenus>()) {
    menus->adscomp = adscomp;
    // The hook is stored in another component, so it captures a Ref and tests it on each call
    // instead of relying on a bare this.
    vt::Ref<Battleoffer> self = this;
    menus->onshortofmoney = [self](const std::string& type) {
      if (self) self->offer(type);
    };
  }
}

void Battleoffer::offer(const std::string& type) {
  if (judgeToMaxViewCounts() || !adscomp) return;
  // Over the panel whose purchase failed.
  if (vt::GameObject* parent = adscomp->parent()) {
    // Detaching and attaching again to the same parent makes the panel its newest child, which
    // puts it last in the order.
    adscomp->setParent(nullptr, false);
    adscomp->setParent(parent, false);
  }
  adscomp->setActive(true);
  if (AdspanelController* panel = adscomp->getComponent<AdspanelController>()) {
    panel->setAwardsType(type);
  }
  ++AdspanelController::tally()[type].shown;
}

bool Battleoffer::judgeToMaxViewCounts() const {
  return Offerquota::exhausted(Offerquota::kBattle);
}

void Battleoffer::loadrewardVideo() {
  isLoaded = false;
  // Both flags describe the previous video. A qualification left over from it would otherwise
  // count for the new one before it has been watched.
  isqualified = false;
  rewardVideoAd = Videorequest::load(rewardVideoPosId, std::make_shared<VideoAdListener>(this),
                                     volumeOn, customdata);
}

void Battleoffer::ShowRewardVideoAd() {
  if (rewardVideoAd && isLoaded) rewardVideoAd->show();
}

// Does not look at isqualified, so the caller must have checked it. Without a table nothing is
// paid and the tally stays as it was.
void Battleoffer::grantReward() {
  Thecelltable* table = Finder::Settctb();
  if (!table) return;
  std::string kind = awardstype();
  if (kind == "money") {
    // The balance and the earned total grow together: 150 money becomes 350, and moneyearned rises
    // by 200.
    table->money += kMoney;
    table->moneyearned += kMoney;
  } else {
    // Every kind other than "money" lands here, including the empty one returned when there is no
    // panel.
    table->protein += kProtein;
    table->proteinearned += kProtein;
  }
  ++AdspanelController::tally()[kind].granted;
}

std::string Battleoffer::awardstype() const {
  const AdspanelController* panel = adscomp ? adscomp->getComponent<AdspanelController>() : nullptr;
  return panel ? panel->awardstype : "";
}
