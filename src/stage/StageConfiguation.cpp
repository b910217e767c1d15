/*
 * Configures a story stage from its scene index: the command period, and the organ cells that are
 * killed shortly after the start. The cell list is either a share copied into killlist or a
 * function that finds a live list when asked. A delayed call then picks the list and kills cells
 * from it. The rest serves the stage notice: its translated text and the close button that
 * releases the pause.
 */
#include "stage/StageConfiguation.h"

#include "body/Baseorgancell.h"
#include "body/ChannelController.h"
#include "core/AudioEngineController.h"
#include "core/Battlepause.h"
#include "core/Finder.h"
#include "core/Identifiers.h"
#include "core/Language.h"
#include "core/utils.h"
#include "pathogens/Antigenmind.h"
#include "platform/core/Engine.h"
#include "platform/ui/Text.h"

namespace {
using CellList = StageConfiguation::CellList;

// Appends the first (count × share) existing cells of `from`, truncated.
void appendShare(CellList& to, const CellList& from, double share) {
  // 50 cells at a share of 0.07 give 3.5, so 3. Empty entries among those are skipped, not
  // replaced by later ones.
  size_t n = static_cast<size_t>(static_cast<double>(from.size()) * share);
  for (size_t i = 0; i < n; ++i) {
    if (from[i]) to.push_back(from[i]);
  }
}

// The organ registry's live list for `key`, looked up when the pre-kill runs.
const CellList* registryList(const char* key) {
  // A missing channel object or registry yields null, which makes currentkilllist fall back to
  // killlist.
  vt::GameObject* channel = Finder::Setchannel();
  ChannelController* registry = channel ? channel->getComponent<ChannelController>() : nullptr;
  return registry ? registry->celltypediction(key) : nullptr;
}
}  // namespace

void StageConfiguation::start() {
  if (vt::Text* widget = text.get()) widget->text = Language::getTextTranslate(noticekey());
}

void StageConfiguation::analysSceneIndex() {
  // An Antigenmind on this object wins over the one Finder knows.
  vt::Ref<Antigenmind> mind = gameObject().getComponent<Antigenmind>();
  if (!mind) mind = Finder::Setatgmind();
  // Wraps a member list in a function that captures the reference, so the list is read at the time
  // of the call, and null comes back if the Antigenmind is gone.
  auto commanderList = [mind](CellList Antigenmind::*list) {
    return [mind, list]() -> const CellList* { return mind ? &(mind.get()->*list) : nullptr; };
  };
  if (sceneindex == Identifiers::lianqiu) {
    looptime = 1.0f;
    sharedkilllist_ = commanderList(&Antigenmind::lungcelllist);
  } else if (sceneindex == Identifiers::youmen) {
    looptime = 1.0f;
    sharedkilllist_ = commanderList(&Antigenmind::stomachcelllist);
  } else if (sceneindex == Identifiers::putao) {
    looptime = 0.8f;
    sharedkilllist_ = commanderList(&Antigenmind::intestinecelllist);
  } else if (sceneindex == Identifiers::shuyi) {
    looptime = 0.6f;
    sharedkilllist_ = commanderList(&Antigenmind::lungcelllist);
  } else if (sceneindex == Identifiers::yigan) {
    looptime = 0.25f;
    sharedkilllist_ = [] { return registryList("liver"); };
  } else if (sceneindex == Identifiers::kuangquan) {
    looptime = 0.3f;
    sharedkilllist_ = [] { return registryList("mind"); };
  } else if (sceneindex == Identifiers::liugan) {
    looptime = 0.25f;
    // This stage copies 7% of three lists now, so later changes to those lists do not alter the
    // selection.
    if (mind) {
      appendShare(killlist, mind->lungcelllist, 0.07);
      appendShare(killlist, mind->stomachcelllist, 0.07);
      appendShare(killlist, mind->intestinecelllist, 0.07);
    }
  } else if (sceneindex == Identifiers::kesa) {
    looptime = 0.35f;
    sharedkilllist_ = commanderList(&Antigenmind::intestinecelllist);
  } else if (sceneindex == Identifiers::cancer) {
    looptime = 0.5f;
  }
  // Scheduled for every stage. One that matches no branch keeps its looptime, and without a shared
  // source the kill works on killlist.
  invoke("initKillOrganCellOption", 1.6f, [this] { initKillOrganCellOption(); });
}

const CellList& StageConfiguation::currentkilllist() const {
  if (sharedkilllist_) {
    if (const CellList* shared = sharedkilllist_()) return *shared;
  }
  return killlist;
}

void StageConfiguation::initKillOrganCellOption() {
  const CellList& list = currentkilllist();
  // The liugan list already holds only shares, so it is used whole. Elsewhere a fifth is taken,
  // rounded down: 12 cells give 2, and fewer than 5 give none.
  size_t n = sceneindex == Identifiers::liugan
                 ? list.size()
                 : static_cast<size_t>(static_cast<double>(list.size()) * 0.2);
  // The list can be a live one, so its size is checked again on each pass to keep the index valid
  // if it shrinks during the kills.
  for (size_t i = 0; i < n && i < list.size(); ++i) {
    vt::GameObject* cell = list[i].get();
    if (Baseorgancell* organcell = cell ? cell->getComponent<Baseorgancell>() : nullptr) {
      organcell->lifeController(true, "bybullet");
    }
  }
}

void StageConfiguation::handleClickOfClose() {
  AudioEngineController::play("uiclick");
  Battlepause::release(Battlepause::kNotice);
  if (stagenotice_panel) stagenotice_panel->setActive(false);
}

// The first pair with this scene index decides; without a match the key is empty.
std::string StageConfiguation::noticekey() const {
  for (const auto& [id, key] : scidx2lgvg) {
    if (id == sceneindex) return key;
  }
  return {};
}

float StageConfiguation::battleAntigenIndex() const {
  return static_cast<float>(utils::antigenindex(sceneindex));
}
