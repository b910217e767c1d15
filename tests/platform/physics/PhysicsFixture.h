#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/physics/ShapeOverlap.h"

// Writes every physics callback of its object as "<step> <self><sign><other>": '+' trigger
// enter, '=' stay, '-' exit, '!' collision enter. The step is the world's step count when the
// callback ran (an exit delivered between steps carries the last step's number).
class ContactLog : public vt::Component {
 public:
  explicit ContactLog(std::vector<std::string>& log) : log_(log) {}
  void onTriggerEnter2D(vt::Collider2D& other) override { note('+', other.name()); }
  void onTriggerStay2D(vt::Collider2D& other) override { note('=', other.name()); }
  void onTriggerExit2D(vt::Collider2D& other) override { note('-', other.name()); }
  void onCollisionEnter2D(const vt::Collision2D& hit) override {
    note('!', hit.gameObject->name());
  }

 private:
  void note(char sign, const std::string& other) {
    uint32_t step = vt::Engine::current().service<vt::PhysicsWorld>().stepCount();
    log_.push_back(std::to_string(step) + " " + name() + sign + other);
  }
  std::vector<std::string>& log_;
};

// An engine with helpers to build colliders; frame() runs exactly one physics step.
struct PhysicsFixture {
  std::vector<std::string> log;  // outlives the engine, whose teardown may still log
  std::unique_ptr<vt::Engine> engine = std::make_unique<vt::Engine>();
  vt::PhysicsWorld& world = engine->service<vt::PhysicsWorld>();

  enum class Body { None, Dynamic, Kinematic };

  // A circle on a new object named `name`, with a ContactLog.
  vt::GameObject& circle(const std::string& name, vt::Vec2 at, float radius, bool trigger,
                         Body body = Body::None, vt::GameObject* parent = nullptr) {
    vt::GameObject& o = engine->createObject(name, parent);
    o.transform().setPosition({at.x, at.y, 0.0f});
    if (body != Body::None) {
      o.addComponent<vt::Rigidbody2D>().setKinematic(body == Body::Kinematic);
    }
    auto& c = o.addComponent<vt::CircleCollider2D>(radius);
    c.isTrigger = trigger;
    o.addComponent<ContactLog>(log);
    return o;
  }

  vt::GameObject& box(const std::string& name, vt::Vec2 at, vt::Vec2 size, bool trigger,
                      Body body = Body::None, float rotation = 0.0f) {
    vt::GameObject& o = engine->createObject(name);
    o.transform().setPosition({at.x, at.y, 0.0f});
    o.transform().setRotation(rotation);
    if (body != Body::None) {
      o.addComponent<vt::Rigidbody2D>().setKinematic(body == Body::Kinematic);
    }
    o.addComponent<vt::BoxCollider2D>(size).isTrigger = trigger;
    o.addComponent<ContactLog>(log);
    return o;
  }

  void frame() { engine->frame(0.02); }
};
