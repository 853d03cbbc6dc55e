/*
 * Pins down the order in which scenes, components and systems are called. Components write a line
 * to a log as their hooks run, and the tests compare the whole log or pick out one hook with Only.
 * A builder passed to RegisterScene makes the objects, LoadSceneNow wakes them, and RunFrame then
 * starts and updates them. A frame adds 10 ticks and a fixed step is due every 12, so a first
 * frame has no FixedUpdate.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/app.h"
#include "engine/scene/instance.h"
#include "recorder.h"

namespace {

using enginetest::Recorder;
using Log = std::vector<std::string>;

// Keeps the lines that end with the hook, in their order. The dot matters: "Update" would also
// match "n.FixedUpdate", while ".Update" does not.
Log Only(const Log& log, const std::string& hook)
{
    Log out;
    for (const auto& line : log) {
        if (line.size() > hook.size() && line.compare(line.size() - hook.size(), hook.size(), hook) == 0) {
            out.push_back(line);
        }
    }
    return out;
}

TEST(Lifecycle, WakeStartAndUpdateFollowCreationOrder)
{
    engine::App app;
    Log log;
    app.RegisterScene("s", [&](engine::Scene& s) {
        auto* b = s.Add("B");
        b->AddComponent<Recorder>(log, "b");
        auto* a = s.Add("A");
        a->AddComponent<Recorder>(log, "a");
        // C is made last, so it wakes after A although its parent B comes first: the order is that
        // of creation, not of the tree.
        b->AddChild("C")->AddComponent<Recorder>(log, "c");
    });
    app.LoadSceneNow("s");
    app.RunFrame();
    EXPECT_EQ(log, (Log{"b.Awake", "a.Awake", "c.Awake", "b.Start", "a.Start", "c.Start", "b.Update", "a.Update",
                        "c.Update"}));
}

// Fields set by the builder are there when Awake runs; Start sees every object awake.
class NeedsField : public engine::Component {
public:
    int value = 0;
    // -1 tells an Awake that never ran from one that saw the default 0.
    int seenInAwake = -1;
    NeedsField* other = nullptr;
    bool otherAwakeAtStart = false;
    bool awake = false;
    void Awake() override
    {
        seenInAwake = value;
        awake = true;
    }
    void Start() override { otherAwakeAtStart = other != nullptr && other->awake; }
};

TEST(Lifecycle, BuilderFieldsAreSetBeforeAwakeAndStartFollowsEveryAwake)
{
    engine::App app;
    NeedsField* first = nullptr;
    app.RegisterScene("s", [&](engine::Scene& s) {
        first = s.Add("first")->AddComponent<NeedsField>();
        auto* second = s.Add("second")->AddComponent<NeedsField>();
        // Set after AddComponent has returned, which works because Awake waits for the builder to
        // finish.
        first->value = 7;
        first->other = second;
    });
    app.LoadSceneNow("s");
    EXPECT_EQ(first->seenInAwake, 7);
    app.RunFrame();
    // The first object starts before the second, so this holds only if all the Awakes come before
    // any Start.
    EXPECT_TRUE(first->otherAwakeAtStart);
}

TEST(Lifecycle, AComponentAddedOutsideABuildWakesAtOnceAndStartsNextFrame)
{
    engine::App app;
    Log log;
    app.RunFrame();
    app.scene().Add("late")->AddComponent<Recorder>(log, "late");
    // Awake has run inside AddComponent, with no frame in between.
    EXPECT_EQ(log, (Log{"late.Awake"}));
    app.RunFrame();
    // This is the second frame, at tick 20, so the fixed step due at tick 12 runs too, between
    // Start and Update.
    EXPECT_EQ(log, (Log{"late.Awake", "late.Start", "late.FixedUpdate", "late.Update"}));
}

TEST(Lifecycle, ComponentMadeHiddenWakesWhenShown)
{
    engine::App app;
    Log log;
    auto* panel = app.scene().Add("panel");
    panel->SetActive(false);
    panel->AddChild("child")->AddComponent<Recorder>(log, "child");
    app.RunFrame();
    EXPECT_TRUE(log.empty());
    panel->SetActive(true);
    // Showing the parent wakes the child within the call; its Start still waits for the next
    // frame.
    EXPECT_EQ(log, (Log{"child.Awake"}));
    app.RunFrame();
    EXPECT_EQ(log, (Log{"child.Awake", "child.Start", "child.FixedUpdate", "child.Update"}));
}

// One event shared by all the tests in the process, so a subscription left behind by one test
// would be heard in the next.
engine::Event<int>& Announce()
{
    static engine::Event<int> e;
    return e;
}

class Listener : public engine::Component {
public:
    Listener(Log& log, std::string label) : log_(log), label_(std::move(label)) {}
    void Awake() override
    {
        // The callback uses this, so the subscription must not outlive the component; keeping it
        // in a member ties the two together.
        token_ = Announce().Subscribe([this](int v) { log_.push_back(label_ + std::to_string(v)); });
    }
    void Update() override { log_.push_back(label_ + ".Update"); }

private:
    Log& log_;
    std::string label_;
    // Declared last and so destroyed first, while the label and log reference the callback uses
    // still exist.
    engine::Event<int>::Subscription token_;
};

TEST(Lifecycle, HiddenObjectGetsNoUpdatesButKeepsItsSubscriptions)
{
    engine::App app;
    Log log;
    app.RegisterScene("s", [&](engine::Scene& s) {
        s.Add("x")->AddComponent<Listener>(log, "x");
        s.Add("y")->AddComponent<Listener>(log, "y");
    });
    app.LoadSceneNow("s");
    app.RunFrame();
    log.clear();
    app.scene().Require("x").SetActive(false);
    app.RunFrame();
    Announce().Invoke(1);
    // Listeners hear the event in the order their objects woke.
    EXPECT_EQ(log, (Log{"y.Update", "x1", "y1"}));
}

TEST(Lifecycle, ListenersGoWithTheirSceneAndUpdatesStop)
{
    engine::App app;
    Log log;
    app.RegisterScene("s", [&](engine::Scene& s) { s.Add("x")->AddComponent<Listener>(log, "x"); });
    app.RegisterScene("empty", [](engine::Scene&) {});
    app.LoadSceneNow("s");
    app.LoadSceneNow("empty");
    Announce().Invoke(2);
    app.RunFrame();
    EXPECT_TRUE(log.empty());
    // The count is taken on the shared event, so it also shows that nothing was left subscribed.
    EXPECT_EQ(Announce().ListenerCount(), 0u);
}

// The next scene may announce while it wakes: the scene that went hears none of it.
TEST(Lifecycle, AnUnloadedSceneHearsNothingTheNextSceneAnnouncesAsItWakes)
{
    engine::App app;
    Log log;
    struct Announcer : engine::Component {
        void Awake() override { Announce().Invoke(3); }
    };
    app.RegisterScene("old", [&](engine::Scene& s) { s.Add("x")->AddComponent<Listener>(log, "x"); });
    app.RegisterScene("new", [](engine::Scene& s) { s.Add("a")->AddComponent<Announcer>(); });
    app.LoadSceneNow("old");
    app.RunFrame();
    log.clear();
    // Takes effect at the end of the next frame, so the old scene still gets one Update. An "x3"
    // after it would mean that the listener was still subscribed when the new scene woke.
    app.LoadScene("new");
    app.RunFrame();
    EXPECT_EQ(log, (Log{"x.Update"}));
}

TEST(Lifecycle, DestroyLandsAtTheEndOfTheFrameWhileLookupsPassTheNodeOverAtOnce)
{
    engine::App app;
    Log log;
    auto* victim = app.scene().Add("victim");
    victim->AddComponent<Recorder>(log, "v");
    struct Killer : engine::Component {
        engine::Node* target = nullptr;
        Log* log = nullptr;
        // Starts as true so that the test fails if Update never runs.
        bool foundAfterDestroy = true;
        size_t destroysInFrame = 0;
        void Update() override
        {
            // The node leaves lookups at once but exists until the end of the frame, so no
            // OnDestroy line may be in the log yet when Update counts them.
            engine::Destroy(*target);
            foundAfterDestroy = node().app().Find("victim") != nullptr;
            destroysInFrame = Only(*log, "OnDestroy").size();
        }
    };
    auto* killer = app.scene().Add("killer")->AddComponent<Killer>();
    killer->target = victim;
    killer->log = &log;
    app.RunFrame();
    EXPECT_FALSE(killer->foundAfterDestroy);
    EXPECT_EQ(killer->destroysInFrame, 0u);
    EXPECT_EQ(app.Find("victim"), nullptr);
    EXPECT_EQ(Only(log, "OnDestroy"), (Log{"v.OnDestroy"}));
}

TEST(Lifecycle, FramePhasesRunInTheirFixedOrder)
{
    engine::App app;
    Log log;
    struct Phases : engine::System {
        explicit Phases(Log& l) : log(l) {}
        // Logs the clock's own tick, which is already the frame's 20 and not the 12 at which the
        // step fell due.
        void FixedStep() override { log.push_back("step@" + std::to_string(engine::App::current().clock().ticks())); }
        void HandleInput(const engine::InputEvent&) override { log.push_back("input"); }
        void Animate() override { log.push_back("animate"); }
        Log& log;
    };
    app.AddSystem(std::make_unique<Phases>(log));
    app.RegisterScene("next", [&](engine::Scene&) { log.push_back("load"); });
    auto* victim = app.scene().Add("victim");
    auto* recorder = victim->AddComponent<Recorder>(log, "v");
    app.RunFrame();  // tick 10: no fixed step is due yet
    log.clear();
    recorder->NextFrame([&] { log.push_back("continuation"); });
    app.QueueInput({});
    // Asked for before the frame, yet the victim still gets its FixedUpdate, Update and
    // continuation, as the destruction lands after them. The scene load comes later still.
    app.Destroy(*victim);
    app.LoadScene("next");
    app.RunFrame();  // tick 20: the first fixed step (tick 12) is due
    EXPECT_EQ(log, (Log{"v.FixedUpdate", "step@20", "input", "v.Update", "continuation", "animate", "v.OnDestroy",
                        "load"}));
}

TEST(Lifecycle, FixedStepsRunFiftyTimesPerSixtyFrames)
{
    engine::App app;
    Log log;
    app.scene().Add("n")->AddComponent<Recorder>(log, "n");
    app.RunFrames(60);
    // 60 frames of 10 ticks make 600, and 600 / 12 = 50.
    EXPECT_EQ(Only(log, "FixedUpdate").size(), 50u);
    EXPECT_EQ(Only(log, ".Update").size(), 60u);
    EXPECT_EQ(app.clock().ticks(), 600);
}

struct Published : engine::Component {
    // Static, so it outlasts any one App and must be emptied when the published component goes;
    // otherwise it would point at a destroyed object.
    static inline engine::InstanceSlot<Published> Instance;
    void Awake() override { Instance.Publish(this); }
};

TEST(Lifecycle, InstanceIsClearedWhenItsSceneGoes)
{
    engine::App app;
    app.RegisterScene("with", [](engine::Scene& s) { s.Add("m")->AddComponent<Published>(); });
    app.RegisterScene("without", [](engine::Scene&) {});
    app.LoadSceneNow("with");
    ASSERT_TRUE(Published::Instance);
    EXPECT_EQ(&Published::Instance->node(), app.Find("m"));
    app.LoadSceneNow("without");
    EXPECT_FALSE(Published::Instance);
    // Using the empty slot throws instead of following a null pointer.
    EXPECT_THROW(Published::Instance->node(), std::runtime_error);
}

TEST(Lifecycle, ObjectKeptAcrossLoadsSurvivesAndKeepsUpdating)
{
    engine::App app;
    Log log;
    app.RegisterScene("a", [&](engine::Scene& s) {
        auto* music = s.Add("music");
        music->AddComponent<Recorder>(log, "m");
        engine::KeepAcrossLoads(*music);
    });
    app.RegisterScene("b", [](engine::Scene&) {});
    app.LoadSceneNow("a");
    app.LoadSceneNow("b");
    app.RunFrame();
    ASSERT_NE(app.Find("music"), nullptr);
    // One Awake and no OnDestroy: the node was carried over the second load, not made again. Start
    // comes after both loads because no frame ran between them.
    EXPECT_EQ(log, (Log{"m.Awake", "m.Start", "m.Update"}));
}

struct FocusWatcher : engine::Component {
    std::vector<std::string> seen;
    void OnApplicationFocus(bool f) override { seen.push_back(f ? "focus" : "blur"); }
    void OnApplicationPause(bool p) override { seen.push_back(p ? "pause" : "resume"); }
};

TEST(Lifecycle, FocusAndPauseReachAwakeShownComponents)
{
    engine::App app;
    auto* w = app.scene().Add("w")->AddComponent<FocusWatcher>();
    auto* hidden = app.scene().Add("h");
    auto* h = hidden->AddComponent<FocusWatcher>();
    // Hidden only after AddComponent, so the component is already awake and being hidden is the
    // only reason it hears nothing.
    hidden->SetActive(false);
    app.SetFocus(false);
    app.SetPaused(true);
    // Both calls were delivered at once; no frame has run.
    EXPECT_EQ(w->seen, (std::vector<std::string>{"blur", "pause"}));
    EXPECT_TRUE(h->seen.empty());
}

TEST(Lifecycle, CaughtErrorEndsOnlyTheCallThatThrew)
{
    engine::App app;
    app.SetCatchErrors(true);
    Log log;
    struct Thrower : engine::Component {
        void Update() override { throw std::runtime_error("boom"); }
    };
    // Made before the recorder, so its error comes first and would cost the recorder its Update if
    // it ended the whole pass.
    app.scene().Add("t")->AddComponent<Thrower>();
    app.scene().Add("r")->AddComponent<Recorder>(log, "r");
    EXPECT_NO_THROW(app.RunFrame());
    EXPECT_EQ(Only(log, ".Update"), (Log{"r.Update"}));
}

}  // namespace
