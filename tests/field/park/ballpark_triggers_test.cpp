#include "field/park/ballpark_triggers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/collider_2d.h"
#include "engine/physics/tags.h"
#include "engine/scene/app.h"
#include "field/park/ballpark_loader.h"
#include "field/park/ballpark_plate_check.h"

namespace pennantry {
namespace {

using engine::Collider2D;
using engine::Node;

// The bounds of a node's trigger as the last pass placed it.
engine::Aabb Placed(const Node* n) { return n->GetComponent<Collider2D>()->Bounds(); }

void ExpectSameBounds(const engine::Aabb& a, const engine::Aabb& b, const std::string& what)
{
    EXPECT_NEAR(a.min.x, b.min.x, 1e-4f) << what;
    EXPECT_NEAR(a.min.y, b.min.y, 1e-4f) << what;
    EXPECT_NEAR(a.max.x, b.max.x, 1e-4f) << what;
    EXPECT_NEAR(a.max.y, b.max.y, 1e-4f) << what;
}

TEST(BallparkTriggersTest, EveryTriggerStandsWhereItsParkPutsItInTheOrderOfTheRules)
{
    engine::App app;
    const Ballpark& park = GetBallpark(3);
    BallparkTriggers t;
    app.RegisterScene("Game", [&](engine::Scene& s) { t = BuildBallparkTriggers(s.root(), park); });
    app.LoadSceneNow("Game");
    app.RunFrame();

    const std::vector<Node*> order = t.InOrder();
    EXPECT_EQ(order.size(), 3 + 2 + 4 + 4 + 2 + park.walls.size() + park.homeRunLine.size() +
                                park.outfieldLine.size() + 2 + park.outOfBounds.size() + 1);
    for (size_t i = 1; i < order.size(); ++i) {
        EXPECT_LT(order[i - 1]->GetComponent<Collider2D>()->sequence(), order[i]->GetComponent<Collider2D>()->sequence())
            << order[i - 1]->Path() << " before " << order[i]->Path();
    }
    for (Node* n : order) {
        const bool moving = n == t.batter || n == t.ball || n == t.shadow;
        EXPECT_EQ(n->GetComponent<Collider2D>()->isStatic, !moving) << n->Path();
    }

    ExpectSameBounds(Placed(t.batter), HitboxAt(park, false, {1, 1}).Bounds(), "hitbox");
    ExpectSameBounds(Placed(t.strikeZone), park.strikeZone.Bounds(), "strike zone");
    ExpectSameBounds(Placed(t.catcher), park.catcherBox.Bounds(), "catcher's box");
    EXPECT_EQ(t.catcher->WorldPosition(), park.catcherSpot);
    for (size_t b = 0; b < 4; ++b) {
        ExpectSameBounds(Placed(t.bases[b]), park.baseTriggers[b].Bounds(), t.bases[b]->name());
    }
    ExpectSameBounds(Placed(t.outfieldZone), park.outfieldZone.Bounds(), "outfield zone");
    ExpectSameBounds(Placed(t.walls[7]), park.walls[7].Bounds(), "a wall");
    ExpectSameBounds(Placed(t.poles[1]), park.poles[1].Bounds(), "right pole");
    ExpectSameBounds(Placed(t.batGround), park.batGround.Bounds(), "bat's ground");
    EXPECT_EQ(t.ball->tag, engine::kTagBall);
    EXPECT_EQ(t.shadow->tag, engine::kTagShadow);
    EXPECT_NEAR(Placed(t.ball).Size().x, 2 * park.ballRadius, 1e-6f);
    EXPECT_NEAR(Placed(t.shadow).Size().x, 2 * park.shadowRadius, 1e-6f);
    EXPECT_EQ(app.scene().Find("Bases/HomeBase"), t.bases[3]);

    // A left-handed batter carries the hitbox over the same plate, mirrored.
    t.batter->position = park.batterLeft;
    t.batter->scale = {-kBatterScale, kBatterScale};
    app.RunFrame();
    ExpectSameBounds(Placed(t.batter), HitboxAt(park, true, {1, 1}).Bounds(), "left-handed hitbox");
}

TEST(BallparkTriggersTest, TheParentMustStandAtTheOrigin)
{
    engine::App app;
    Node* field = app.scene().Add("Field");
    field->position = {1, 0};
    EXPECT_THROW(BuildBallparkTriggers(*field, GetBallpark(1)), std::invalid_argument);
}

/* The fastest pitch against the real overlap passes */

// Flies the ball as the game's pitch flight does: from the frame after it
// starts, one step along the path each frame until the fraction reaches 1.
class Flight : public engine::Component {
public:
    Flight(const Ballpark& park, engine::Vec2 aim, float speed, int waitFrames)
        : park_(park), aim_(aim), speed_(speed), wait_(waitFrames)
    {
    }
    void Update() override
    {
        if (wait_-- > 0 || t_ >= 1) {
            return;
        }
        t_ += speed_ / 60.0f;
        node().position = park_.PitchPosition(PitchType::Fastball, {}, aim_, t_);
    }

private:
    const Ballpark& park_;
    engine::Vec2 aim_;
    float speed_;
    int wait_;
    float t_ = 0;
};

struct Heard {
    std::string who;
    int64_t step;
};

// Notes the step at which its trigger first hears the ball.
class BallEar : public engine::Component {
public:
    explicit BallEar(std::vector<Heard>& log) : log_(log) {}
    void OnTriggerEnter(Node& other) override
    {
        if (other.tag == engine::kTagBall) {
            log_.push_back({node().name(), node().app().clock().steps()});
        }
    }

private:
    std::vector<Heard>& log_;
};

// The position in the log of the first time `who` heard the ball, or -1.
int FirstHeard(const std::vector<Heard>& log, const std::string& who)
{
    for (size_t i = 0; i < log.size(); ++i) {
        if (log[i].who == who) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Notes where the ball stands at each physics step, which is where that
// step's overlap pass sees it.
class PassLog : public engine::Component {
public:
    explicit PassLog(std::vector<engine::Vec2>& log) : log_(log) {}
    void FixedUpdate() override { log_.push_back(node().position); }

private:
    std::vector<engine::Vec2>& log_;
};

TEST(BallparkTriggersTest, TheCheckSeesAPitchWhereTheOverlapPassesDo)
{
    // The geometry check flies pitches on paper; the passes of a running
    // scene must see the same places, wherever the stepless frame falls.
    const Ballpark& park = GetBallpark(1);
    const engine::Vec2 aim{0.05f, -4.1f};
    for (int wait = 0; wait < 6; ++wait) {
        engine::App app;
        std::vector<engine::Vec2> seen;
        app.RegisterScene("Game", [&](engine::Scene& s) {
            Node* ball = s.Add("Ball");
            ball->position = park.pitchRelease;
            ball->AddComponent<Flight>(park, aim, 1.8f, wait);
            ball->AddComponent<PassLog>(seen);
        });
        app.LoadSceneNow("Game");
        // The flight's first frame is frame wait + 1; frames 1, 7, 13... have no step.
        const int quiet = (6 - wait) % 6;
        const std::vector<engine::Vec2> model = PitchPasses(park, PitchType::Fastball, {}, aim, 1.8f, quiet);
        app.RunFrames(wait + 1 + 60);
        // Drop the passes before the flight's first place.
        std::erase_if(seen, [&](engine::Vec2 p) { return p == park.pitchRelease; });
        ASSERT_GE(seen.size(), model.size()) << wait;
        for (size_t i = 0; i < model.size(); ++i) {
            EXPECT_NEAR((seen[i] - model[i]).Length(), 0, 1e-5f) << "wait " << wait << ", pass " << i;
        }
    }
}

TEST(BallparkTriggersTest, TheFastestPitchNeverSlipsPastTheBatOrTheZone)
{
    // A fastball of a velocity-10 pitcher, aimed across the strike area so
    // that it crosses the smallest hitbox (the weakest hitter's), of either
    // batter, starting at every phase of the six frames that hold five steps.
    const Ballpark& park = GetBallpark(1);
    const float fastest = kPitchSpeeds[static_cast<size_t>(PitchType::Fastball)].fastest;
    int pitches = 0;
    for (bool left : {false, true}) {
        for (int wait = 0; wait < 6; ++wait) {
            for (float x : {-0.02f, 0.0f, 0.02f}) {
                for (float y : {-4.12f, -4.08f, -4.04f}) {
                    engine::App app;
                    std::vector<Heard> log;
                    app.RegisterScene("Game", [&](engine::Scene& s) {
                        BallparkTriggers t = BuildBallparkTriggers(s.root(), park);
                        if (left) {
                            t.batter->position = park.batterLeft;
                            t.batter->scale = {-kBatterScale, kBatterScale};
                        }
                        const engine::Vec2 weakest{kHitboxBaseSize.x * 0.8f, kHitboxBaseSize.y * 0.8f};
                        t.batter->GetComponent<Collider2D>()->SetShape(
                            engine::ColliderShape::Box(weakest, park.hitboxOffset));
                        for (Node* n : {t.batter, t.strikeZone, t.catcher}) {
                            n->AddComponent<BallEar>(log);
                        }
                        t.ball->AddComponent<Flight>(park, engine::Vec2{x, y}, fastest, wait);
                    });
                    app.LoadSceneNow("Game");
                    app.RunFrames(60);
                    ++pitches;
                    const std::string what = std::string(left ? "left" : "right") + " batter, wait " +
                                             std::to_string(wait) + ", aim " + std::to_string(x) + " " +
                                             std::to_string(y);
                    const int bat = FirstHeard(log, "Batter");
                    const int zone = FirstHeard(log, "StrikeZone");
                    const int catcher = FirstHeard(log, "Catcher");
                    ASSERT_GE(catcher, 0) << what;
                    // Heard in an earlier pass, or in the same one before the catcher.
                    EXPECT_GE(bat, 0) << what;
                    EXPECT_LT(bat, catcher) << what;
                    EXPECT_GE(zone, 0) << what;
                    EXPECT_LT(zone, catcher) << what;
                }
            }
        }
    }
    EXPECT_EQ(pitches, 108);
}

}  // namespace
}  // namespace pennantry
