/*
 * Scenes are registered with an App, loaded and run frame by frame, and what the nodes hear of
 * each other's triggers is collected in one shared log. The fixture's Trigger makes a node with a
 * collider and a logging component, and Take hands over the log and empties it, so that a check
 * sees just the events since the last one. The order of Trigger calls matters, because contacts
 * are reported in the order in which the colliders came to life. The first frame after a load runs
 * no physics step, which is why the tests run at least two before they look.
 */
#include "engine/physics/physics_system.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "engine/physics/collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/physics/tags.h"
#include "engine/scene/app.h"

namespace engine {
namespace {

using Log = std::vector<std::string>;

// Writes "<node> enter <other>" for every contact its node hears.
class ContactLog : public Component {
public:
    explicit ContactLog(Log& log) : log_(log) {}
    void OnTriggerEnter(Node& other) override { log_.push_back(node().name() + " enter " + other.name()); }
    void OnTriggerExit(Node& other) override { log_.push_back(node().name() + " exit " + other.name()); }

private:
    Log& log_;
};

class PhysicsSystemTest : public ::testing::Test {
protected:
    // The scene owns the node; the pointer is for the test to move, hide or destroy it later.
    Node* Trigger(Scene& s, const char* name, Point2 at, ColliderShape shape, bool isStatic)
    {
        Node* n = s.Add(name);
        n->position = at;
        n->AddComponent<Collider2D>(shape, isStatic);
        n->AddComponent<ContactLog>(log);
        return n;
    }
    Log Take() { return std::exchange(log, {}); }

    App app;
    Log log;
};

TEST_F(PhysicsSystemTest, ABodyCarriesItsNodeIntoATriggerInTheFixedStep)
{
    Node* runner = nullptr;
    app.RegisterScene("field", [&](Scene& s) {
        Trigger(s, "first", {3, 0}, ColliderShape::Box({0.2f, 0.2f}), true);
        runner = Trigger(s, "runner", {0, 0}, ColliderShape::Circle(0.1f), false);
        runner->tag = std::string(kTagRunner);
        runner->AddComponent<Rigidbody2D>()->SetVelocity({1.5f, 0});
    });
    app.LoadSceneNow("field");
    // 1.5 units/s covers the 2.8 to the base's edge in 94 steps (1.88 s).
    int frames = 0;
    // The cap turns a contact that never comes into a failed check instead of an endless loop.
    while (log.empty() && frames < 200) {
        app.RunFrame();
        ++frames;
    }
    // The base was made first, so it hears the contact first.
    EXPECT_EQ(Take(), (Log{"first enter runner", "runner enter first"}));
    // One step moves the runner 1.5 × 0.02 = 0.03, and 2.8 / 0.03 is 93.3, so step 94 is the first
    // to overlap. Steps are compared because frames and steps differ in number.
    EXPECT_EQ(app.clock().steps(), 94);
    EXPECT_NEAR(runner->WorldPosition().x, 94 * 0.02f * 1.5f, 1e-3f);
}

TEST_F(PhysicsSystemTest, GameCodeMayPlaceABodysNodeBetweenSteps)
{
    Node* ball = nullptr;
    app.RegisterScene("field", [&](Scene& s) {
        ball = s.Add("ball");
        ball->AddComponent<Rigidbody2D>()->SetVelocity({0, 1});
    });
    app.LoadSceneNow("field");
    app.RunFrames(3);  // 2 steps
    // The body must take over the place written to the node, not write its own old one back over
    // it.
    ball->position = {5, 0};
    app.RunFrames(3);  // 3 more steps from the new place
    EXPECT_NEAR(ball->position.x, 5, 1e-6f);
    // Three steps of 0.02 from y = 0. Had the body kept its old place, y would be 0.1 after all
    // five steps.
    EXPECT_NEAR(ball->position.y, 0.06f, 1e-5f);
}

TEST_F(PhysicsSystemTest, HidingDestroyingAndShowingReachTheComponents)
{
    Node* fielder = nullptr;
    Node* runner = nullptr;
    app.RegisterScene("field", [&](Scene& s) {
        Trigger(s, "base", {0, 0}, ColliderShape::Box({1, 1}), true);
        fielder = Trigger(s, "fielder", {0, 0}, ColliderShape::Box({0.3f, 0.3f}), false);
        // All three lie on the origin, so there are three pairs with two enters each.
        runner = Trigger(s, "runner", {0, 0}, ColliderShape::Box({0.3f, 0.3f}), false);
    });
    app.LoadSceneNow("field");
    app.RunFrames(2);
    EXPECT_EQ(Take(), (Log{"base enter fielder", "fielder enter base", "base enter runner", "runner enter base",
                           "fielder enter runner", "runner enter fielder"}));

    fielder->SetActive(false);
    app.RunFrames(2);
    // The hidden fielder's own component stays silent; the two nodes it touched report the exit.
    EXPECT_EQ(Take(), (Log{"base exit fielder", "runner exit fielder"}));

    // Destroyed at the end of the frame: the partners hear it then, with the node still there.
    app.Destroy(*runner);
    app.RunFrame();
    // The fielder is still hidden and its pair with the runner has already ended, so the base is
    // the only one left to tell.
    EXPECT_EQ(Take(), (Log{"base exit runner"}));

    fielder->SetActive(true);
    app.RunFrames(2);
    // Showing the fielder inside the base counts as a new contact. The runner is gone and makes no
    // pair.
    EXPECT_EQ(Take(), (Log{"base enter fielder", "fielder enter base"}));
}

// What a runner carries besides its trigger: his player, read by the bases.
class RunnerCard : public Component {
public:
    explicit RunnerCard(std::string playerIn) : player(std::move(playerIn)) {}
    std::string player;
};

// Whether the node or one of its ancestors is being destroyed.
bool Going(const Node& node)
{
    // The walk upward matters for a collider on a child: Destroy is called on "carried", while the
    // node that leaves the trigger is its child "feet".
    for (const Node* n = &node; n != nullptr; n = n->parent()) {
        if (n->destroyed()) {
            return true;
        }
    }
    return false;
}

// Reads the departing runner's card in its exit, as a base does.
class CardReader : public Component {
public:
    explicit CardReader(Log& log) : log_(log) {}
    void OnTriggerExit(Node& other) override
    {
        // The card may sit on the node itself or one level up. A "?" in the log would mean that it
        // was already gone when the exit was delivered.
        const RunnerCard* card = other.GetComponent<RunnerCard>();
        if (card == nullptr && other.parent() != nullptr) {
            card = other.parent()->GetComponent<RunnerCard>();
        }
        log_.push_back(node().name() + " exit " + (card != nullptr ? card->player : "?") +
                       (Going(other) ? " (going)" : ""));
    }

private:
    Log& log_;
};

TEST_F(PhysicsSystemTest, AnExitHandlerReadsADestroyedNodeWhole)
{
    // The card comes before the trigger on one runner, and on his parent for
    // the other: both are gone first when components simply die in order.
    Node* alone = nullptr;
    Node* carried = nullptr;
    app.RegisterScene("field", [&](Scene& s) {
        // This collider is the only one here with a listener, so the contacts between the two
        // runners leave no trace in the log.
        s.Add("first")->AddComponent<Collider2D>(ColliderShape::Box({1, 1}), true);
        s.Find("first")->AddComponent<CardReader>(log);
        alone = s.Add("alone");
        alone->AddComponent<RunnerCard>("Ada");
        alone->AddComponent<Collider2D>(ColliderShape::Circle(0.1f));
        carried = s.Add("carried");
        carried->AddComponent<RunnerCard>("Bo");
        carried->AddChild("feet")->AddComponent<Collider2D>(ColliderShape::Circle(0.1f));
    });
    app.LoadSceneNow("field");
    app.RunFrames(2);
    app.Destroy(*alone);
    app.Destroy(*carried);
    app.RunFrame();
    EXPECT_EQ(Take(), (Log{"first exit Ada (going)", "first exit Bo (going)"}));
    // Nothing is left to end later.
    app.RunFrames(2);
    // A second exit in a later pass would show up here. The one collider still counted is that of
    // "first".
    EXPECT_EQ(Take(), Log{});
    EXPECT_EQ(app.system<PhysicsSystem>().world().ColliderCount(), 1u);
}

TEST_F(PhysicsSystemTest, AnUnloadingSceneRunsNoTriggerHandler)
{
    Node* kept = nullptr;
    app.RegisterScene("field", [&](Scene& s) {
        Trigger(s, "base", {0, 0}, ColliderShape::Box({1, 1}), true);
        Trigger(s, "runner", {0, 0}, ColliderShape::Circle(0.1f), false);
        kept = Trigger(s, "kept", {0, 0}, ColliderShape::Circle(0.1f), false);
    });
    app.RegisterScene("menu", [](Scene&) {});
    app.LoadSceneNow("field");
    // The kept node is part of the scene's contacts but not of its unloading, so it can still
    // receive the exits.
    app.KeepAcrossLoads(*kept);
    app.RunFrames(2);
    // Drops the enters, so that the next check sees the unloading alone.
    Take();
    // Unlike LoadSceneNow this only asks for the change; the frame that follows carries it out.
    app.LoadScene("menu");
    app.RunFrame();
    // Only the object that outlives the scene hears the scene's triggers go.
    EXPECT_EQ(Take(), (Log{"kept exit base", "kept exit runner"}));
    // The collider that remains belongs to the kept node.
    EXPECT_EQ(app.system<PhysicsSystem>().world().ColliderCount(), 1u);
    app.RunFrames(2);
    EXPECT_EQ(Take(), Log{});
}

TEST_F(PhysicsSystemTest, TiesInOnePassFollowTheOrderInWhichTheTriggersWoke)
{
    // A ball reaching the bat and the catcher's box in one pass: the one made
    // first hears it first, wherever the ball stands in the order.
    for (bool ballFirst : {true, false}) {
        Node* bat = nullptr;
        Node* catcher = nullptr;
        Node* ball = nullptr;
        app.RegisterScene("plate", [&](Scene& s) {
            if (ballFirst) {
                ball = Trigger(s, "ball", {0, 3}, ColliderShape::Circle(0.05f), false);
            }
            // The bat spans y 0.02 to 0.04 and the catcher -0.11 to -0.01, so they never touch
            // each other, yet a ball of radius 0.05 at the origin reaches both.
            bat = Trigger(s, "bat", {0, 0.03f}, ColliderShape::Box({0.2f, 0.02f}), false);
            catcher = Trigger(s, "catcher", {0, -0.06f}, ColliderShape::Box({0.4f, 0.1f}), true);
            if (!ballFirst) {
                ball = Trigger(s, "ball", {0, 3}, ColliderShape::Circle(0.05f), false);
            }
        });
        app.LoadSceneNow("plate");
        app.RunFrames(2);
        // The ball jumps from y = 3 straight to the origin, so both contacts begin in the same
        // pass and their order has to be decided by the tie rule.
        ball->position = {0, 0};
        app.RunFrames(2);
        const Log got = Take();
        std::vector<std::string> heard;
        // The ball's own lines are left out, since their place in the log depends on whether it
        // was made first. The prefix test keeps lines such as "bat enter ball", where the ball is
        // the other side.
        std::copy_if(got.begin(), got.end(), std::back_inserter(heard),
                     [](const std::string& l) { return l.rfind("ball", 0) != 0; });
        EXPECT_EQ(heard, (Log{"bat enter ball", "catcher enter ball"})) << "ball first: " << ballFirst;
        EXPECT_LT(bat->GetComponent<Collider2D>()->sequence(), catcher->GetComponent<Collider2D>()->sequence());
    }
}

TEST_F(PhysicsSystemTest, AMirroredNodeMirrorsItsTrigger)
{
    Node* batter = nullptr;
    app.RegisterScene("plate", [&](Scene& s) {
        Trigger(s, "left", {-0.3f, 0}, ColliderShape::Box({0.1f, 0.1f}), true);
        Trigger(s, "right", {0.3f, 0}, ColliderShape::Box({0.1f, 0.1f}), true);
        batter = s.Add("batter");
        // The hitbox offset of 0.1 becomes 0.3 under this scale, which puts it on the right
        // target. With -3 it becomes -0.3, on the left one.
        batter->scale = {3, 3};
        Node* hitbox = batter->AddChild("hitbox");
        hitbox->AddComponent<Collider2D>(ColliderShape::Box({0.025f, 0.007f}, {0.1f, 0}));
        hitbox->AddComponent<ContactLog>(log);
    });
    app.LoadSceneNow("plate");
    app.RunFrames(2);
    EXPECT_EQ(Take(), (Log{"right enter hitbox", "hitbox enter right"}));
    batter->scale = {-3, 3};
    app.RunFrames(2);
    // Both contacts change in one pass, and the exits are delivered before the enters.
    EXPECT_EQ(Take(), (Log{"right exit hitbox", "hitbox exit right", "left enter hitbox", "hitbox enter left"}));
    auto* collider = batter->Require("hitbox").GetComponent<Collider2D>();
    EXPECT_TRUE(collider->OverlapPoint({-0.3f, 0}));
    // The size follows the magnitude of the scale, 0.025 × 3 = 0.075, and stays positive when the
    // node is mirrored.
    EXPECT_NEAR(collider->Bounds().Size().x, 0.075f, 1e-5f);
}

TEST_F(PhysicsSystemTest, AThrownBatFallsByItsForceAndGravity)
{
    Node* bat = nullptr;
    app.RegisterScene("plate", [&](Scene& s) {
        bat = s.Add("bat");
        // The argument makes gravity act on this body; a body added without one, like the ball
        // placed between steps above, keeps its speed. The force is given before the first step
        // and is used up by it.
        bat->AddComponent<Rigidbody2D>(1.0f)->AddForce({0, 50});
    });
    app.LoadSceneNow("plate");
    app.RunFrames(3);  // two steps: 50 × 0.02 = 1 up, then gravity
    Rigidbody2D* body = bat->GetComponent<Rigidbody2D>();
    // 1 - 2 × 0.1962 = 0.6076. A force that lasted through both steps would give about 1 more.
    EXPECT_NEAR(body->velocity().y, 1 - 2 * 9.81f * 0.02f, 1e-4f);
}

}  // namespace
}  // namespace engine
