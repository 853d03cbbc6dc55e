/*
 * Stores colliders and bodies in reusable slots behind generation handles and turns overlaps into
 * enter and exit events. A pass syncs colliders to their bodies, lists the active ones, finds the
 * overlapping pairs and merges them with the last pass's sorted list to get the events. Destroying
 * a collider queues its slot, and DrainDestroyed delivers the exits before the slot is freed. The
 * flags inPass_ and draining_ decide who drains, and they keep a listener from starting a pass
 * inside another.
 */
#include "engine/physics/physics_world.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

namespace engine {

// Held through a unique_ptr, so its address survives growth of the slot list while listeners hold
// references to the collider.
struct PhysicsWorld::ColliderSlot {
    uint32_t generation = 1;
    bool inUse = false;
    bool dirty = true;  // world shape needs recomputing from pose and local shape
    Collider collider;
};

struct PhysicsWorld::BodySlot {
    uint32_t generation = 1;
    bool inUse = false;
    Body body;
};

namespace {

// Wraps from UINT32_MAX to 1, because generation 0 marks a null handle.
uint32_t NextGeneration(uint32_t g) { return g == UINT32_MAX ? 1 : g + 1; }

// A free slot (reused first) marked in use.
template <typename Slot>
uint32_t TakeSlot(std::vector<std::unique_ptr<Slot>>& slots, std::vector<uint32_t>& freeList)
{
    // The generation is left alone here: it was raised when the slot was freed, so old handles to
    // a reused slot already fail.
    uint32_t index;
    if (!freeList.empty()) {
        index = freeList.back();
        freeList.pop_back();
    } else {
        index = static_cast<uint32_t>(slots.size());
        slots.push_back(std::make_unique<Slot>());
    }
    slots[index]->inUse = true;
    return index;
}

}  // namespace

PhysicsWorld::PhysicsWorld() = default;
PhysicsWorld::~PhysicsWorld() = default;

/* Colliders */

ColliderId PhysicsWorld::CreateCollider(ColliderDef def)
{
    const uint32_t index = TakeSlot(colliders_, freeColliders_);
    ColliderSlot& slot = *colliders_[index];
    Collider& c = slot.collider;
    // Clears what the slot's previous collider left behind, including its destroyed_ flag.
    c = Collider{};
    c.id_ = {index, slot.generation};
    // Pairs are matched by sequence, not by slot, so a new collider in a reused slot is not taken
    // for the old one.
    c.sequence_ = nextSequence_++;
    c.tag_ = std::move(def.tag);
    c.isStatic_ = def.isStatic;
    c.listener_ = def.listener;
    c.userData_ = def.userData;
    c.body_ = def.body;
    c.activeQuery_ = std::move(def.activeQuery);
    c.pose_ = def.pose;
    c.local_ = def.shape;
    c.world_ = PlaceShape(c.local_, c.pose_);
    slot.dirty = false;
    // Raised here because the slot starts clean, and CollectLive raises it just for dirty slots.
    staticsChanged_ = staticsChanged_ || c.isStatic_;
    // Sequences only grow, so appending keeps the list in creation order.
    order_.push_back(index);
    ++liveCount_;
    return c.id_;
}

void PhysicsWorld::DestroyCollider(ColliderId id)
{
    Collider* c = FindMutable(id);
    if (c == nullptr) {
        return;
    }
    // From here FindCollider rejects the handle, so a second destroy returns above and liveCount_
    // drops once.
    c->destroyed_ = true;
    staticsChanged_ = staticsChanged_ || c->isStatic_;
    --liveCount_;
    destroyed_.push_back(id.index);
    // During a pass the pass drains after its own deliveries; while draining,
    // the loop below picks this one up.
    if (!inPass_ && !draining_) {
        DrainDestroyed();
    }
}

void PhysicsWorld::DrainDestroyed()
{
    draining_ = true;
    try {
        // A listener may destroy more colliders; they join the queue.
        for (size_t k = 0; k < destroyed_.size(); ++k) {
            const uint32_t gone = destroyed_[k];
            // The slot stays allocated while its partners hear the exits, so
            // that they can still read what left them.
            std::vector<Pair> ending;
            // The pairs are copied out and removed from previous_ before a listener runs. If 3 is
            // destroyed and the handler of its partner 7 destroys 7, the turn of 7 no longer finds
            // the pair (3, 7), and the next Diff does not report it again.
            for (const Pair& p : previous_) {
                if (p.slotA == gone || p.slotB == gone) {
                    ending.push_back(p);
                }
            }
            std::erase_if(previous_, [gone](const Pair& p) { return p.slotA == gone || p.slotB == gone; });
            for (const Pair& p : ending) {
                const uint32_t partner = p.slotA == gone ? p.slotB : p.slotA;
                const Collider& self = colliders_[partner]->collider;
                if (self.listener_ != nullptr && self.Active()) {
                    self.listener_->OnTriggerExit(self, colliders_[gone]->collider);
                }
            }
        }
    } catch (...) {
        // The queue is kept, so a later drain frees these slots; pairs already taken out of
        // previous_ are not delivered again.
        draining_ = false;
        throw;
    }
    draining_ = false;
    // Slots are freed after the whole queue has been delivered. Freed earlier, one could be reused
    // by a listener's CreateCollider while a partner still has to read the old collider.
    for (uint32_t index : destroyed_) {
        ColliderSlot& slot = *colliders_[index];
        slot.inUse = false;
        slot.generation = NextGeneration(slot.generation);
        slot.collider.listener_ = nullptr;
        slot.collider.activeQuery_ = nullptr;
        freeColliders_.push_back(index);
    }
    // One sweep for the whole batch; it keeps the creation order of the rest.
    std::erase_if(order_, [this](uint32_t index) { return !colliders_[index]->inUse; });
    destroyed_.clear();
}

const Collider* PhysicsWorld::FindCollider(ColliderId id) const
{
    if (id.IsNull() || id.index >= colliders_.size()) {
        return nullptr;
    }
    const ColliderSlot& slot = *colliders_[id.index];
    // A destroyed collider waiting for its drain still has its slot and generation, so the flag
    // has to be checked as well.
    if (!slot.inUse || slot.generation != id.generation || slot.collider.destroyed_) {
        return nullptr;
    }
    return &slot.collider;
}

Collider* PhysicsWorld::FindMutable(ColliderId id)
{
    return const_cast<Collider*>(FindCollider(id));
}

const Collider& PhysicsWorld::GetCollider(ColliderId id) const
{
    const Collider* c = FindCollider(id);
    if (c == nullptr) {
        throw std::logic_error("physics: collider handle " + std::to_string(id.index) + ":" +
                               std::to_string(id.generation) + " is null, stale or destroyed");
    }
    return *c;
}

Collider& PhysicsWorld::GetMutable(ColliderId id)
{
    return const_cast<Collider&>(GetCollider(id));
}

void PhysicsWorld::SetColliderPose(ColliderId id, const Pose& pose)
{
    // GetMutable throws on a bad handle before the index is used below. Marking the slot dirty
    // delays the placement to CollectLive, so several moves between passes cost one.
    GetMutable(id).pose_ = pose;
    colliders_[id.index]->dirty = true;
}

void PhysicsWorld::SetColliderPosition(ColliderId id, Vec2 position)
{
    GetMutable(id).pose_.position = position;
    colliders_[id.index]->dirty = true;
}

void PhysicsWorld::SetColliderShape(ColliderId id, const ColliderShape& shape)
{
    GetMutable(id).local_ = shape;
    colliders_[id.index]->dirty = true;
}

void PhysicsWorld::SetColliderActive(ColliderId id, bool active)
{
    // Leaves dirty alone, since the placed shape stays right. For a static, FindPairs notices the
    // change through the slot list.
    GetMutable(id).enabled_ = active;
}

size_t PhysicsWorld::ColliderCount() const
{
    return liveCount_;
}

/* Bodies */

BodyId PhysicsWorld::CreateBody(BodyDef def)
{
    // Written as a negation so that NaN is refused too, and checked before a slot is taken so that
    // a failure leaves nothing allocated.
    if (!(def.mass > 0)) {
        throw std::invalid_argument("physics: a body's mass must be above 0");
    }
    const uint32_t index = TakeSlot(bodies_, freeBodies_);
    BodySlot& slot = *bodies_[index];
    Body& b = slot.body;
    b = Body{};
    b.id_ = {index, slot.generation};
    b.position_ = def.position;
    b.velocity_ = def.velocity;
    b.gravityScale_ = def.gravityScale;
    b.mass_ = def.mass;
    b.activeQuery_ = std::move(def.activeQuery);
    bodyOrder_.push_back(index);
    return b.id_;
}

void PhysicsWorld::DestroyBody(BodyId id)
{
    if (FindBody(id) == nullptr) {
        return;
    }
    BodySlot& slot = *bodies_[id.index];
    slot.inUse = false;
    // Colliders attached to this body keep the old id; the lookup now fails for them, so they stay
    // in place.
    slot.generation = NextGeneration(slot.generation);
    std::erase(bodyOrder_, id.index);
    freeBodies_.push_back(id.index);
}

const Body* PhysicsWorld::FindBody(BodyId id) const
{
    if (id.IsNull() || id.index >= bodies_.size()) {
        return nullptr;
    }
    const BodySlot& slot = *bodies_[id.index];
    return slot.inUse && slot.generation == id.generation ? &slot.body : nullptr;
}

Body* PhysicsWorld::FindBody(BodyId id)
{
    return const_cast<Body*>(std::as_const(*this).FindBody(id));
}

Body& PhysicsWorld::GetBody(BodyId id)
{
    Body* b = FindBody(id);
    if (b == nullptr) {
        throw std::logic_error("physics: body handle " + std::to_string(id.index) + ":" +
                               std::to_string(id.generation) + " is null or stale");
    }
    return *b;
}

/* Stepping */

void PhysicsWorld::Step(float dt)
{
    IntegrateBodies(dt);
    UpdateOverlaps();
}

void PhysicsWorld::IntegrateBodies(float dt)
{
    for (uint32_t index : bodyOrder_) {
        Body& b = bodies_[index]->body;
        // A skipped body keeps its velocity and also its pending force.
        if (!b.Active()) {
            continue;
        }
        // The new velocity is used for the move. From rest, with gravity -9.81, scale 1 and a dt
        // of 0.02, velocity becomes -0.1962 and the position changes by -0.003924.
        b.velocity_ += (gravity_ * b.gravityScale_ + b.force_ / b.mass_) * dt;
        b.position_ += b.velocity_ * dt;
        // A force lasts one integration; a lasting push must be added every step.
        b.force_ = {};
    }
}

void PhysicsWorld::UpdateOverlaps()
{
    // A nested pass would rewrite the event and pair lists that the outer call is still walking.
    if (inPass_ || draining_) {
        throw std::logic_error("physics: UpdateOverlaps called from a trigger listener");
    }
    inPass_ = true;
    try {
        SyncAttachedColliders();
        CollectLive();
        FindPairs();
        Diff();
        // Swapped before delivery, so AreTouching answers for this pass inside a handler, and a
        // throwing listener does not cause the same events to be found again next time.
        std::swap(previous_, current_);
        Deliver();
    } catch (...) {
        // What listeners destroyed before the throw is still drained, or those slots would stay
        // taken until another drain.
        inPass_ = false;
        DrainDestroyed();
        throw;
    }
    inPass_ = false;
    // Colliders that listeners destroyed during the deliveries.
    DrainDestroyed();
}

void PhysicsWorld::SyncAttachedColliders()
{
    for (uint32_t index : order_) {
        ColliderSlot& slot = *colliders_[index];
        Collider& c = slot.collider;
        if (c.body_.IsNull()) {
            continue;
        }
        // An unmoved body leaves the collider clean, which saves a placement and, for a static, a
        // grid rebuild.
        if (const Body* b = FindBody(c.body_); b != nullptr && !(b->position_ == c.pose_.position)) {
            c.pose_.position = b->position_;
            slot.dirty = true;
        }
    }
}

void PhysicsWorld::CollectLive()
{
    live_.clear();
    moving_.clear();
    statics_.clear();
    staticSlots_.clear();
    for (uint32_t index : order_) {
        ColliderSlot& slot = *colliders_[index];
        Collider& c = slot.collider;
        // A hidden collider keeps its dirty mark, so a change made while hidden is applied in the
        // first pass that sees it active.
        if (!c.Active()) {
            continue;
        }
        if (slot.dirty) {
            c.world_ = PlaceShape(c.local_, c.pose_);
            slot.dirty = false;
            staticsChanged_ = staticsChanged_ || c.isStatic_;
        }
        // The shift by one tells body slot 0 from no body: slot 4 gives 5. Colliders of a
        // destroyed body get 0 and can then meet each other.
        const uint32_t body = FindBody(c.body_) != nullptr ? c.body_.index + 1 : 0;
        (c.isStatic_ ? statics_ : moving_).push_back(static_cast<uint32_t>(live_.size()));
        if (c.isStatic_) {
            staticSlots_.push_back(index);
        }
        // The shape pointer stays good through the pair search, as no listener runs before
        // Deliver.
        live_.push_back({index, c.sequence_, c.world_.Bounds(), &c.world_, body});
    }
}

void PhysicsWorld::TestPair(size_t i, size_t j)
{
    const LiveEntry& a = live_[i];
    const LiveEntry& b = live_[j];
    // The cheap tests come first; the exact shape test runs just for pairs whose bounds overlap.
    if ((a.bodyIndex != 0 && a.bodyIndex == b.bodyIndex) || !a.bounds.Overlaps(b.bounds) ||
        !a.shape->Overlaps(*b.shape)) {
        return;
    }
    // Sequences 9 and 4 are stored as (4, 9) whichever came in first, so the same pair compares
    // equal in every pass.
    if (a.sequence < b.sequence) {
        current_.push_back({a.sequence, b.sequence, a.slot, b.slot});
    } else {
        current_.push_back({b.sequence, a.sequence, b.slot, a.slot});
    }
}

void PhysicsWorld::FindPairs()
{
    current_.clear();
    // The flag covers created, destroyed, moved and reshaped statics; the list comparison catches
    // those hidden or shown.
    if (staticsChanged_ || staticSlots_ != gridSlots_) {
        std::vector<Aabb> bounds;
        bounds.reserve(statics_.size());
        // Bounds go in by statics_ order, so the ranks that Query returns can index statics_. An
        // unchanged slot list keeps those ranks right without a rebuild.
        for (uint32_t j : statics_) {
            bounds.push_back(live_[j].bounds);
        }
        grid_.Build(bounds);
        gridSlots_ = staticSlots_;
        staticsChanged_ = false;
    }
    // Static colliders never meet each other, so only pairs with a moving
    // one are tested: each moving collider against every later one and the
    // statics near it.
    for (size_t m = 0; m < moving_.size(); ++m) {
        for (size_t k = m + 1; k < moving_.size(); ++k) {
            TestPair(moving_[m], moving_[k]);
        }
        candidates_.clear();
        grid_.Query(live_[moving_[m]].bounds, candidates_);
        for (uint32_t rank : candidates_) {
            TestPair(moving_[m], statics_[rank]);
        }
    }
    // Diff merges two sorted lists, and the search does not produce pairs in that order.
    std::sort(current_.begin(), current_.end(),
              [](const Pair& x, const Pair& y) { return x.seqA != y.seqA ? x.seqA < y.seqA : x.seqB < y.seqB; });
}

void PhysicsWorld::Diff()
{
    exits_.clear();
    enters_.clear();
    auto less = [](const Pair& x, const Pair& y) { return x.seqA != y.seqA ? x.seqA < y.seqA : x.seqB < y.seqB; };
    size_t i = 0;
    size_t j = 0;
    // With (1,2), (1,5) before and (1,5), (3,4) now, (1,2) becomes an exit, (1,5) is dropped from
    // both sides and (3,4) becomes an enter.
    while (i < previous_.size() || j < current_.size()) {
        if (j == current_.size() || (i < previous_.size() && less(previous_[i], current_[j]))) {
            exits_.push_back(previous_[i++]);
        } else if (i == previous_.size() || less(current_[j], previous_[i])) {
            enters_.push_back(current_[j++]);
        } else {
            ++i;
            ++j;
        }
    }
}

void PhysicsWorld::Deliver()
{
    // Slots stay allocated through the delivery (destroys are drained after
    // it), so the references below cannot dangle even if a listener creates
    // colliders.
    auto tell = [this](uint32_t selfSlot, uint32_t otherSlot, bool enter) {
        const Collider& self = colliders_[selfSlot]->collider;
        // Checked at the moment of each call, so what an earlier listener hid or destroyed already
        // counts.
        if (self.listener_ == nullptr || !self.Active()) {
            return;
        }
        const Collider& other = colliders_[otherSlot]->collider;
        if (enter) {
            self.listener_->OnTriggerEnter(self, other);
        } else {
            self.listener_->OnTriggerExit(self, other);
        }
    };
    // Listeners cannot disturb these lists: a nested pass throws, and destroys wait in their own
    // queue.
    for (const Pair& p : exits_) {
        tell(p.slotA, p.slotB, false);
        tell(p.slotB, p.slotA, false);
    }
    for (const Pair& p : enters_) {
        tell(p.slotA, p.slotB, true);
        tell(p.slotB, p.slotA, true);
    }
}

bool PhysicsWorld::AreTouching(ColliderId a, ColliderId b) const
{
    const Collider* ca = FindCollider(a);
    const Collider* cb = FindCollider(b);
    // A destroyed collider touches nothing, even while its pairs still wait in previous_.
    if (ca == nullptr || cb == nullptr) {
        return false;
    }
    // Pairs are stored older first, so the handles may come in either order.
    uint64_t lo = std::min(ca->sequence_, cb->sequence_);
    uint64_t hi = std::max(ca->sequence_, cb->sequence_);
    return std::any_of(previous_.begin(), previous_.end(),
                       [&](const Pair& p) { return p.seqA == lo && p.seqB == hi; });
}

}  // namespace engine
