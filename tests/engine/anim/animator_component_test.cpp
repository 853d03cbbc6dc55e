#include "engine/anim/animator_component.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/app.h"

namespace engine {
namespace {

std::shared_ptr<AnimatorController> SwingController()
{
    auto c = std::make_shared<AnimatorController>();
    c->name = "batter";
    c->parameters = {{"Swing", ParameterType::Bool, 0}};
    c->states = {{"Idle", {"idle", 1, true, {}}, 1},
                 {"Swing", {"swing", 0.5f, false, {{0.1f, "activateHitbox"}, {0.4f, "Idle"}}}, 1}};
    c->entryState = "Idle";
    c->transitions = {{"Idle", "Swing", {{"Swing", AnimatorCondition::Mode::IsTrue, 0}}, false, 1},
                      {"Swing", "Idle", {{"Swing", AnimatorCondition::Mode::IsFalse, 0}}, false, 1}};
    return c;
}

// The swing button: sets "Swing" in Update; the clip's events call back.
class Batter : public Component {
public:
    explicit Batter(std::vector<std::string>& log) : log_(log) {}
    void Awake() override
    {
        anim = node().GetComponent<AnimatorComponent>();
        anim->animator().BindEvent("activateHitbox", [this] { log_.push_back("hitbox@" + Frame()); });
        anim->animator().BindEvent("Idle", [this] {
            log_.push_back("idle@" + Frame());
            anim->animator().SetBool("Swing", false);
        });
    }
    void Update() override
    {
        if (swingNow) {
            swingNow = false;
            anim->animator().SetBool("Swing", true);
        }
    }
    std::string Frame() const { return std::to_string(node().app().clock().frame()); }

    AnimatorComponent* anim = nullptr;
    bool swingNow = false;

private:
    std::vector<std::string>& log_;
};

TEST(AnimatorComponentTest, PlaysInTheAnimatorPhaseAndStopsWhileHidden)
{
    App app;
    std::vector<std::string> log;
    Node* node = nullptr;
    Batter* batter = nullptr;
    app.RegisterScene("plate", [&](Scene& s) {
        node = s.Add("batter");
        node->AddComponent<AnimatorComponent>(SwingController());
        batter = node->AddComponent<Batter>(log);
    });
    app.LoadSceneNow("plate");
    app.RunFrame();
    batter->swingNow = true;
    // Frame 2 sets "Swing" in Update and the animator phase enters the swing
    // in the same frame: 0.1 s is reached in its 6th frame, 0.4 s in its 24th.
    app.RunFrames(30);
    EXPECT_EQ(log, (std::vector<std::string>{"hitbox@7", "idle@25"}));
    EXPECT_EQ(batter->anim->animator().CurrentStateName(), "Idle");

    log.clear();
    batter->swingNow = true;
    app.RunFrames(3);
    node->SetActive(false);
    app.RunFrames(30);
    EXPECT_EQ(log, std::vector<std::string>{});
    // Shown again it starts over from "Idle"; "Swing" is still set, so it
    // swings again from the start, events and all.
    node->SetActive(true);
    app.RunFrame();
    EXPECT_EQ(batter->anim->animator().CurrentStateName(), "Swing");
    EXPECT_NEAR(batter->anim->animator().StateTime(), 1.0f / 60.0f, 1e-6f);
    app.RunFrames(5);  // the swing's 6th frame reaches 0.1 s
    EXPECT_EQ(log, std::vector<std::string>{"hitbox@" + batter->Frame()});
}

}  // namespace
}  // namespace engine
