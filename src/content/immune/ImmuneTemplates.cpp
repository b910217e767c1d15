#include "content/immune/ImmuneTemplates.h"

#include <memory>

#include "content/immune/ImmuneSprites.h"
#include "control/Unitpathagent.h"
#include "control/aiselect.h"
#include "core/Identifiers.h"
#include "immune/Bbullet.h"
#include "immune/Cellgenerator.h"
#include "immune/Cellpropertys.h"
#include "immune/Dcellbullets.h"
#include "immune/Dcellspciialfn.h"
#include "immune/Mbullets.h"
#include "immune/Nkillbullet.h"
#include "immune/Radarmonitor.h"
#include "immune/Specificcellfunction.h"
#include "immune/TcellRadarmonitor.h"
#include "immune/tcellblt.h"
#include "platform/animation/Animator.h"
#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/FogRevealer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Widgets.h"

namespace ImmuneTemplates {
namespace {
using ControllerPtr = std::shared_ptr<const vt::AnimatorController>;
using Mode = vt::AnimatorController::Condition::Mode;

// Immune cells are drawn under the pathogens, their projectiles over both.
constexpr int kCellOrder = 4;
constexpr int kRingOrder = 3;
constexpr int kShotOrder = 7;
// The B and T radars sit at this scale (the radar reset regrows them to it).
constexpr float kQueueRadarScale = 3.7f;
// How far past the natural killer's detection area its burst flies, in world units, and in
// what time.
constexpr float kBurstBeyond = 0.05f;
constexpr float kBurstSeconds = 0.3f;
// How far the tentacle's tip reaches past the macrophage's detection area, in world units, and
// the length of one reach and return.
constexpr float kTentacleBeyond = 0.05f;
constexpr float kTentacleSeconds = 1.0f;
// Shares of the fire distance at which cells notice pathogens, chosen for play: a macrophage
// reaches out about 0.9 units, a natural killer shoots from about 1.1 (its whole fire
// distance), a B or T cell from about 2.5 (their shots fly to the target). Cells left alone
// between a player's orders fight what comes within these; the macrophage's stays short, as the
// tutorial's steps need (its first kill must not reach the band).
constexpr float kMacrophageReach = 0.3f;
constexpr float kKillerReach = 1.0f;
constexpr float kMarkerReach = 0.6f;
// The dendritic antenna's clips, in animation seconds (played at 3 × the speed rate).
constexpr float kAntennaClip = 1.2f;
constexpr float kAntennaLongest = 1.2f;
constexpr int kAntennaFrames = 8;
constexpr float kFadeSeconds = 0.8f;

// A cancer cell's collider, the largest of the pathogens'.
constexpr float kLargestPathogenRadius = 0.13f;

constexpr const char* kTentacleAnimation = "animations/immune/tentacle";
constexpr const char* kBurstAnimation = "animations/immune/granules";
constexpr const char* kAntennaAnimation = "animations/immune/antenna";
constexpr const char* kFadeAnimation = "animations/immune/fade";

const Propertylist& record(const std::string& type) {
  const Propertylist* p = Cellpropertys::recordOf(type);
  return p ? *p : Cellpropertys::macrophage;
}

void scaleX(vt::GameObject& object, float x) { object.transform().setLocalScale({x, 1.0f, 1.0f}); }

ControllerPtr tentacleController() {
  auto controller = std::make_shared<vt::AnimatorController>();
  // The longest stretch (local scale x): the tip then reaches just past the detection area.
  const float longest = (reach(std::string(Identifiers::macrophage)) + kTentacleBeyond) /
                        (Mbullets::tiplength * 0.2f);
  vt::AnimationClip stretch;
  stretch.name = "stretch";
  stretch.duration = kTentacleSeconds;
  // Reaches out fast (easing out) for 45 % of the clip, then draws back.
  stretch.pose = [longest](vt::GameObject& object, float t) {
    constexpr float kOut = 0.45f;
    if (t < kOut) {
      float u = t / kOut;
      scaleX(object, 0.15f + (longest - 0.15f) * (1.0f - (1.0f - u) * (1.0f - u)));
    } else {
      float u = (t - kOut) / (1.0f - kOut);
      scaleX(object, longest * (1.0f - u) + 0.05f * u);
    }
  };
  stretch.events.push_back({kTentacleSeconds, "handleAntennaReturnsfalse", 0.0f});
  controller->states.push_back({"stretch", stretch, 1.0f, ""});
  return controller;
}

ControllerPtr burstController() {
  auto controller = std::make_shared<vt::AnimatorController>();
  vt::AnimationClip fly;
  fly.name = "burst";
  fly.duration = kBurstSeconds;
  const float flight = reach(std::string(Identifiers::naturalkiller)) + kBurstBeyond;
  // Flies straight out along its aim, opening up as it goes.
  fly.pose = [flight](vt::GameObject& object, float t) {
    vt::Transform& tr = object.transform();
    float r = tr.localRotation() * 3.14159265f / 180.0f;
    float d = flight * t;
    tr.setLocalPosition({std::cos(r) * d, std::sin(r) * d, tr.localPosition().z});
    float s = 0.6f + 0.6f * t;
    tr.setLocalScale({s, s, 1.0f});
  };
  controller->states.push_back({"burst", fly, 1.0f, ""});
  return controller;
}

ControllerPtr antennaController() {
  auto controller = std::make_shared<vt::AnimatorController>();
  vt::AnimationClip out;
  out.name = "long";
  out.duration = kAntennaClip;
  out.pose = [](vt::GameObject& object, float t) {
    scaleX(object, 0.1f + (kAntennaLongest - 0.1f) * t);
  };
  vt::AnimationClip back;
  back.name = "back";
  back.duration = kAntennaClip;
  back.pose = [](vt::GameObject& object, float t) { scaleX(object, 1.0f - t); };
  // Key frames report the stretch: growing to 1.2 on the way out, then from 0 (the full
  // length, read as 1) down to -1 (drawn in) on the way back.
  for (int k = 0; k <= kAntennaFrames; ++k) {
    float u = static_cast<float>(k) / kAntennaFrames;
    out.events.push_back(
        {u * kAntennaClip, "handleBulletpositions", 0.1f + (kAntennaLongest - 0.1f) * u});
    back.events.push_back({u * kAntennaClip, "handleBulletpositions", -u});
  }
  controller->states.push_back({"long", out, 1.0f, ""});
  controller->states.push_back({"back", back, 1.0f, ""});
  controller->transitions.push_back({"long", "back", {}, 1.0f});
  return controller;
}

ControllerPtr fadeController() {
  auto controller = std::make_shared<vt::AnimatorController>();
  controller->parameters.push_back({"fading", vt::AnimatorController::ParameterType::Bool, 0});
  vt::AnimationClip idle;
  idle.name = "idle";
  idle.duration = 0.0f;
  vt::AnimationClip fade;
  fade.name = "fade";
  fade.duration = kFadeSeconds;
  fade.pose = [](vt::GameObject& object, float t) {
    if (auto* picture = object.getComponent<vt::SpriteRenderer>()) picture->color.a = 1.0f - t;
    float s = 1.0f - 0.5f * t;
    object.transform().setLocalScale({s, s, 1.0f});
  };
  fade.events.push_back({kFadeSeconds, "handleFaded", 0.0f});
  controller->states.push_back({"idle", idle, 1.0f, ""});
  controller->states.push_back({"fade", fade, 1.0f, ""});
  controller->transitions.push_back({"idle", "fade", {{"fading", Mode::If, 0.0f}}, -1.0f});
  return controller;
}

ControllerPtr controllerAt(const char* path) {
  const ControllerPtr* found = vt::Engine::current().resources().find<ControllerPtr>(path);
  return found ? *found : nullptr;
}

// A projectile: its own kinematic body (it moves by its transform), its sprite and behaviour.
template <class Shot>
vt::Template shot(const char* name, const char* sprite, const char* animation,
                  void (*collider)(vt::GameObject&)) {
  return {name, [name, sprite, animation, collider](vt::GameObject& root) {
            root.setName(name);
            root.transform().setLocalPosition({0.0f, 0.0f, -0.01f});
            root.addComponent<vt::Rigidbody2D>().setKinematic(true);
            if (collider) collider(root);
            root.addComponent<vt::SpriteRenderer>(sprite).sortingOrder = kShotOrder;
            if (animation) root.addComponent<vt::Animator>(controllerAt(animation));
            root.addComponent<Shot>();
          }};
}

void tentacleArea(vt::GameObject& root) {
  // Covers the tentacle from the cell's centre to its tip, stretching with it.
  float length = Mbullets::tiplength * 0.2f;
  vt::BoxCollider2D& box = root.addComponent<vt::BoxCollider2D>();
  box.size = {length, 0.12f};
  box.offset = {length * 0.5f, 0.0f};
  box.isTrigger = true;
}
void burstArea(vt::GameObject& root) {
  root.addComponent<vt::CircleCollider2D>(0.09f).isTrigger = true;
}
void homingArea(vt::GameObject& root) {
  root.addComponent<vt::CircleCollider2D>(0.06f).isTrigger = true;
}

template <class Radar>
void radar(vt::GameObject& cell, const std::string& type) {
  vt::GameObject& area = vt::Engine::current().createObject("Radar", &cell);
  float scale = radarScale(type);
  area.transform().setLocalScale({scale, scale, 1.0f});
  area.addComponent<vt::CircleCollider2D>(radarRadius(type)).isTrigger = true;
  area.addComponent<Radar>();
  // The dashed ring shows the reach while the cell is selected (the selection shows the
  // sprite on "Radar").
  vt::SpriteRenderer& ring = area.addComponent<vt::SpriteRenderer>(ImmuneSprites::ringPath(type));
  ring.sortingOrder = kRingOrder;
  ring.visible = false;
}

template <class Radar>
vt::Template cell(const char* name, const char* type) {
  return {name, [name, type](vt::GameObject& root) {
            const Propertylist& figures = record(type);
            root.setName(name);
            root.setTag(std::string(Identifiers::tagcells));
            vt::Rigidbody2D& body = root.addComponent<vt::Rigidbody2D>();
            body.freezeRotation = true;
            root.addComponent<vt::CircleCollider2D>(figures.radius);
            Unitpathagent& agent = root.addComponent<Unitpathagent>();
            agent.maxSpeed = figures.speed;
            agent.radius = figures.radius;
            agent.endReachedDistance = 0.2f;
            agent.enableRotation = false;
            agent.avoidancePriority = 0.6f;
            root.addComponent<vt::SpriteRenderer>(ImmuneSprites::cellPath(type)).sortingOrder =
                kCellOrder;
            root.addComponent<vt::FogRevealer>().radius = 3.0f;
            root.addComponent<Specificcellfunction>(type);
            root.addComponent<aiselect>();
            radar<Radar>(root, type);
          }};
}

vt::Template dendriticCell() {
  vt::Template base = cell<Radarmonitor>("Dendritic", "dendritic");
  return {"Dendritic", [base](vt::GameObject& root) {
            base.build(root);
            root.addComponent<vt::Animator>(controllerAt(kFadeAnimation));
            root.addComponent<Dcellspciialfn>();
            // The captured marker: a white dot, hidden until a capture.
            vt::GameObject& dot = vt::Engine::current().createObject("MHC", &root);
            dot.transform().setLocalPosition({0.12f, 0.12f, -0.01f});
            dot.addComponent<vt::SpriteRenderer>(ImmuneSprites::kMarkerDot).sortingOrder =
                kCellOrder + 1;
            dot.addComponent<vt::Animator>(controllerAt(kFadeAnimation));
            dot.setActive(false);
          }};
}

// The panel entry: picture, title, waiting and alive counts, minus and plus.
void entry(vt::GameObject& root) {
  vt::RectTransform& rt = vt::Widgets::rect(root);
  rt.sizeDelta = {528.0f, 96.0f};
  vt::Image& back = root.addComponent<vt::Image>("ui/panel");
  back.color = vt::Color::hex(0x2A1420, 0.85f);
  back.raycastTarget = false;
  Cellgenerator& generator = root.addComponent<Cellgenerator>();

  vt::GameObject& picture = vt::Widgets::element(root, "img");
  vt::Widgets::rect(picture).place({0.0f, 0.5f}, {0.5f, 0.5f}, {58.0f, 0.0f}, {76.0f, 76.0f});
  vt::Image& image = picture.addComponent<vt::Image>();
  image.preserveAspect = true;
  image.raycastTarget = false;
  generator.currentimgobj = &image;

  vt::Text& title = vt::Widgets::text(root, "cellname", "", 30.0f);
  title.alignment = vt::Text::Align::Left;
  vt::Widgets::rect(title.gameObject())
      .place({0.0f, 1.0f}, {0.0f, 1.0f}, {112.0f, -4.0f}, {228.0f, 44.0f});
  generator.cellname = &title;

  auto count = [&root](const char* name, const char* icon, float x, const vt::Color& colour) {
    vt::GameObject& mark = vt::Widgets::element(root, std::string(name) + "icon");
    vt::Widgets::rect(mark).place({0.0f, 0.0f}, {0.0f, 0.0f}, {x, 10.0f}, {32.0f, 32.0f});
    mark.addComponent<vt::Image>(icon).raycastTarget = false;
    vt::Text& value = vt::Widgets::text(root, name, "0", 30.0f, colour);
    value.alignment = vt::Text::Align::Left;
    vt::Widgets::rect(value.gameObject())
        .place({0.0f, 0.0f}, {0.0f, 0.0f}, {x + 40.0f, 4.0f}, {70.0f, 42.0f});
    return &value;
  };
  // Icons rather than words, so that no language overflows: an hourglass and a heart.
  generator.currentbuildcounts =
      count("buildcounts", ImmuneSprites::kQueueIcon, 112.0f, vt::Color::hex(0xFFD36B));
  generator.currentalivecounts =
      count("alivecounts", ImmuneSprites::kAliveIcon, 226.0f, vt::Color::hex(0x7FE0B0));

  vt::Button& less = vt::Widgets::button(root, "less", "\u2212", vt::Color::hex(0x5A3344), 52.0f);
  vt::Widgets::rect(less.gameObject())
      .place({1.0f, 0.5f}, {1.0f, 0.5f}, {-100.0f, 0.0f}, {80.0f, 76.0f});
  vt::Button& more = vt::Widgets::button(root, "addmore", "+", vt::Color::hex(0x2F8A64), 52.0f);
  vt::Widgets::rect(more.gameObject())
      .place({1.0f, 0.5f}, {1.0f, 0.5f}, {-12.0f, 0.0f}, {80.0f, 76.0f});
}
}  // namespace

float reach(const std::string& type) {
  const Propertylist& figures = record(type);
  if (type == Identifiers::dendritic) return figures.firedistance * 0.24494897f;  // f × √0.06
  if (type == Identifiers::naturalkiller) return figures.firedistance * kKillerReach;
  if (type == Identifiers::bcellpty || type == Identifiers::tcellpty) {
    return figures.firedistance * kMarkerReach;
  }
  return figures.firedistance * kMacrophageReach;
}

float radarScale(const std::string& type) {
  return type == Identifiers::bcellpty || type == Identifiers::tcellpty ? kQueueRadarScale : 1.0f;
}

float radarRadius(const std::string& type) {
  // A trigger meets a pathogen at its edge, the antenna seizes by its centre: the dendritic area
  // is drawn in by the largest pathogen's radius, so whatever touches it is in the antenna's
  // reach (else one standing just outside would draw every antenna, and each would drop it).
  if (type == Identifiers::dendritic) return reach(type) - kLargestPathogenRadius;
  return reach(type) / radarScale(type);
}

void registerWith(vt::Engine& engine) {
  vt::ResourceRegistry& resources = engine.resources();
  resources.add<ControllerPtr>(kTentacleAnimation, tentacleController());
  resources.add<ControllerPtr>(kBurstAnimation, burstController());
  resources.add<ControllerPtr>(kAntennaAnimation, antennaController());
  resources.add<ControllerPtr>(kFadeAnimation, fadeController());

  resources.addTemplate("immune/Macrophages", cell<Radarmonitor>("Macrophages", "macrophage"));
  resources.addTemplate("immune/Naturalkiller",
                        cell<Radarmonitor>("naturalkiller", "naturalkiller"));
  resources.addTemplate("immune/Dendritic", dendriticCell());
  resources.addTemplate("immune/Bcell", cell<Radarmonitor>("Bcell", "bcellpty"));
  resources.addTemplate("immune/Tcell", cell<TcellRadarmonitor>("Tcell", "tcellpty"));

  resources.addTemplate("immune/Mbullet", shot<Mbullets>("Mbullet", ImmuneSprites::kTentacle,
                                                         kTentacleAnimation, tentacleArea));
  resources.addTemplate(
      "immune/nkillbullet",
      shot<Nkillbullet>("nkillbullet", ImmuneSprites::kGranules, kBurstAnimation, burstArea));
  resources.addTemplate(
      "immune/dcellbullet",
      shot<Dcellbullets>("dcellbullet", ImmuneSprites::kAntenna, kAntennaAnimation, nullptr));
  resources.addTemplate("immune/bcellbullet", shot<Bbullet>("bcellbullet", ImmuneSprites::kAntibody,
                                                            nullptr, homingArea));
  resources.addTemplate("immune/tcellbullet",
                        shot<tcellblt>("tcellbullet", ImmuneSprites::kDart, nullptr, homingArea));
  resources.addTemplate("Macrophages", {"Macrophages", entry});
}

}  // namespace ImmuneTemplates
