#include "content/summary/SummaryPanel.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>

#include "content/menus/MenuFrame.h"
#include "content/menus/MenuLook.h"
#include "content/pathogens/PathogenPalette.h"
#include "content/summary/BattleTimeline.h"
#include "content/summary/Summarychart.h"
#include "control/Thecelltable.h"
#include "core/AudioEngineController.h"
#include "core/Identifiers.h"
#include "core/Language.h"
#include "frontend/CompaignManager.h"
#include "frontend/Stagerecord.h"
#include "platform/core/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Widgets.h"

namespace SummaryPanel {
namespace {
namespace W = vt::Widgets;
using vt::Color;
using vt::GameObject;

// The layout is computed from this fixed width, not from the parent's actual one; with the two
// plot margins of 66 it leaves 570 units of plot.
constexpr float kWidth = 702.0f;
constexpr float kMargin = 24.0f;
// Room around each chart's plot: tick labels on the left and right, minutes below.
constexpr float kPlotLeft = 66.0f;
constexpr float kPlotRight = 66.0f;
constexpr float kPlotBottom = 62.0f;
constexpr float kPlotTop = 10.0f;
const Color kImmuneColour = Color::hex(0xF4EEDC);
const Color kGold = Color::hex(0xFFD27A);
const Color kRose = Color::hex(0xF07890);

// `key` must equal the organ key in the samples exactly, case included ("LUNG"), or the organ
// silently gets neither a line nor a legend entry. `name` is a translation key. The table's order
// is the order of the legend and of drawing.
struct OrganLine {
  std::string_view key;
  std::string_view name;
  uint32_t rgb;
};
// The organs' own hues; the heart and the liver a little lifted so they read on the dark card.
constexpr std::array<OrganLine, 7> kOrgans{{
    {"mind", "organ_brain", 0xB8A4EC},
    {"LUNG", "organ_lungs", 0xF39C88},
    {"heart", "organ_heart", 0xE23A52},
    {"stomach", "organ_stomach", 0xF0883A},
    {"liver", "organ_liver", 0xB85A40},
    {"kidney", "organ_kidneys", 0xC27884},
    {"intestine", "organ_intestine", 0xF4BA8C},
}};

// `member` tests an antigen type id and `name` is a translation key. A type that passes none of
// the tests is missing from the forces chart but still counts in the "killed" tile, which sums
// over every type id.
struct PathogenClass {
  std::string_view name;
  bool (*member)(std::string_view);
};
constexpr std::array<PathogenClass, 3> kClasses{{
    {"bacteria", Identifiers::isBacterium},
    {"virus", Identifiers::isVirus},
    {"cancer", Identifiers::isCancer},
}};

std::string tr(std::string_view key) { return Language::getTextTranslate(std::string(key)); }

// A text element at (x, y) from the top-left of `parent`, `w` x `h`.
vt::Text& textAt(GameObject& parent, const std::string& name, const std::string& value, float size,
                 const Color& color, float x, float y, float w, float h,
                 vt::Text::Align align = vt::Text::Align::Center) {
  vt::Text& text = W::text(parent, name, value, size, color);
  text.alignment = align;
  // Anchor and pivot are both the top-left corner and y grows upwards, so the distance down from
  // the top is negated.
  W::rect(text.gameObject()).place({0.0f, 1.0f}, {0.0f, 1.0f}, {x, -y}, {w, h});
  return text;
}

// Rounds to the nearest whole number, halves away from zero: 12.5 gives "13".
std::string figure(double value) { return std::to_string(std::llround(value)); }

int sum(const std::map<std::string, int>& table) {
  int n = 0;
  for (const auto& entry : table) n += entry.second;
  return n;
}

// Whole values lose their decimal, so 2 gives "2" and 2.5 gives "2.5". The tolerance absorbs the
// float error of a tick computed as top * i / steps, which may come out as 2.9999998.
std::string tickText(float value) {
  char buffer[32];
  if (std::abs(value - std::round(value)) < 1e-3f) {
    std::snprintf(buffer, sizeof buffer, "%lld", std::llround(value));
  } else {
    std::snprintf(buffer, sizeof buffer, "%.1f", static_cast<double>(value));
  }
  return buffer;
}

std::string heading(const BattleTimeline& timeline) {
  BattleOutcome outcome = timeline.totals().outcome;
  if (outcome == BattleOutcome::Victory) return tr("summary_victory");
  if (outcome == BattleOutcome::Defeat) return tr("summary_defeat");
  return tr("summary_running");
}

// A negative stage is the skirmish, which has no level text and takes a menu entry's translation
// instead.
std::string battleName(const BattleTimeline& timeline) {
  if (timeline.stage() < 0) return tr("menu1");
  return CompaignManager::levelText(timeline.stage());
}

// One of the six figures: a big number over its label.
void tile(GameObject& parent, int index, const std::string& value, std::string_view label,
          const Color& accent) {
  float w = (kWidth - 2.0f * 12.0f) / 3.0f;
  float x = static_cast<float>(index % 3) * (w + 12.0f);
  float y = static_cast<float>(index / 3) * 112.0f;
  GameObject& card = W::panel(parent, "figure" + std::to_string(index), Color::hex(0x2A0E1C, 0.9f));
  card.getComponent<vt::Image>()->raycastTarget = false;
  W::rect(card).place({0.0f, 1.0f}, {0.0f, 1.0f}, {x, -y}, {w, 104.0f});
  vt::Text& number = textAt(card, "value", value, 46.0f, accent, 8.0f, 4.0f, w - 16.0f, 54.0f);
  number.wrap = false;
  vt::Text& name = textAt(card, "label", tr(label), 24.0f, MenuLook::kSoftText, 8.0f, 58.0f,
                          w - 16.0f, 42.0f);
  name.leastSize = vt::Text::kCaptionSize;
}

// A legend of `items` (colour and text) in rows of `perRow` below the chart title.
void legend(GameObject& parent, const std::vector<std::pair<Color, std::string>>& items,
            int perRow, float y) {
  float cell = kWidth / static_cast<float>(perRow);
  for (size_t i = 0; i < items.size(); ++i) {
    float x = static_cast<float>(i % static_cast<size_t>(perRow)) * cell;
    float row = y + static_cast<float>(i / static_cast<size_t>(perRow)) * 34.0f;
    GameObject& swatch = W::element(parent, "swatch" + std::to_string(i));
    vt::Image& pill = swatch.addComponent<vt::Image>("ui/pill");
    pill.color = items[i].first;
    pill.raycastTarget = false;
    W::rect(swatch).place({0.0f, 1.0f}, {0.0f, 0.5f}, {x + 6.0f, -row - 16.0f}, {30.0f, 10.0f});
    vt::Text& name = textAt(parent, "legend" + std::to_string(i), items[i].second, 24.0f,
                            MenuLook::kText, x + 42.0f, row, cell - 46.0f, 32.0f,
                            vt::Text::Align::Left);
    name.wrap = false;
    name.leastSize = vt::Text::kCaptionSize;
  }
}

// A chart `height` tall at `y` below the top of `parent`, with its tick labels.
Summarychart& chart(GameObject& parent, const std::string& name, float y, float height,
                    double seconds, const std::array<float, 2>& highest, bool rightAxis,
                    const std::array<Color, 2>& tickColours) {
  GameObject& holder = W::element(parent, name);
  vt::Image& image = holder.addComponent<vt::Image>();
  image.raycastTarget = false;
  image.color = Color::white();
  W::rect(holder).place({0.0f, 1.0f}, {0.0f, 1.0f}, {0.0f, -y}, {kWidth, height});
  Summarychart& out = holder.addComponent<Summarychart>();
  out.left = kPlotLeft;
  out.right = kPlotRight;
  out.bottom = kPlotBottom;
  out.top = kPlotTop;
  out.time = Summarychart::clockAxis(static_cast<float>(seconds), 6);
  // Counts: at least one per step, so every tick is a whole number.
  out.values[0] = Summarychart::roundAxis(std::max(highest[0], 4.0f), 4);
  out.values[1] = Summarychart::roundAxisOf(
      std::max(highest[1], static_cast<float>(out.values[0].steps)), out.values[0].steps);
  for (int i = 0; i <= out.values[0].steps; ++i) {
    for (int side = 0; side < (rightAxis ? 2 : 1); ++side) {
      const Summarychart::Axis& axis = out.values[side];
      float value = axis.top * static_cast<float>(i) / static_cast<float>(axis.steps);
      float at = out.plotY(value, side);
      vt::Text& tick = W::text(holder, "tick" + std::to_string(side) + "_" + std::to_string(i),
                               tickText(value), 22.0f, tickColours[side]);
      tick.wrap = false;
      tick.leastSize = vt::Text::kCaptionSize;
      tick.alignment = side == 0 ? vt::Text::Align::Right : vt::Text::Align::Left;
      float x = side == 0 ? 0.0f : kWidth - kPlotRight + 6.0f;
      W::rect(tick.gameObject()).place({0.0f, 0.0f}, {0.0f, 0.5f}, {x, at}, {kPlotLeft - 8.0f, 26.0f});
    }
  }
  // The time axis in m:ss, as the battle's own clock reads.
  for (int i = 0; i <= out.time.steps; ++i) {
    float seconds = out.time.top * static_cast<float>(i) / static_cast<float>(out.time.steps);
    vt::Text& tick = W::text(holder, "time" + std::to_string(i), Stagerecord::clock(seconds),
                             22.0f, MenuLook::kSoftText);
    tick.wrap = false;
    tick.leastSize = vt::Text::kCaptionSize;
    W::rect(tick.gameObject())
        .place({0.0f, 0.0f}, {0.5f, 1.0f}, {out.plotX(seconds), kPlotBottom - 4.0f},
               {84.0f, 28.0f});
  }
  return out;
}

// The samples the curves are drawn from: a short battle's finer ones (every second and at
// every change), else the timeline's own.
const std::vector<BattleTimeline::Sample>& chartSamples(const BattleTimeline& timeline) {
  bool shortBattle = timeline.clock() <= BattleTimeline::kFineSeconds &&
                     timeline.fineSamples().size() >= 2;
  return shortBattle ? timeline.fineSamples() : timeline.samples();
}

void forcesChart(GameObject& frame, const BattleTimeline& timeline, float y) {
  const auto& samples = chartSamples(timeline);
  std::vector<std::pair<Color, std::string>> items;
  std::vector<Summarychart::Series> lines;
  float pathogenTop = 0.0f;
  for (const PathogenClass& kind : kClasses) {
    Summarychart::Series line;
    bool present = false;
    std::string first;
    for (const BattleTimeline::Sample& s : samples) {
      int n = 0;
      for (const auto& [type, alive] : s.pathogens) {
        if (!kind.member(type)) continue;
        present = true;
        if (first.empty()) first = type;
        n += alive;
      }
      line.points.push_back({static_cast<float>(s.t), static_cast<float>(n)});
      pathogenTop = std::max(pathogenTop, static_cast<float>(n));
    }
    if (!present) continue;
    line.color = PathogenPalette::baseColour(first);
    items.emplace_back(line.color, tr(kind.name));
    lines.push_back(std::move(line));
  }
  Summarychart::Series immune;
  immune.axis = 1;
  immune.color = kImmuneColour;
  float immuneTop = 0.0f;
  for (const BattleTimeline::Sample& s : samples) {
    int n = sum(s.immune);
    immune.points.push_back({static_cast<float>(s.t), static_cast<float>(n)});
    immuneTop = std::max(immuneTop, static_cast<float>(n));
  }
  items.emplace_back(kImmuneColour, tr("summary_immune"));
  lines.push_back(std::move(immune));

  textAt(frame, "forcestitle", tr("summary_forces"), 30.0f, MenuLook::kText, 0.0f, y, kWidth,
         36.0f, vt::Text::Align::Left)
      .wrap = false;
  // Two names to a row, so the longest names fit at a readable size; the chart gives up the
  // height of any further row.
  const float rows = static_cast<float>((items.size() + 1) / 2);
  GameObject& keys = W::element(frame, "forceslegend");
  W::rect(keys).place({0.0f, 1.0f}, {0.0f, 1.0f}, {0.0f, -y - 38.0f}, {kWidth, 34.0f * rows});
  legend(keys, items, 2, 0.0f);
  Color left = lines.size() > 1 ? lines.front().color : MenuLook::kSoftText;
  Summarychart& drawn = chart(frame, "forces", y + 42.0f + 34.0f * rows,
                              262.0f - 34.0f * (rows - 1.0f), timeline.clock(),
                              {pathogenTop, immuneTop}, true, {left, kImmuneColour});
  drawn.series = std::move(lines);
}

void healthChart(GameObject& frame, const BattleTimeline& timeline, float y) {
  std::vector<std::pair<Color, std::string>> items;
  std::vector<Summarychart::Series> lines;
  for (const OrganLine& organ : kOrgans) {
    Summarychart::Series line;
    line.color = Color::hex(organ.rgb);
    for (const BattleTimeline::Sample& s : chartSamples(timeline)) {
      for (const auto& [key, health] : s.organs) {
        if (key == organ.key) {
          line.points.push_back({static_cast<float>(s.t), static_cast<float>(health * 100.0)});
        }
      }
    }
    if (line.points.empty()) continue;
    items.emplace_back(line.color, tr(organ.name));
    lines.push_back(std::move(line));
  }
  textAt(frame, "healthtitle", tr("summary_health") + " (%)", 30.0f, MenuLook::kText, 0.0f, y,
         kWidth, 36.0f, vt::Text::Align::Left)
      .wrap = false;
  GameObject& keys = W::element(frame, "healthlegend");
  W::rect(keys).place({0.0f, 1.0f}, {0.0f, 1.0f}, {0.0f, -y - 38.0f}, {kWidth, 68.0f});
  legend(keys, items, 4, 0.0f);
  Summarychart& drawn = chart(frame, "health", y + 110.0f, 226.0f, timeline.clock(),
                              {100.0f, 100.0f}, false, {MenuLook::kSoftText, MenuLook::kSoftText});
  drawn.series = std::move(lines);
}

void build(GameObject& canvas, const BattleTimeline& timeline) {
  GameObject& veil = W::element(canvas, "veil");
  W::rect(veil).stretch();
  veil.addComponent<vt::Image>().color = Color::hex(0x12060C);
  GameObject& frame = W::element(canvas, "frame");
  frame.addComponent<MenuFrame>().minimumHeight = 1180.0f;
  GameObject& body = W::element(frame, "body");
  W::rect(body).stretch(kMargin, 0.0f, kMargin, 0.0f);

  BattleTimeline::Totals totals = timeline.totals();
  bool won = totals.outcome == BattleOutcome::Victory;
  textAt(body, "outcome", heading(timeline), 64.0f, won ? kGold : kRose, 0.0f, 22.0f, kWidth, 80.0f)
      .wrap = false;
  std::string line = battleName(timeline) + "  ·  " + Stagerecord::clock(totals.time);
  textAt(body, "battle", line, 30.0f, MenuLook::kSoftText, 0.0f, 102.0f, kWidth, 40.0f).wrap =
      false;

  GameObject& figures = W::element(body, "figures");
  W::rect(figures).place({0.0f, 1.0f}, {0.0f, 1.0f}, {0.0f, -154.0f}, {kWidth, 216.0f});
  tile(figures, 0, std::to_string(sum(totals.pathogenskilled)), "summary_killed", kGold);
  tile(figures, 1, std::to_string(sum(totals.immuneraised)), "summary_raised", kImmuneColour);
  tile(figures, 2, std::to_string(sum(totals.immunelost)), "summary_lost", kRose);
  tile(figures, 3, std::to_string(sum(totals.medicinesused)), "summary_medicines",
       MenuLook::kAccent);
  tile(figures, 4, figure(totals.moneyspent), "summary_money", kGold);
  tile(figures, 5, figure(totals.proteinspent), "summary_protein", MenuLook::kAccent);

  forcesChart(body, timeline, 384.0f);
  healthChart(body, timeline, 732.0f);

  vt::Button& back = W::button(body, "back", tr("setting_back"), MenuLook::kPrimary, 40.0f);
  W::rect(back.gameObject()).place({0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 16.0f}, {360.0f, 84.0f});
  vt::Ref<GameObject> self = &canvas;
  back.onClick.connect(back, [self] {
    AudioEngineController::play("uisource");
    if (self) vt::Engine::current().destroy(self.get());
  });
}
}  // namespace

// Returns null without creating anything when the service is absent or no battle is being
// recorded. Finding the canvas by name first keeps a second call from stacking another summary on
// top.
vt::GameObject* open(vt::Engine& engine) {
  if (GameObject* shown = engine.find(kName)) return shown;
  const BattleTimeline* timeline = engine.findService<BattleTimeline>();
  if (!timeline || !timeline->recording()) return nullptr;
  GameObject& canvas = W::canvas(kName, kSortingOrder);
  build(canvas, *timeline);
  // Painted now, so a picture taken before the next frame shows the charts.
  for (const char* name : {"frame/body/forces", "frame/body/health"}) {
    // These paths repeat the element names given in `build` and the chart functions. After a
    // renaming the chart is not found here and is first painted by its own `update`.
    if (GameObject* holder = canvas.findChild(name)) {
      if (Summarychart* drawn = holder->getComponent<Summarychart>()) drawn->redraw();
    }
  }
  return &canvas;
}

}  // namespace SummaryPanel
