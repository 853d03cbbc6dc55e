/*
 * Ties the scene's collider and body components to the PhysicsWorld. On Awake a component creates
 * its world object, keeps the handle and joins a list here; OnDestroy undoes that. A fixed step
 * copies node positions into bodies, integrates, writes the results back to the nodes, then copies
 * node poses into colliders and runs the overlap pass. Trigger events return through Collider2D,
 * which passes both nodes on to the app. The lists hold raw pointers, so a component must leave
 * them before it goes.
 */
#include "engine/physics/physics_system.h"

#include <algorithm>
#include <utility>

#include "engine/physics/collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/scene/app.h"

namespace engine {
namespace {
// Walks up the parent chain from node; a node counts as within itself, so the root's own colliders
// match too.
bool IsWithin(const Node& node, const Node& root)
{
    for (const Node* n = &node; n != nullptr; n = n->parent()) {
        if (n == &root) {
            return true;
        }
    }
    return false;
}
}  // namespace

void PhysicsSystem::Remove(Collider2D* c)
{
    // Nulling instead of erasing keeps size and indices steady for a loop that is still running
    // further up the call stack.
    std::replace(colliders_.begin(), colliders_.end(), c, static_cast<Collider2D*>(nullptr));
    hasRemoved_ = true;
}

void PhysicsSystem::Remove(Rigidbody2D* b)
{
    std::replace(bodies_.begin(), bodies_.end(), b, static_cast<Rigidbody2D*>(nullptr));
    hasRemoved_ = true;
}

void PhysicsSystem::FixedStep()
{
    if (hasRemoved_) {
        std::erase(colliders_, nullptr);
        std::erase(bodies_, nullptr);
        hasRemoved_ = false;
    }
    // Bodies start from where game code left their nodes.
    for (Rigidbody2D* rb : bodies_) {
        if (rb != nullptr) {
            // Done for hidden bodies too, so one shown again continues from its node and not from
            // an old place.
            world_.GetBody(rb->id_).SetPosition(rb->node().WorldPosition());
        }
    }
    world_.IntegrateBodies(PhysicsWorld::kStepSeconds);
    for (Rigidbody2D* rb : bodies_) {
        if (rb != nullptr && rb->ActiveAndEnabled()) {
            rb->node().SetWorldPosition(world_.GetBody(rb->id_).Position());
        }
    }
    // A copy: a listener may add colliders (they join the next step).
    const size_t count = colliders_.size();
    for (size_t i = 0; i < count; ++i) {
        Collider2D* c = colliders_[i];
        // A null id belongs to a component whose collider has already ended while the component is
        // still listed. A hidden collider keeps its old pose and is caught up in the first step
        // after it is shown.
        if (c == nullptr || c->id_.IsNull() || !c->ActiveAndEnabled()) {
            continue;
        }
        const Pose pose = c->CurrentPose();
        const Pose& was = world_.GetCollider(c->id_).GetPose();
        // Writing an unchanged pose would mark the collider dirty, and a dirty static forces a
        // grid rebuild. CurrentPose fills the field between these two with 0, so that one is not
        // compared.
        if (!(pose.position == was.position) || !(pose.scale == was.scale)) {
            world_.SetColliderPose(c->id_, pose);
        }
    }
    world_.UpdateOverlaps();
}

void PhysicsSystem::NodeDestroying(Node& node)
{
    // By index: an exit handler may add colliders.
    for (size_t i = 0; i < colliders_.size(); ++i) {
        Collider2D* c = colliders_[i];
        if (c != nullptr && !c->id_.IsNull() && IsWithin(c->node(), node)) {
            // The handle is nulled before the exits run, so a handler that gets back to this
            // component, or its later OnDestroy, finds nothing left to destroy.
            world_.DestroyCollider(std::exchange(c->id_, {}));
        }
    }
}

void PhysicsSystem::SceneUnloading(Scene& scene)
{
    // Muted first, so that none of the scene's colliders hears another one go.
    std::vector<ColliderId> dying;
    for (Collider2D* c : colliders_) {
        if (c != nullptr && !c->id_.IsNull() && IsWithin(c->node(), scene.root())) {
            world_.SetColliderActive(c->id_, false);
            dying.push_back(std::exchange(c->id_, {}));
        }
    }
    // Runs after the loop over colliders_, because exit handlers of surviving objects may add
    // colliders and so invalidate its iterators.
    for (ColliderId id : dying) {
        world_.DestroyCollider(id);
    }
}

/* Collider2D */

void Collider2D::Awake()
{
    system_ = &node().app().system<PhysicsSystem>();
    ColliderDef def;
    def.shape = shape;
    def.pose = CurrentPose();
    def.tag = node().tag;
    def.isStatic = isStatic;
    def.listener = this;
    def.userData = &node();
    // Asked whenever the world needs the state, so hiding a node takes no call into the world.
    def.activeQuery = [this] { return ActiveAndEnabled(); };
    id_ = system_->world().CreateCollider(std::move(def));
    system_->Add(this);
}

void Collider2D::OnDestroy()
{
    // Null before Awake and after a first OnDestroy, so a repeated call does nothing.
    if (system_ == nullptr) {
        return;
    }
    system_->Remove(this);
    // Normally ended already by NodeDestroying or SceneUnloading (a null
    // handle is ignored).
    system_->world().DestroyCollider(std::exchange(id_, {}));
    system_ = nullptr;
}

void Collider2D::SetShape(const ColliderShape& newShape)
{
    shape = newShape;
    // Without a live collider just the field changes; before Awake that is enough, since Awake
    // copies it into the definition.
    if (system_ != nullptr && !id_.IsNull()) {
        system_->world().SetColliderShape(id_, shape);
    }
}

void Collider2D::SetSize(Point2 size)
{
    ColliderShape s = shape;
    s.size = size;
    SetShape(s);
}

Aabb Collider2D::Bounds() const
{
    // Placed from the node as it stands now, so it can be ahead of the world's collider, which
    // catches up in FixedStep.
    return PlaceShape(shape, CurrentPose()).Bounds();
}

bool Collider2D::OverlapPoint(Point2 world) const
{
    return PlaceShape(shape, CurrentPose()).Contains(world);
}

uint64_t Collider2D::sequence() const
{
    // 0 means no live collider; the world's sequences start at 1.
    const Collider* c = system_ != nullptr ? system_->world().FindCollider(id_) : nullptr;
    return c != nullptr ? c->Sequence() : 0;
}

Pose Collider2D::CurrentPose() const
{
    return {node().WorldPosition(), 0, node().WorldScale()};
}

void Collider2D::OnTriggerEnter(const Collider&, const Collider& other)
{
    // The cast relies on the partner's userData being a Node, as Awake sets it.
    node().app().DeliverTriggerEnter(node(), *static_cast<Node*>(other.UserData()));
}

void Collider2D::OnTriggerExit(const Collider&, const Collider& other)
{
    node().app().DeliverTriggerExit(node(), *static_cast<Node*>(other.UserData()));
}

/* Rigidbody2D */

void Rigidbody2D::Awake()
{
    system_ = &node().app().system<PhysicsSystem>();
    BodyDef def;
    def.position = node().WorldPosition();
    def.velocity = pendingVelocity_;
    def.gravityScale = gravityScale;
    def.mass = mass;
    def.activeQuery = [this] { return ActiveAndEnabled(); };
    id_ = system_->world().CreateBody(std::move(def));
    // Force gathered before Awake needs an existing body, while the pending velocity went in
    // through the definition.
    system_->world().GetBody(id_).AddForce(pendingForce_);
    system_->Add(this);
}

void Rigidbody2D::OnDestroy()
{
    if (system_ == nullptr) {
        return;
    }
    system_->Remove(this);
    system_->world().DestroyBody(id_);
    system_ = nullptr;
}

Point2 Rigidbody2D::velocity() const
{
    return system_ != nullptr ? system_->world().GetBody(id_).Velocity() : pendingVelocity_;
}

void Rigidbody2D::SetVelocity(Point2 v)
{
    if (system_ != nullptr) {
        system_->world().GetBody(id_).SetVelocity(v);
    } else {
        pendingVelocity_ = v;
    }
}

void Rigidbody2D::AddForce(Point2 force, ForceMode mode)
{
    if (system_ != nullptr) {
        system_->world().GetBody(id_).AddForce(force, mode);
    } else if (mode == ForceMode::Impulse) {
        // An impulse changes velocity at once: 6 on a mass of 2 adds 3. It uses the mass at the
        // time of the call.
        pendingVelocity_ = pendingVelocity_ + force / mass;
    } else {
        pendingForce_ = pendingForce_ + force;
    }
}

}  // namespace engine
