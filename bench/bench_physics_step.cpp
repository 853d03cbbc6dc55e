// One fixed physics step of a played game: the field's triggers (bases,
// zones, foul lines, poles, walls, home-run and outfield lines, stands) and
// the moving ones (nine fielders, runners, the ball, its shadow, the bat's
// hitbox), with the ball and runners crossing triggers so that exits and
// enters are found and delivered every few steps.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/physics/physics_world.h"
#include "engine/physics/tags.h"
#include "field/park/ballpark_loader.h"

namespace {

using engine::ColliderDef;
using engine::ColliderId;
using engine::ColliderShape;
using engine::PhysicsWorld;
using engine::Shape;
using engine::Vec2;

class Counter : public engine::TriggerListener {
public:
    void OnTriggerEnter(const engine::Collider&, const engine::Collider&) override { ++events; }
    void OnTriggerExit(const engine::Collider&, const engine::Collider&) override { ++events; }
    long events = 0;
};

ColliderId AddStatic(PhysicsWorld& world, const Shape& s, Counter& listener)
{
    ColliderDef def;
    def.isStatic = true;
    def.listener = &listener;
    def.shape = engine::LocalShapeOf(s);
    def.pose.position = s.Center();
    return world.CreateCollider(std::move(def));
}

ColliderId AddMoving(PhysicsWorld& world, Vec2 at, float radius, std::string_view tag, Counter& listener)
{
    ColliderDef def;
    def.shape = ColliderShape::Circle(radius);
    def.pose.position = at;
    def.tag = std::string(tag);
    def.listener = &listener;
    return world.CreateCollider(std::move(def));
}

struct Game {
    PhysicsWorld world;
    Counter listener;
    std::vector<ColliderId> runners;
    std::vector<Vec2> runnerBases;
    ColliderId ball;
    ColliderId shadow;
    long step = 0;

    // `fullPark`: every boundary segment of ballpark 1; otherwise a coarse
    // field of about 40 colliders in all.
    explicit Game(bool fullPark)
    {
        const pennantry::Ballpark& park = pennantry::GetBallpark(1);
        for (const Shape& s : park.baseTriggers) {
            AddStatic(world, s, listener);
        }
        for (const Shape* s : {&park.pitcherZone, &park.catcherZone, &park.infielderZone, &park.outfieldZone,
                               &park.strikeZone, &park.catcherBox}) {
            AddStatic(world, *s, listener);
        }
        for (const Shape& s : park.foulLines) {
            AddStatic(world, s, listener);
        }
        for (const Shape& s : park.poles) {
            AddStatic(world, s, listener);
        }
        const size_t stride = fullPark ? 1 : 8;
        for (const auto* list : {&park.walls, &park.homeRunLine, &park.outfieldLine, &park.outOfBounds}) {
            for (size_t i = 0; i < list->size(); i += stride) {
                AddStatic(world, (*list)[i], listener);
            }
        }
        for (Vec2 at : park.fielderStarts) {
            AddMoving(world, at, park.fielderTriggerRadius, engine::kTagFielder, listener);
        }
        for (Vec2 base : {park.firstBase, park.secondBase, park.thirdBase}) {
            runners.push_back(AddMoving(world, base, park.runnerTriggerRadius, engine::kTagRunner, listener));
            runnerBases.push_back(base);
        }
        AddMoving(world, park.batterRight, 0.05f, engine::kTagBat, listener);
        ball = AddMoving(world, park.homePlate, 0.03f, engine::kTagBall, listener);
        shadow = AddMoving(world, park.homePlate, 0.03f, engine::kTagShadow, listener);
    }

    void Step()
    {
        ++step;
        // A fly ball toward left-center, 0.2 units a step, over and over.
        const float t = static_cast<float>(step % 70) * 0.2f;
        const Vec2 ground = Vec2{-0.45f, 0.9f} * t + Vec2{0, -4};
        const float height = t * (14 - t) * 0.08f;
        world.SetColliderPosition(shadow, ground);
        world.SetColliderPosition(ball, ground + Vec2{0, height});
        // Runners step off and back on their bases.
        for (size_t i = 0; i < runners.size(); ++i) {
            const float off = (step + static_cast<long>(i) * 7) % 20 < 10 ? 0.0f : 0.4f;
            world.SetColliderPosition(runners[i], runnerBases[i] + Vec2{off, 0});
        }
        world.Step();
    }
};

void BM_PhysicsStep(benchmark::State& state)
{
    Game game(state.range(0) != 0);
    for (auto _ : state) {
        game.Step();
    }
    state.counters["colliders"] = static_cast<double>(game.world.ColliderCount());
    state.counters["events/step"] =
        benchmark::Counter(static_cast<double>(game.listener.events) / static_cast<double>(game.step));
}
BENCHMARK(BM_PhysicsStep)->Arg(0)->Arg(1)->ArgName("fullPark")->Unit(benchmark::kMicrosecond);

}  // namespace
