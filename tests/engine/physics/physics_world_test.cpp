/*
 * These tests drive a PhysicsWorld directly, without nodes or an app: they create colliders and
 * bodies, change them through their ids, call Step and read what the listeners were told. Enters
 * and exits are found by comparing one pass with the one before, so a change made between steps
 * shows at the next Step; destroying is the exception and tells the partners at once. Within a
 * pass exits come before enters, and pairs are ordered by the creation of their older and then
 * their newer collider. The expected logs depend on this order, so moving a Box call changes them.
 * The later tests cover how bodies move and how they carry their colliders.
 */
#include "engine/physics/physics_world.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/physics/tags.h"

namespace engine {
namespace {

// Writes every contact it hears as "<self> enter <other>" / "<self> exit <other>",
// using the tags as names, into one shared log so the order across listeners shows.
class Recorder : public TriggerListener {
public:
    explicit Recorder(std::vector<std::string>& log) : log_(log) {}
    void OnTriggerEnter(const Collider& self, const Collider& other) override
    {
        log_.push_back(self.Tag() + " enter " + other.Tag());
        // The line is logged before the hook runs, so whatever the hook sets off appears after its
        // cause.
        if (onEnter) {
            onEnter(self, other);
        }
    }
    void OnTriggerExit(const Collider& self, const Collider& other) override
    {
        // The mark shows that the partner can still be read while it is being destroyed. An exit
        // caused by moving or hiding has no mark.
        log_.push_back(self.Tag() + " exit " + other.Tag() + (other.Destroyed() ? " (destroyed)" : ""));
    }
    // Lets a test change the world in the middle of a delivery. While it is empty, enters are just
    // logged.
    std::function<void(const Collider&, const Collider&)> onEnter;

private:
    std::vector<std::string>& log_;
};

class PhysicsWorldTest : public ::testing::Test {
protected:
    // Successive calls fix the creation order, and with it the order of the log. Sizes are full
    // widths, so the default box reaches 0.5 to each side of its centre.
    ColliderId Box(std::string tag, Vec2 at, Vec2 size = {1, 1}, bool isStatic = false)
    {
        ColliderDef def;
        def.shape = ColliderShape::Box(size);
        def.pose.position = at;
        def.tag = std::move(tag);
        def.isStatic = isStatic;
        def.listener = &recorder;
        return world.CreateCollider(std::move(def));
    }
    // Leaves the log empty, so each check covers the events since the last call.
    std::vector<std::string> TakeLog() { return std::exchange(log, {}); }

    PhysicsWorld world;
    std::vector<std::string> log;
    Recorder recorder{log};
};

using Log = std::vector<std::string>;

TEST_F(PhysicsWorldTest, EnterOnceWhileInsideThenExitWhenMovedAway)
{
    Box("base", {0, 0}, {1, 1}, true);
    const ColliderId runner = Box("runner", {3, 0});
    world.Step();
    EXPECT_EQ(TakeLog(), Log{});
    // The runner now spans 0 to 1 and the base -0.5 to 0.5.
    world.SetColliderPosition(runner, {0.5f, 0});
    world.Step();
    EXPECT_EQ(TakeLog(), (Log{"base enter runner", "runner enter base"}));
    world.Step();
    EXPECT_EQ(TakeLog(), Log{});
    // The runner's left edge is now at 0.6, past the base's edge at 0.5.
    world.SetColliderPosition(runner, {1.1f, 0});
    world.Step();
    EXPECT_EQ(TakeLog(), (Log{"base exit runner", "runner exit base"}));
}

TEST_F(PhysicsWorldTest, ExitsComeBeforeEntersAndEachInCreationOrder)
{
    const ColliderId first = Box("first", {0, 0}, {1, 1}, true);
    Box("second", {5, 0}, {1, 1}, true);
    const ColliderId a = Box("a", {0, 0});
    const ColliderId b = Box("b", {0, 0});
    world.Step();
    // Pairs sorted by (older, newer): first-a, first-b, a-b.
    EXPECT_EQ(TakeLog(), (Log{"first enter a", "a enter first", "first enter b", "b enter first", "a enter b",
                              "b enter a"}));
    (void)first;
    // b moves to second while a stays: the exits of b go first, then its enter.
    world.SetColliderPosition(b, {5, 0});
    world.Step();
    EXPECT_EQ(TakeLog(), (Log{"first exit b", "b exit first", "a exit b", "b exit a", "second enter b",
                              "b enter second"}));
    (void)a;
}

TEST_F(PhysicsWorldTest, OrderFollowsCreationWhateverIsStatic)
{
    Box("ball", {0, 0});
    Box("zone", {0, 0}, {1, 1}, true);
    Box("fielder", {0, 0});
    Box("base", {0, 0}, {1, 1}, true);
    world.Step();
    // Four colliders in one place make six pairs, but zone and base are both static, so five are
    // reported. Statics are not sorted ahead of the rest: the ball is the oldest and leads its
    // pairs.
    EXPECT_EQ(TakeLog(), (Log{"ball enter zone", "zone enter ball", "ball enter fielder", "fielder enter ball",
                              "ball enter base", "base enter ball", "zone enter fielder", "fielder enter zone",
                              "fielder enter base", "base enter fielder"}));
}

TEST_F(PhysicsWorldTest, StaticCollidersNeverMeetEachOther)
{
    Box("wall", {0, 0}, {1, 1}, true);
    Box("line", {0, 0}, {1, 1}, true);
    world.Step();
    EXPECT_EQ(TakeLog(), Log{});
}

TEST_F(PhysicsWorldTest, CollidersOnOneBodyNeverMeetEachOther)
{
    const BodyId bat = world.CreateBody({});
    // Both colliders have the same default shape and pose, so they lie on each other; what keeps
    // them from pairing is the shared body.
    for (const char* tag : {"bat", "handle"}) {
        ColliderDef def;
        def.tag = tag;
        def.body = bat;
        def.listener = &recorder;
        world.CreateCollider(std::move(def));
    }
    world.Step();
    EXPECT_EQ(TakeLog(), Log{});
}

TEST_F(PhysicsWorldTest, HidingGivesTheOtherSideAnExitAndShowingInsideAnEnter)
{
    Box("zone", {0, 0}, {2, 2}, true);
    const ColliderId fielder = Box("fielder", {0, 0});
    world.Step();
    TakeLog();

    world.SetColliderActive(fielder, false);
    world.Step();
    // The hidden fielder hears nothing.
    EXPECT_EQ(TakeLog(), Log{"zone exit fielder"});
    // The exit is given once and not repeated while the fielder stays hidden.
    world.Step();
    EXPECT_EQ(TakeLog(), Log{});

    world.SetColliderActive(fielder, true);
    world.Step();
    EXPECT_EQ(TakeLog(), (Log{"zone enter fielder", "fielder enter zone"}));
}

TEST_F(PhysicsWorldTest, HiddenAndShownBetweenTwoStepsIsNoChange)
{
    Box("zone", {0, 0}, {2, 2}, true);
    const ColliderId fielder = Box("fielder", {0, 0});
    world.Step();
    TakeLog();
    world.SetColliderActive(fielder, false);
    // Contacts are compared from pass to pass, and both passes find the fielder inside the zone,
    // so the moment in between leaves no event.
    world.SetColliderActive(fielder, true);
    world.Step();
    EXPECT_EQ(TakeLog(), Log{});
}

TEST_F(PhysicsWorldTest, TheActiveQueryHidesLikeTheFlag)
{
    Box("zone", {0, 0}, {2, 2}, true);
    bool shown = false;
    ColliderDef def;
    def.tag = "ball";
    def.listener = &recorder;
    // The world asks this itself, so changing the variable is enough and SetColliderActive is
    // never called. It captures by reference, so the variable has to outlive the collider's use.
    def.activeQuery = [&shown] { return shown; };
    const ColliderId ball = world.CreateCollider(std::move(def));
    world.Step();
    EXPECT_EQ(TakeLog(), Log{});
    shown = true;
    world.Step();
    EXPECT_EQ(TakeLog(), (Log{"zone enter ball", "ball enter zone"}));
    shown = false;
    world.Step();
    EXPECT_EQ(TakeLog(), Log{"zone exit ball"});
    EXPECT_FALSE(world.GetCollider(ball).Active());
}

TEST_F(PhysicsWorldTest, DestroyingGivesThePartnersAnExitAtOnce)
{
    Box("base", {0, 0}, {1, 1}, true);
    Box("zone", {0, 0}, {1, 1}, true);
    const ColliderId runner = Box("runner", {0, 0});
    world.Step();
    TakeLog();

    // The partners hear it while the runner can still be read; the runner hears nothing.
    world.DestroyCollider(runner);
    // No Step lies between the call and this check: the exits are delivered inside
    // DestroyCollider.
    EXPECT_EQ(TakeLog(), (Log{"base exit runner (destroyed)", "zone exit runner (destroyed)"}));
    EXPECT_FALSE(world.IsValid(runner));
    // For a stale handle FindCollider returns null, while GetCollider throws. Use the first where
    // the collider may already be gone.
    EXPECT_EQ(world.FindCollider(runner), nullptr);
    EXPECT_THROW(world.GetCollider(runner), std::logic_error);
    world.Step();
    EXPECT_EQ(TakeLog(), Log{});
    world.DestroyCollider(runner);  // twice: ignored
    EXPECT_EQ(world.ColliderCount(), 2u);

    // The slot is reused under a new generation; the old handle stays stale.
    const ColliderId next = Box("next", {0, 0});
    // The index alone cannot tell the two colliders apart; the generation is what makes the old
    // handle invalid.
    EXPECT_EQ(next.index, runner.index);
    EXPECT_NE(next.generation, runner.generation);
    EXPECT_FALSE(world.IsValid(runner));
    EXPECT_THROW(world.SetColliderPosition(runner, {1, 1}), std::logic_error);
    world.Step();
    EXPECT_EQ(TakeLog(), (Log{"base enter next", "next enter base", "zone enter next", "next enter zone"}));
}

TEST_F(PhysicsWorldTest, AHiddenPartnerHearsNothingOfADestroy)
{
    const ColliderId base = Box("base", {0, 0}, {1, 1}, true);
    const ColliderId runner = Box("runner", {0, 0});
    world.Step();
    TakeLog();
    // The base is hidden at the moment of the destroy, so it misses the exit. The pair is dropped
    // all the same, and showing the base again must not bring a late one.
    world.SetColliderActive(base, false);
    world.DestroyCollider(runner);
    world.SetColliderActive(base, true);
    world.Step();
    EXPECT_EQ(TakeLog(), Log{});
}

TEST_F(PhysicsWorldTest, AReceiverDestroyedDuringDeliveryHearsNothingMore)
{
    Box("glove", {0, 0}, {1, 1}, true);
    const ColliderId ball = Box("ball", {0, 0});
    Box("zone", {0, 0}, {1, 1}, true);
    // The glove takes the ball: it destroys the ball's collider on contact.
    recorder.onEnter = [&](const Collider& self, const Collider&) {
        // All three colliders share this recorder, so the hook also runs for the zone; the tag
        // picks out the glove.
        if (self.Tag() == "glove") {
            world.DestroyCollider(ball);
        }
    };
    world.Step();
    // Pairs: glove-ball, ball-zone. The ball hears nothing after its
    // destruction; the zone still hears its enter (events were collected
    // first), and both partners hear the exits once the deliveries are done.
    EXPECT_EQ(TakeLog(), (Log{"glove enter ball", "zone enter ball", "glove exit ball (destroyed)",
                              "zone exit ball (destroyed)"}));
    world.Step();
    EXPECT_EQ(TakeLog(), Log{});
}

TEST_F(PhysicsWorldTest, AnExitListenerMayDestroyMore)
{
    Box("base", {0, 0}, {1, 1}, true);
    const ColliderId runner = Box("runner", {0, 0});
    const ColliderId other = Box("other", {0, 0});
    world.Step();
    TakeLog();
    struct Chain : TriggerListener {
        PhysicsWorld* world;
        ColliderId victim;
        std::vector<std::string>* log;
        void OnTriggerEnter(const Collider&, const Collider&) override {}
        void OnTriggerExit(const Collider& self, const Collider& other) override
        {
            log->push_back(self.Tag() + " exit " + other.Tag());
            // This runs again when the watcher hears the exit of the victim itself. The second
            // destroy of the same id is ignored, which is what ends the chain.
            world->DestroyCollider(victim);
        }
    } destroyer;
    destroyer.world = &world;
    destroyer.victim = other;
    destroyer.log = &log;
    ColliderDef def;
    def.tag = "watcher";
    def.listener = &destroyer;
    def.isStatic = true;
    world.CreateCollider(std::move(def));
    world.Step();
    TakeLog();
    world.DestroyCollider(runner);
    // base, other and watcher hear the runner go; the watcher then destroys
    // "other", whose partners (base, watcher) hear that next.
    EXPECT_EQ(TakeLog(), (Log{"base exit runner (destroyed)", "other exit runner (destroyed)", "watcher exit runner",
                              "base exit other (destroyed)", "watcher exit other"}));
    // Base and watcher remain.
    EXPECT_EQ(world.ColliderCount(), 2u);
}

TEST_F(PhysicsWorldTest, AColliderCreatedDuringDeliveryCountsFromTheNextPass)
{
    Box("base", {0, 0}, {1, 1}, true);
    Box("runner", {0, 0});
    bool created = false;
    recorder.onEnter = [&](const Collider& self, const Collider&) {
        // Without the flag the base's enter with the new fielder would create yet another one in
        // the second step.
        if (!created && self.Tag() == "base") {
            created = true;
            Box("fielder", {0, 0});
        }
    };
    world.Step();
    EXPECT_EQ(TakeLog(), (Log{"base enter runner", "runner enter base"}));
    world.Step();
    EXPECT_EQ(TakeLog(), (Log{"base enter fielder", "fielder enter base", "runner enter fielder",
                              "fielder enter runner"}));
}

TEST_F(PhysicsWorldTest, APassCannotStartInsideAListener)
{
    Box("base", {0, 0}, {1, 1}, true);
    Box("runner", {0, 0});
    // Starting a pass while another is delivering throws, and the error comes out through the
    // outer Step.
    recorder.onEnter = [&](const Collider&, const Collider&) { world.UpdateOverlaps(); };
    EXPECT_THROW(world.Step(), std::logic_error);
    // The hook has to go first, or a later enter would throw again.
    recorder.onEnter = nullptr;
    world.Step();  // the world is still usable
}

TEST_F(PhysicsWorldTest, ResizingATriggerTakesEffectAtTheNextPass)
{
    // The half widths are 0.1 and 0.05, which leaves a gap of 0.15 at a distance of 0.3. At a
    // width of 0.6 the hitbox reaches 0.3 and overlaps the ball, which begins at 0.25.
    const ColliderId hitbox = Box("hitbox", {0, 0}, {0.2f, 0.2f}, true);
    const ColliderId ball = Box("ball", {0.3f, 0}, {0.1f, 0.1f});
    world.Step();
    EXPECT_FALSE(world.AreTouching(hitbox, ball));
    world.SetColliderShape(hitbox, ColliderShape::Box({0.6f, 0.2f}));
    world.Step();
    EXPECT_TRUE(world.AreTouching(hitbox, ball));
    EXPECT_EQ(TakeLog(), (Log{"hitbox enter ball", "ball enter hitbox"}));
}

TEST_F(PhysicsWorldTest, AStaticIsMetWhereItIsNowAfterAnyChange)
{
    // The pair search keeps the statics in a grid between passes: every way
    // a static can change must be seen at the next pass.
    const ColliderId ball = Box("ball", {0, 0}, {0.2f, 0.2f});
    const ColliderId wall = Box("wall", {10, 10}, {1, 1}, true);
    Box("far", {-10, -10}, {1, 1}, true);
    world.Step();
    EXPECT_EQ(TakeLog(), Log{});

    // The wall now spans x 0 to 1 and the ball -0.1 to 0.1.
    world.SetColliderPosition(wall, {0.5f, 0});
    world.Step();
    EXPECT_EQ(TakeLog(), (Log{"ball enter wall", "wall enter ball"}));

    // The centre stays at 0.5, but the wall now begins at 0.45 and is clear of the ball.
    world.SetColliderShape(wall, ColliderShape::Box({0.1f, 0.1f}));
    world.Step();
    EXPECT_EQ(TakeLog(), (Log{"ball exit wall", "wall exit ball"}));

    // The shape is still 0.1 wide; the scale of 10 makes it span 0 to 1 again.
    world.SetColliderPose(wall, {{0.5f, 0}, 0, {10, 10}});
    world.Step();
    EXPECT_EQ(TakeLog(), (Log{"ball enter wall", "wall enter ball"}));

    world.SetColliderActive(wall, false);
    // This step between hiding and showing is needed: without it the two changes would cancel out
    // and log nothing.
    world.Step();
    world.SetColliderActive(wall, true);
    world.Step();
    EXPECT_EQ(TakeLog(), (Log{"ball exit wall", "ball enter wall", "wall enter ball"}));

    // A new static in the slot the old one leaves, far from where that one stood.
    world.DestroyCollider(wall);
    EXPECT_EQ(TakeLog(), (Log{"ball exit wall (destroyed)"}));
    // The ball waits at the new place for one pass before the line is made there, so a search
    // still using the old wall's place would miss the contact.
    world.SetColliderPosition(ball, {20, 20});
    world.Step();
    Box("line", {20, 20}, {1, 1}, true);
    world.Step();
    EXPECT_EQ(TakeLog(), (Log{"ball enter line", "line enter ball"}));
    (void)ball;
}

/* Bodies */

BodyDef MakeBody(Vec2 position, Vec2 velocity = {}, float gravityScale = 0, float mass = 1)
{
    // Gravity is off unless a test asks for it, so a body made with a velocity alone moves evenly.
    // The mass must not be zero: CreateBody throws on it.
    BodyDef def;
    def.position = position;
    def.velocity = velocity;
    def.gravityScale = gravityScale;
    def.mass = mass;
    return def;
}

TEST(PhysicsBodyTest, VelocityMovesABodyEachStep)
{
    PhysicsWorld world;
    const BodyId id = world.CreateBody(MakeBody({1, 2}, {3, -1}));
    world.Step();
    // One step is 0.02 s: 1 + 3 × 0.02 = 1.06 and 2 - 0.02 = 1.98.
    EXPECT_NEAR(world.GetBody(id).Position().x, 1.06f, 1e-6f);
    EXPECT_NEAR(world.GetBody(id).Position().y, 1.98f, 1e-6f);
    // With the step above this makes 50, one full second, so the body has moved by exactly its
    // velocity.
    for (int i = 0; i < 49; ++i) {
        world.Step();
    }
    EXPECT_NEAR(world.GetBody(id).Position().x, 4.0f, 1e-4f);
    EXPECT_NEAR(world.GetBody(id).Position().y, 1.0f, 1e-4f);
}

TEST(PhysicsBodyTest, AForceLastsOneStepAndAnImpulseActsAtOnce)
{
    PhysicsWorld world;
    Body& bat = world.GetBody(world.CreateBody(MakeBody({}, {}, 0, 2)));
    // Forces given before a step add up, here to (0.4, 0.4).
    bat.AddForce({0.2f, 0.5f});
    bat.AddForce({0.2f, -0.1f});
    world.Step();
    // (0.4, 0.4) / 2 × 0.02
    EXPECT_NEAR(bat.Velocity().x, 0.004f, 1e-7f);
    EXPECT_NEAR(bat.Velocity().y, 0.004f, 1e-7f);
    EXPECT_NEAR(bat.Position().y, 0.004f * 0.02f, 1e-8f);
    world.Step();
    // The speed is unchanged after a second step, so the force was cleared by the first.
    EXPECT_NEAR(bat.Velocity().y, 0.004f, 1e-7f);

    // An impulse changes the velocity by 1 / 2 = 0.5 without waiting for a step, on top of the
    // 0.004 already there.
    bat.AddForce({0, 1}, ForceMode::Impulse);
    EXPECT_NEAR(bat.Velocity().y, 0.504f, 1e-6f);
}

TEST(PhysicsBodyTest, GravityPullsByItsScale)
{
    PhysicsWorld world;
    world.SetGravity({0, -10});
    // A body from a default definition does not fall, even with gravity set.
    const BodyId still = world.CreateBody({});
    const BodyId falling = world.CreateBody(MakeBody({}, {}, 0.5f));
    for (int i = 0; i < 10; ++i) {
        world.Step();
    }
    EXPECT_EQ(world.GetBody(still).Position(), Vec2{});
    // Half of -10 over ten steps of 0.02 s gives -5 × 0.2 = -1.
    EXPECT_NEAR(world.GetBody(falling).Velocity().y, -1.0f, 1e-5f);
    // Semi-implicit Euler: -5 × 0.02² × (1 + 2 + ... + 10)
    EXPECT_NEAR(world.GetBody(falling).Position().y, -0.11f, 1e-5f);
}

TEST(PhysicsBodyTest, AHiddenBodyKeepsItsVelocityButDoesNotMove)
{
    PhysicsWorld world;
    Body& b = world.GetBody(world.CreateBody(MakeBody({}, {1, 0})));
    b.SetActive(false);
    world.Step();
    // Exactly zero is expected, since no movement may be added while the body is hidden. The
    // velocity is kept, as the step after showing it proves.
    EXPECT_EQ(b.Position(), Vec2{});
    b.SetActive(true);
    world.Step();
    EXPECT_NEAR(b.Position().x, 0.02f, 1e-7f);
}

TEST(PhysicsBodyTest, ABodyCarriesItsColliderIntoATrigger)
{
    PhysicsWorld world;
    std::vector<std::string> log;
    Recorder recorder(log);
    ColliderDef ground;
    ground.shape = ColliderShape::Box({4, 0.2f});
    ground.tag = "ground";
    ground.isStatic = true;
    ground.listener = &recorder;
    world.CreateCollider(std::move(ground));

    world.SetGravity({0, -10});
    const BodyId bat = world.CreateBody(MakeBody({0, 1}, {}, 1));
    ColliderDef batCollider;
    batCollider.shape = ColliderShape::Box({0.1f, 0.1f});
    batCollider.tag = std::string(kTagBat);
    batCollider.body = bat;
    // This collider has no listener, so the contact leaves one line in the log, that of the
    // ground.
    world.CreateCollider(std::move(batCollider));

    int steps = 0;
    // The cap ends the loop if the bat never lands, and the checks below then fail.
    while (log.empty() && steps < 100) {
        world.Step();
        ++steps;
    }
    EXPECT_EQ(log, Log{"ground enter Bat"});
    // Touches at y ≤ 0.15; y = 1 - 10 × 0.02² × n(n+1)/2 gets there first at n = 21.
    EXPECT_EQ(steps, 21);
    EXPECT_THROW(world.CreateBody(MakeBody({}, {}, 0, 0)), std::invalid_argument);
}

TEST(PhysicsBodyTest, StaleBodyHandlesAreDetected)
{
    PhysicsWorld world;
    const BodyId id = world.CreateBody({});
    world.DestroyBody(id);
    EXPECT_FALSE(world.IsValid(id));
    EXPECT_THROW(world.GetBody(id), std::logic_error);
    const BodyId next = world.CreateBody({});
    // The new body must not compare equal to the destroyed one, or an old handle would quietly
    // refer to it.
    EXPECT_NE(next, id);
}

}  // namespace
}  // namespace engine
