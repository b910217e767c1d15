/*
 * Holds the offer kind that ties a panel to its reward and routes a confirm to whichever component
 * can load the video. setAwardsType() must run before a confirm, because the buttons decide by the
 * stored kind alone. The per-kind tally is shared by the offers of menus and battles.
 */
#include "frontend/AdspanelController.h"

#include "core/Globaldatas.h"
#include "core/Language.h"
#include "frontend/AdditionalAds.h"
#include "frontend/Battleoffer.h"
#include "platform/core/Engine.h"
#include "platform/ui/Text.h"

AdspanelController::AdspanelController()
    : cnadslist{"观看广告支持开发者做大做强，再创辉煌?",
                "观看广告支持开发者挠头做出更棒的游戏?",
                "观看广告支持开发者为一贫如洗的家添点货?",
                "观看广告支持开发者购买更多设备调试?",
                "观看广告支持开发者上天?",
                "观看广告支持开发者购买一瓶矿泉水?",
                "观看广告支持开发者买蛋白粉变强?",
                "观看广告支持开发者搏一搏单车换摩托?",
                "观看广告支持开发者不再靠点外卖度日?",
                "观看广告支持开发者换一双足力健老人鞋?",
                "观看广告支持开发者在冬天多穿一件羽绒服?",
                "观看广告支持开发者骑一次共享单车而不是步行?",
                "观看广告支持开发者与太阳肩并肩?",
                "观看广告支持开发者买一斤美味的五常大米?",
                "观看广告支持开发者植发变成靓仔?",
                "观看广告支持开发者理一次发变成靓仔?",
                "观看广告支持开发者夏天在乡下蚊子多买盘蚊香?",
                "观看广告支持开发者多恰饭变成肥宅?",
                "观看广告支持开发者为秃秃的头购买一顶假发?",
                "观看广告支持开发者为陋室购买一匹瓦?",
                "观看广告支持开发者买点6个核弹补脑?",
                "观看广告支持开发者买点维生素A减缓夜盲症?",
                "观看广告支持开发者购买增高垫来增高?",
                "观看广告支持开发者能扛过寒冷的冬天而购买暖宝宝?",
                "观看广告支持开发者购买一面镜子来看清自己的模样?"} {}

void AdspanelController::setAwardsType(const std::string& aw) {
  awardstype = aw;
  std::string shown;
  if (isMenuKind(aw)) {
    int count = static_cast<int>(cnadslist.size());
    // Relies on range() leaving out its upper bound: with 25 texts the valid indexes are 0 to 24.
    // Taking the count from the list keeps the draw right when texts are added or removed.
    shown = cnadslist[static_cast<size_t>(vt::Engine::current().random().range(0, count))];
  } else if (aw == "money") {
    shown = Language::getTextTranslate("rewardsmoney");
    // Counts each time the offer is set up, whether or not a video is then watched.
    ++rewardcounts_m;
  } else if (aw == "protein") {
    shown = Language::getTextTranslate("rewardsprotein");
    ++rewardcounts_p;
  }
  // An unknown kind or an empty translation leaves the old text standing, although awardstype has
  // already changed.
  if (adstext && !shown.empty()) adstext->text = shown;
}

void AdspanelController::handleClickOfCancel() { gameObject().setActive(false); }

void AdspanelController::handleClickOfConfirm() {
  // Hidden before the lookups, so the panel closes even when no canvas or offer component is
  // found.
  gameObject().setActive(false);
  vt::GameObject* canvas = vt::Engine::current().find(Globaldatas::MAINPATH + "Canvas");
  if (!canvas) return;
  if (isMenuKind(awardstype)) {
    // The menu offer is searched for among the children too, while the battle offer has to sit on
    // the canvas object itself.
    if (AdditionalAds* ads = canvas->getComponentInChildren<AdditionalAds>(true)) {
      ads->loadrewardVideo();
    }
  } else if (awardstype == "money" || awardstype == "protein") {
    if (Battleoffer* offer = canvas->getComponent<Battleoffer>()) offer->loadrewardVideo();
  }
}

std::map<std::string, AdspanelController::Tally>& AdspanelController::tally() {
  // Created on the first call and kept until the process ends, so the counts outlast any single
  // panel. Indexing a new kind adds an entry with all three counts at zero.
  static std::map<std::string, Tally> counts;
  return counts;
}
