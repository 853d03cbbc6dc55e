#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/clock.h"
#include "engine/scene/input.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/system.h"

namespace engine {

// The running game: registered scene builders, the current scene, the objects
// kept across loads, the game clock, continuations, systems and input. One per
// process (tests make one per test); App::current() is the latest made.
//
// Every frame runs the same phases (RunFrame): advance the clock; the fixed
// steps due; input; Update; due continuations; animators; end-of-frame work
// (destroys, then the scene load). Structural changes requested during a frame
// land only in that last phase, so handlers still see the scene they run in.
class App {
public:
    App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;
    ~App();

    static App& current();
    static App* currentOrNull();

    /* SCENES */
    void RegisterScene(std::string name, SceneBuilder builder);
    bool HasScene(std::string_view name) const;
    std::vector<std::string> SceneNames() const;
    // Requests a load at the end of this frame; the last request wins. An
    // unregistered name throws std::invalid_argument at once.
    void LoadScene(std::string_view name);
    // Replaces the scene at once (start-up and tests, outside a frame).
    void LoadSceneNow(std::string_view name);
    Scene& scene() const { return *scene_; }
    const std::string& sceneName() const { return scene_->name(); }
    // The name of the load requested this frame, if any.
    const std::optional<std::string>& pendingLoad() const { return pendingLoad_; }

    /* OBJECTS */
    // Roots of the objects kept across scene loads (the menu music).
    Node& appRoot() const { return *appRoot_; }
    // Moves a top-level object of the scene to the app level.
    void KeepAcrossLoads(Node& node);
    // The current scene first, then the app-level objects; null when missing.
    Node* Find(std::string_view path) const;
    Node* FindWithTag(std::string_view tag) const;
    std::vector<Node*> FindAllWithTag(std::string_view tag) const;
    // Destroys the node and its subtree at the end of the frame.
    void Destroy(Node& node);
    // Detaches the node now and calls OnDestroy now; memory goes at frame end.
    void DestroyImmediate(Node& node);
    // Runs a template (a function that creates nodes under some parent and
    // sets their fields); the new components wake when it returns. Every hook
    // and handler the app calls is such a scope too, so rows a screen builds
    // in a handler wake with their fields set; only code outside any hook
    // (a test's set-up) needs Instantiate.
    template <typename F>
    auto Instantiate(F&& build)
    {
        BuildScope scope(*this);
        return build();
    }

    /* FRAME */
    void RunFrame();
    void RunFrames(int count);
    bool inFrame() const { return inFrame_; }
    const GameClock& clock() const { return clock_; }
    Scheduler& scheduler() { return scheduler_; }
    // Seconds per tick of the phase running: 0.02 in FixedUpdate, 1/60 otherwise.
    double deltaTime() const { return inFixedStep_ ? kStepSeconds : kFrameSeconds; }

    /* SYSTEMS */
    System& AddSystem(std::unique_ptr<System> system);
    template <typename T>
    T* FindSystem() const
    {
        for (const auto& s : systems_) {
            if (auto* t = dynamic_cast<T*>(s.get())) {
                return t;
            }
        }
        return nullptr;
    }
    // The system of type T, added on first use.
    template <typename T>
    T& system()
    {
        if (T* t = FindSystem<T>()) {
            return *t;
        }
        return static_cast<T&>(AddSystem(std::make_unique<T>()));
    }
    // Trigger delivery for the physics world: every active component of `self`.
    void DeliverTriggerEnter(Node& self, Node& other);
    void DeliverTriggerExit(Node& self, Node& other);

    /* INPUT AND APP EVENTS */
    void QueueInput(InputEvent event) { inputQueue_.push_back(std::move(event)); }
    const PointerState& pointer() const { return pointer_; }
    void SetFocus(bool focused);
    void SetPaused(bool paused);
    // Asks the backend to end the run after this frame (the game's quit).
    void Quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    /* ERRORS */
    // With catching on (the game), an exception thrown by a hook is logged and
    // ends only that call; off (tests, default), it propagates.
    void SetCatchErrors(bool catchErrors) { catchErrors_ = catchErrors; }
    bool catchErrors() const { return catchErrors_; }
    // Runs fn under the error policy, naming `what` in the log line.
    void Guard(const char* what, Node* where, const std::function<void()>& fn);

private:
    friend class Node;

    // Components created inside a scope wake together when it closes.
    class BuildScope {
    public:
        explicit BuildScope(App& app) : app_(app), exceptions_(std::uncaught_exceptions()) { ++app_.buildDepth_; }
        ~BuildScope()
        {
            // Not while an error unwinds: a throwing Awake would end the process.
            if (--app_.buildDepth_ == 0 && std::uncaught_exceptions() == exceptions_) {
                app_.FlushAwakes();
            }
        }
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;

    private:
        App& app_;
        int exceptions_;
    };

    void Register(Component& component);
    // Wakes the waiting components whose nodes are now active, when something
    // may have changed that (a component made, a node shown or moved).
    void FlushAwakes();
    void AwakesDue()
    {
        awakesDue_ = true;
        FlushAwakes();
    }
    void RunStarts();
    // A started component joins the lists of Update and FixedUpdate.
    void JoinHookLists(Component& component);
    void FixedStepPhase();
    void InputPhase();
    void UpdatePhase();
    void EndOfFrame();
    void ProcessDestroys();
    void Kill(Node& node, bool callOnDestroy = true);
    void Bury(Node& node);
    void SwapScene(const std::string& name);
    void Compact();
    void ForEachAwake(const std::function<void(Component&)>& fn);
    // `hook` of every started active component of `list` but those whose
    // base hook ran (`none`); those leave the list.
    void RunHook(const char* what, std::vector<Component*>& list, void (Component::*hook)(), bool Component::*none);

    GameClock clock_;
    Scheduler scheduler_{clock_};
    std::map<std::string, SceneBuilder, std::less<>> builders_;
    std::unique_ptr<Scene> scene_;
    std::unique_ptr<Node> appRoot_;
    std::optional<std::string> pendingLoad_;
    std::vector<std::unique_ptr<System>> systems_;
    // Every component in creation order; dead ones are skipped until compaction.
    std::vector<Component*> components_;
    // The started ones, less those known not to override Update /
    // FixedUpdate, in creation order: the frame loop passes over neither
    // the many widgets that have no such hook nor those never shown.
    std::vector<Component*> updaters_;
    std::vector<Component*> fixedUpdaters_;
    uint64_t componentsMade_ = 0;
    std::vector<Component*> pendingAwake_;
    std::vector<Component*> pendingStart_;
    std::vector<Node*> destroyQueue_;
    // Detached nodes whose memory goes at the end of the frame.
    std::vector<std::unique_ptr<Node>> graveyard_;
    std::vector<InputEvent> inputQueue_;
    PointerState pointer_;
    int buildDepth_ = 0;
    bool inFrame_ = false;
    bool inFixedStep_ = false;
    bool catchErrors_ = false;
    bool quitRequested_ = false;
    bool hasDead_ = false;
    bool flushingAwakes_ = false;
    // Whether a waiting component may have become active since the last
    // flush: the many hidden ones are not looked at again every frame.
    bool awakesDue_ = false;
    // Counts the changes of any node's active flag or parent: a node's
    // ActiveInHierarchy is kept until the next one.
    uint64_t hierarchyChanges_ = 1;
    App* previous_ = nullptr;
};

/* Shorthands for game code, on App::current() */
inline void LoadScene(std::string_view name) { App::current().LoadScene(name); }
inline void Destroy(Node& node) { App::current().Destroy(node); }
inline Node* FindNode(std::string_view path) { return App::current().Find(path); }
inline void KeepAcrossLoads(Node& node) { App::current().KeepAcrossLoads(node); }
inline double GameTime() { return App::current().clock().seconds(); }
inline double DeltaTime() { return App::current().deltaTime(); }
inline const PointerState& Pointer() { return App::current().pointer(); }

}  // namespace engine
