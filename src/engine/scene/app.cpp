#include "engine/scene/app.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/log.h"

namespace engine {
namespace {
App* g_current = nullptr;
}

App::App() : scene_(std::make_unique<Scene>(*this, "")), appRoot_(std::make_unique<Node>(*this, ""))
{
    previous_ = g_current;
    g_current = this;
}

App::~App()
{
    // Published instances are cleared, but OnDestroy is not called at exit:
    // what the hooks would touch may already be gone. Components go before
    // the systems they may have registered with.
    Kill(scene_->root(), false);
    Kill(*appRoot_, false);
    scheduler_.Clear();
    components_.clear();
    updaters_.clear();
    fixedUpdaters_.clear();
    pendingAwake_.clear();
    pendingStart_.clear();
    graveyard_.clear();
    scene_.reset();
    appRoot_.reset();
    systems_.clear();
    if (g_current == this) {
        g_current = previous_;
    }
}

App& App::current()
{
    if (g_current == nullptr) {
        throw std::logic_error("no app is running");
    }
    return *g_current;
}

App* App::currentOrNull() { return g_current; }

/* SCENES */

void App::RegisterScene(std::string name, SceneBuilder builder) { builders_[std::move(name)] = std::move(builder); }

bool App::HasScene(std::string_view name) const { return builders_.find(name) != builders_.end(); }

std::vector<std::string> App::SceneNames() const
{
    std::vector<std::string> names;
    for (const auto& [name, builder] : builders_) {
        names.push_back(name);
    }
    return names;
}

void App::LoadScene(std::string_view name)
{
    if (!HasScene(name)) {
        Log("ERROR: no scene named '" + std::string(name) + "'");
        throw std::invalid_argument("no scene named '" + std::string(name) + "'");
    }
    pendingLoad_ = std::string(name);
}

void App::LoadSceneNow(std::string_view name)
{
    if (!HasScene(name)) {
        throw std::invalid_argument("no scene named '" + std::string(name) + "'");
    }
    if (inFrame_) {
        throw std::logic_error("LoadSceneNow inside a frame; use LoadScene");
    }
    pendingLoad_.reset();
    SwapScene(std::string(name));
    ProcessDestroys();
    Compact();
    graveyard_.clear();
}

void App::SwapScene(const std::string& name)
{
    for (auto& s : systems_) {
        s->SceneUnloading(*scene_);
    }
    Kill(scene_->root());
    // Kept while the OnDestroy calls and the destroys they queued may name old nodes.
    graveyard_.push_back(std::move(scene_->root_));
    Compact();
    scene_ = std::make_unique<Scene>(*this, name);
    // Every OnDestroy has run: free the old objects before the next scene
    // wakes, so their event subscriptions are gone and none of them hears
    // what the new scene announces while it wakes.
    ProcessDestroys();
    graveyard_.clear();
    {
        BuildScope scope(*this);
        builders_.find(name)->second(*scene_);
    }
    for (auto& s : systems_) {
        s->SceneLoaded(*scene_);
    }
}

/* OBJECTS */

void App::KeepAcrossLoads(Node& node)
{
    if (node.parent_ == appRoot_.get()) {
        return;
    }
    if (node.parent_ != &scene_->root()) {
        throw std::invalid_argument("only a top-level object can be kept across loads: '" + node.Path() + "'");
    }
    node.SetParent(*appRoot_);
}

Node* App::Find(std::string_view path) const
{
    if (Node* n = scene_->root().Find(path)) {
        return n;
    }
    return appRoot_->Find(path);
}

namespace {
void CollectTagged(Node& node, std::string_view tag, std::vector<Node*>& out, bool firstOnly)
{
    for (const auto& child : node.children()) {
        if (firstOnly && !out.empty()) {
            return;
        }
        if (child->tag == tag && !child->destroyed()) {
            out.push_back(child.get());
        }
        CollectTagged(*child, tag, out, firstOnly);
    }
}
}  // namespace

Node* App::FindWithTag(std::string_view tag) const
{
    std::vector<Node*> out;
    CollectTagged(scene_->root(), tag, out, true);
    if (out.empty()) {
        CollectTagged(*appRoot_, tag, out, true);
    }
    return out.empty() ? nullptr : out.front();
}

std::vector<Node*> App::FindAllWithTag(std::string_view tag) const
{
    std::vector<Node*> out;
    CollectTagged(scene_->root(), tag, out, false);
    CollectTagged(*appRoot_, tag, out, false);
    return out;
}

void App::Destroy(Node& node)
{
    if (node.destroyRequested_) {
        return;
    }
    node.destroyRequested_ = true;
    destroyQueue_.push_back(&node);
}

void App::DestroyImmediate(Node& node)
{
    node.destroyRequested_ = true;
    Bury(node);
}

// OnDestroy for the subtree (each node's components, then its children) and
// detach it from every list; the memory stays until the graveyard is cleared.
void App::Kill(Node& node, bool callOnDestroy)
{
    node.destroyRequested_ = true;
    for (size_t i = 0; i < node.components_.size(); ++i) {
        Component* c = node.components_[i].get();
        if (c->dead_) {
            continue;
        }
        c->dead_ = true;
        hasDead_ = true;
        if (c->awoken_ && callOnDestroy) {
            Guard("OnDestroy", &node, [&] { c->OnDestroy(); });
        }
        auto hooks = std::move(c->destroyHooks_);
        for (auto& hook : hooks) {
            hook();
        }
        c->life_.reset();
    }
    for (size_t i = 0; i < node.children_.size(); ++i) {
        Kill(*node.children_[i], callOnDestroy);
    }
}

void App::Bury(Node& node)
{
    for (auto& s : systems_) {
        s->NodeDestroying(node);
    }
    Kill(node);
    if (auto owned = node.Detach()) {
        graveyard_.push_back(std::move(owned));
    }
}

void App::ProcessDestroys()
{
    // OnDestroy may ask for more destroys; they land in the same pass.
    while (!destroyQueue_.empty()) {
        auto queue = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (Node* node : queue) {
            // A node inside an already buried subtree is detached with it.
            bool buried = false;
            for (Node* p = node; p != nullptr; p = p->parent_) {
                if (p->parent_ == nullptr && p != &scene_->root() && p != appRoot_.get()) {
                    buried = true;
                }
            }
            if (!buried) {
                Bury(*node);
            }
        }
    }
}

void App::Compact()
{
    if (!hasDead_) {
        return;
    }
    auto dead = [](const Component* c) { return c->dead_; };
    std::erase_if(components_, dead);
    std::erase_if(updaters_, dead);
    std::erase_if(fixedUpdaters_, dead);
    std::erase_if(pendingAwake_, dead);
    std::erase_if(pendingStart_, dead);
    hasDead_ = false;
}

/* COMPONENT LIFECYCLE */

void App::Register(Component& component)
{
    component.order_ = ++componentsMade_;
    components_.push_back(&component);
    pendingAwake_.push_back(&component);
    AwakesDue();
}

void App::FlushAwakes()
{
    if (buildDepth_ > 0 || flushingAwakes_ || !awakesDue_ || pendingAwake_.empty()) {
        return;
    }
    flushingAwakes_ = true;
    // A node shown during these Awakes sets it again for the next flush.
    awakesDue_ = false;
    // Awake may create components; they are appended and woken in this loop.
    for (size_t i = 0; i < pendingAwake_.size(); ++i) {
        Component* c = pendingAwake_[i];
        if (c == nullptr || c->dead_ || c->awoken_ || !c->node_->ActiveInHierarchy()) {
            continue;
        }
        c->awoken_ = true;
        pendingAwake_[i] = nullptr;
        pendingStart_.push_back(c);
        try {
            Guard("Awake", c->node_, [c] { c->Awake(); });
        } catch (...) {
            flushingAwakes_ = false;
            awakesDue_ = true;
            throw;
        }
    }
    flushingAwakes_ = false;
    std::erase_if(pendingAwake_, [](const Component* c) { return c == nullptr || c->awoken_; });
}

void App::RunStarts()
{
    FlushAwakes();
    if (pendingStart_.empty()) {
        return;
    }
    auto pending = std::move(pendingStart_);
    pendingStart_.clear();
    std::vector<Component*> waiting;
    for (Component* c : pending) {
        if (c->dead_ || c->started_) {
            continue;
        }
        if (!c->ActiveAndEnabled()) {
            waiting.push_back(c);
            continue;
        }
        c->started_ = true;
        JoinHookLists(*c);
        Guard("Start", c->node_, [c] { c->Start(); });
    }
    // Components made during these Starts were appended to pendingStart_.
    waiting.insert(waiting.end(), pendingStart_.begin(), pendingStart_.end());
    pendingStart_ = std::move(waiting);
}

void App::JoinHookLists(Component& component)
{
    auto join = [&component](std::vector<Component*>& list) {
        // Mostly started in creation order: then it goes last.
        if (list.empty() || list.back()->order_ < component.order_) {
            list.push_back(&component);
            return;
        }
        const auto later = std::upper_bound(list.begin(), list.end(), component.order_,
                                            [](uint64_t order, const Component* c) { return order < c->order_; });
        list.insert(later, &component);
    };
    join(updaters_);
    join(fixedUpdaters_);
}

void App::ForEachAwake(const std::function<void(Component&)>& fn)
{
    const size_t count = components_.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = components_[i];
        if (c->awoken_ && c->ActiveAndEnabled()) {
            fn(*c);
        }
    }
}

void App::DeliverTriggerEnter(Node& self, Node& other)
{
    if (!self.ActiveInHierarchy()) {
        return;
    }
    for (size_t i = 0; i < self.components_.size(); ++i) {
        Component* c = self.components_[i].get();
        if (c->awoken_ && c->ActiveAndEnabled()) {
            Guard("OnTriggerEnter", &self, [&] { c->OnTriggerEnter(other); });
        }
    }
}

void App::DeliverTriggerExit(Node& self, Node& other)
{
    for (size_t i = 0; i < self.components_.size(); ++i) {
        Component* c = self.components_[i].get();
        if (c->awoken_ && !c->dead_ && c->enabled) {
            Guard("OnTriggerExit", &self, [&] { c->OnTriggerExit(other); });
        }
    }
}

/* FRAME */

void App::RunFrame()
{
    if (inFrame_) {
        throw std::logic_error("RunFrame inside a frame");
    }
    inFrame_ = true;
    try {
        // 1. The clock moves one logical frame (10 ticks).
        clock_.AdvanceFrame();
        // Objects made since the last frame start before anything calls them.
        RunStarts();
        // 2. Every fixed step whose time the clock has reached.
        while (clock_.StepDue()) {
            FixedStepPhase();
            clock_.StepDone();
        }
        // 3. Input: pointer and keys, handed to the UI event system.
        InputPhase();
        RunStarts();
        // 4. Update, in creation order.
        UpdatePhase();
        // 5. Timed waits and frame-stepped continuations that are due.
        scheduler_.RunDue();
        // 6. Animators.
        for (auto& s : systems_) {
            s->Animate();
        }
        // 7. Destroys, then the last scene load requested: last, so that
        // every handler of this frame ran against the scene it started in.
        EndOfFrame();
        for (auto& s : systems_) {
            s->Layout();
        }
    } catch (...) {
        inFixedStep_ = false;
        inFrame_ = false;
        throw;
    }
    inFrame_ = false;
}

void App::RunFrames(int count)
{
    for (int i = 0; i < count; ++i) {
        RunFrame();
    }
}

void App::FixedStepPhase()
{
    inFixedStep_ = true;
    RunHook("FixedUpdate", fixedUpdaters_, &Component::FixedUpdate, &Component::noFixedUpdate_);
    // Move bodies, find overlaps, deliver exits then enters.
    for (auto& s : systems_) {
        s->FixedStep();
    }
    inFixedStep_ = false;
}

void App::InputPhase()
{
    pointer_.downThisFrame = false;
    pointer_.upThisFrame = false;
    auto events = std::move(inputQueue_);
    inputQueue_.clear();
    for (const auto& e : events) {
        switch (e.kind) {
        case InputEvent::Kind::PointerDown: {
            pointer_.position = e.position;
            pointer_.held = true;
            pointer_.downThisFrame = true;
        } break;
        case InputEvent::Kind::PointerUp: {
            pointer_.position = e.position;
            pointer_.held = false;
            pointer_.upThisFrame = true;
        } break;
        case InputEvent::Kind::PointerMove: {
            pointer_.position = e.position;
        } break;
        default:
            break;
        }
        for (auto& s : systems_) {
            s->HandleInput(e);
        }
    }
}

void App::UpdatePhase()
{
    RunHook("Update", updaters_, &Component::Update, &Component::noUpdate_);
}

void App::RunHook(const char* what, std::vector<Component*>& list, void (Component::*hook)(), bool Component::*none)
{
    // Components made by these hooks join the list when they start, before
    // the next pass.
    const size_t count = list.size();
    bool lost = false;
    for (size_t i = 0; i < count; ++i) {
        Component* c = list[i];
        if (c->*none) {
            lost = true;
        } else if (c->started_ && c->ActiveAndEnabled()) {
            // Captured by reference, the call fits in the function object
            // without a heap allocation.
            Guard(what, c->node_, [&] { (c->*hook)(); });
            lost = lost || c->*none;
        }
    }
    if (lost) {
        std::erase_if(list, [none](const Component* c) { return c->*none; });
    }
}

void App::EndOfFrame()
{
    ProcessDestroys();
    if (pendingLoad_) {
        const std::string name = std::move(*pendingLoad_);
        pendingLoad_.reset();
        SwapScene(name);
        // Objects that destroyed themselves while waking (a second music player).
        ProcessDestroys();
    }
    Compact();
    graveyard_.clear();
}

/* SYSTEMS, APP EVENTS, ERRORS */

System& App::AddSystem(std::unique_ptr<System> system)
{
    systems_.push_back(std::move(system));
    return *systems_.back();
}

void App::SetFocus(bool focused)
{
    ForEachAwake([&](Component& c) { Guard("OnApplicationFocus", c.node_, [&] { c.OnApplicationFocus(focused); }); });
}

void App::SetPaused(bool paused)
{
    ForEachAwake([&](Component& c) { Guard("OnApplicationPause", c.node_, [&] { c.OnApplicationPause(paused); }); });
}

void App::Guard(const char* what, Node* where, const std::function<void()>& fn)
{
    BuildScope scope(*this);
    if (!catchErrors_) {
        fn();
        return;
    }
    try {
        fn();
    } catch (const std::exception& e) {
        Log(std::string("ERROR in ") + what + " of '" + (where != nullptr ? where->Path() : "") + "': " + e.what());
    }
}

}  // namespace engine
