// Trigger detection on a battle-sized scene: the engine's overlap world against Box2D 2.4 on
// the same bodies and motion, in one binary so the ratio is measured in one run. Every shape
// is a trigger (a Box2D sensor), so both move exactly by the prescribed velocities, and Box2D
// runs without continuous collision and with one solver iteration, as nothing is solid; the
// time reported is per physics step ("step" counter), over 500 steps from a fresh scene.
#include <benchmark/benchmark.h>

#include <memory>

#include "TriggerScene.h"
#include "platform/core/Engine.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"

#ifdef VANTORRA_HAVE_BOX2D
#include <box2d/box2d.h>
#endif

namespace {

// Counts the enters and exits its object hears, as a game component would react to them.
class TriggerCounter : public vt::Component {
 public:
  explicit TriggerCounter(long& enters, long& exits) : enters_(enters), exits_(exits) {}
  void onTriggerEnter2D(vt::Collider2D&) override { ++enters_; }
  void onTriggerExit2D(vt::Collider2D&) override { ++exits_; }

 private:
  long& enters_;
  long& exits_;
};

void reportPerStep(benchmark::State& state, long begins, long ends) {
  state.counters["step"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * TriggerScene::kSteps,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["pair_begins"] = static_cast<double>(begins);
  state.counters["pair_ends"] = static_cast<double>(ends);
}

void BM_TriggersOwn(benchmark::State& state) {
  const TriggerScene& scene = TriggerScene::get();
  long enters = 0, exits = 0, begins = 0, ends = 0;
  for (auto _ : state) {
    state.PauseTiming();
    enters = exits = 0;
    auto engine = std::make_unique<vt::Engine>();
    vt::PhysicsWorld& world = engine->service<vt::PhysicsWorld>();
    for (vt::Vec2 p : scene.organCells) {
      vt::GameObject& o = engine->createObject("organcell");
      o.transform().setPosition({p.x, p.y, 0.0f});
      o.addComponent<vt::CircleCollider2D>(TriggerScene::kOrganCellRadius).isTrigger = true;
      o.addComponent<TriggerCounter>(enters, exits);
    }
    std::vector<vt::Rigidbody2D*> bodies;
    for (const auto& b : scene.bacteria) {
      vt::GameObject& o = engine->createObject("b_lianqiu");
      o.transform().setPosition({b.start.x, b.start.y, 0.0f});
      auto& body = o.addComponent<vt::Rigidbody2D>();
      body.velocity = b.velocity;
      bodies.push_back(&body);
      o.addComponent<vt::CircleCollider2D>(TriggerScene::kBacteriumRadius).isTrigger = true;
      o.addComponent<TriggerCounter>(enters, exits);
    }
    for (const auto& c : scene.immuneCells) {
      vt::GameObject& o = engine->createObject("Macrophages");
      o.transform().setPosition({c.start.x, c.start.y, -10.0f});
      auto& body = o.addComponent<vt::Rigidbody2D>();
      body.velocity = c.velocity;
      bodies.push_back(&body);
      vt::GameObject& radar = engine->createObject("Radar", &o);
      radar.addComponent<vt::CircleCollider2D>(TriggerScene::kRadarRadius).isTrigger = true;
      radar.addComponent<TriggerCounter>(enters, exits);
    }
    state.ResumeTiming();
    for (int step = 0; step < TriggerScene::kSteps; ++step) {
      for (vt::Rigidbody2D* body : bodies) {
        body->velocity = TriggerScene::steer(body->position(), body->velocity);
      }
      world.step(TriggerScene::kStep);
    }
    state.PauseTiming();
    // Counted before the teardown, whose exits are not part of the run.
    begins = enters / 2;  // each pair is told on both sides
    ends = exits / 2;
    engine.reset();
    state.ResumeTiming();
  }
  reportPerStep(state, begins, ends);
}
BENCHMARK(BM_TriggersOwn)->Unit(benchmark::kMillisecond);

#ifdef VANTORRA_HAVE_BOX2D

class CountingListener : public b2ContactListener {
 public:
  long begins = 0;
  long ends = 0;
  void BeginContact(b2Contact*) override { ++begins; }
  void EndContact(b2Contact*) override { ++ends; }
};

// The fewest solver iterations Box2D takes: with sensors only there are no contacts to solve.
constexpr int kVelocityIterations = 1;
constexpr int kPositionIterations = 1;

void BM_TriggersBox2D(benchmark::State& state) {
  const TriggerScene& scene = TriggerScene::get();
  long begins = 0, ends = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto world = std::make_unique<b2World>(b2Vec2(0.0f, 0.0f));
    // Every shape is a sensor: nothing can tunnel and nothing is solved, so continuous
    // collision (time of impact) and solver iterations would only be work the engine skips.
    world->SetContinuousPhysics(false);
    CountingListener listener;
    world->SetContactListener(&listener);
    auto addCircle = [&](b2Body* body, float radius) {
      b2CircleShape shape;
      shape.m_radius = radius;
      b2FixtureDef fixture;
      fixture.shape = &shape;
      fixture.isSensor = true;
      fixture.density = 1.0f;
      body->CreateFixture(&fixture);
    };
    for (vt::Vec2 p : scene.organCells) {
      b2BodyDef def;
      def.type = b2_staticBody;
      def.position.Set(p.x, p.y);
      addCircle(world->CreateBody(&def), TriggerScene::kOrganCellRadius);
    }
    std::vector<b2Body*> bodies;
    auto addMover = [&](const TriggerScene::Mover& m, float radius) {
      b2BodyDef def;
      def.type = b2_dynamicBody;
      def.position.Set(m.start.x, m.start.y);
      def.linearVelocity.Set(m.velocity.x, m.velocity.y);
      def.fixedRotation = true;
      b2Body* body = world->CreateBody(&def);
      addCircle(body, radius);
      bodies.push_back(body);
    };
    for (const auto& b : scene.bacteria) addMover(b, TriggerScene::kBacteriumRadius);
    for (const auto& c : scene.immuneCells) addMover(c, TriggerScene::kRadarRadius);
    state.ResumeTiming();
    for (int step = 0; step < TriggerScene::kSteps; ++step) {
      for (b2Body* body : bodies) {
        b2Vec2 p = body->GetPosition();
        b2Vec2 v = body->GetLinearVelocity();
        vt::Vec2 next = TriggerScene::steer({p.x, p.y}, {v.x, v.y});
        body->SetLinearVelocity({next.x, next.y});
      }
      world->Step(TriggerScene::kStep, kVelocityIterations, kPositionIterations);
    }
    state.PauseTiming();
    begins = listener.begins;
    ends = listener.ends;
    world.reset();
    state.ResumeTiming();
  }
  reportPerStep(state, begins, ends);
}
BENCHMARK(BM_TriggersBox2D)->Unit(benchmark::kMillisecond);

#endif

}  // namespace
