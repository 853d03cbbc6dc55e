#pragma once

// The trigger world of the played game.
//
// Contract of the overlap pass (UpdateOverlaps, the second half of Step):
//  - Overlaps are found after the bodies have moved, between every two
//    colliders that are both active (not hidden) and not both static, and not
//    on the same body. Touching shapes overlap.
//  - Each pair is ordered by collider creation (older first); pairs are sorted
//    by (older, newer). The pass compares them with the last pass and delivers
//    every exit first, then every enter, each in that order. For one pair the
//    older collider's listener hears it before the newer one's.
//  - Hiding a collider ends its overlaps at the next pass; only the side that
//    is still active hears the exit (a hidden owner gets no trigger events).
//    Showing a collider inside another gives the enter at the next pass.
//    Hidden and shown again between two passes is no change at all.
//  - Destroying a collider ends its overlaps at once: every partner that is
//    still active hears the exit inside DestroyCollider, in pair order, while
//    the destroyed owner is still there to be read; the destroyed collider
//    hears nothing. (Destroyed by a listener during a pass, its exits follow
//    right after that pass's own deliveries.)
//  - Events are collected before any is delivered. A listener may create,
//    destroy, move, hide or show colliders; that counts from the next pass,
//    except that a receiver destroyed or hidden meanwhile hears nothing more.
//  - A fast object can cross a thin trigger within one step without either
//    pass seeing it inside: lines and walls must be thicker than what a ball
//    travels in one step.
//
// Handles carry a generation; using a stale one throws std::logic_error.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/static_grid.h"

namespace engine {

class PhysicsWorld {
public:
    // The fixed physics step of every backend.
    static constexpr float kStepSeconds = 0.02f;

    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    /* Colliders */
    ColliderId CreateCollider(ColliderDef def);
    // Ends the collider's overlaps (its partners hear the exits now, see
    // above); a stale or null handle is ignored.
    void DestroyCollider(ColliderId id);
    bool IsValid(ColliderId id) const { return FindCollider(id) != nullptr; }
    // Null when the handle is null, stale or destroyed.
    const Collider* FindCollider(ColliderId id) const;
    const Collider& GetCollider(ColliderId id) const;
    void SetColliderPose(ColliderId id, const Pose& pose);
    void SetColliderPosition(ColliderId id, Vec2 position);
    void SetColliderShape(ColliderId id, const ColliderShape& shape);
    void SetColliderActive(ColliderId id, bool active);
    size_t ColliderCount() const;

    /* Bodies */
    BodyId CreateBody(BodyDef def);
    // Colliders on it stay where it last was.
    void DestroyBody(BodyId id);
    bool IsValid(BodyId id) const { return FindBody(id) != nullptr; }
    Body* FindBody(BodyId id);
    const Body* FindBody(BodyId id) const;
    Body& GetBody(BodyId id);
    // Units per second squared; the default pulls toward -y.
    void SetGravity(Vec2 gravity) { gravity_ = gravity; }
    Vec2 Gravity() const { return gravity_; }

    /* Stepping */
    // One fixed step: IntegrateBodies, then UpdateOverlaps.
    void Step(float dt = kStepSeconds);
    // Semi-implicit Euler: velocity from gravity and the pending force, then position.
    void IntegrateBodies(float dt);
    // Finds the overlaps and delivers exits then enters (see the contract above).
    void UpdateOverlaps();

    // Whether the last pass found the two colliders overlapping.
    bool AreTouching(ColliderId a, ColliderId b) const;

private:
    struct ColliderSlot;
    struct BodySlot;
    // One overlapping pair, older collider first.
    struct Pair {
        uint64_t seqA;
        uint64_t seqB;
        uint32_t slotA;
        uint32_t slotB;
    };
    // What the pair search needs of an active collider.
    struct LiveEntry {
        uint32_t slot;
        uint64_t sequence;
        Aabb bounds;
        const Shape* shape;
        uint32_t bodyIndex;  // index + 1, 0 for none
    };

    Collider* FindMutable(ColliderId id);
    Collider& GetMutable(ColliderId id);
    void SyncAttachedColliders();
    void CollectLive();
    void FindPairs();
    // The pair of live_[i] (moving) and live_[j], if they overlap.
    void TestPair(size_t i, size_t j);
    void Diff();
    void Deliver();
    // Delivers the exits of every destroyed collider and frees its slot.
    void DrainDestroyed();

    std::vector<std::unique_ptr<ColliderSlot>> colliders_;
    std::vector<uint32_t> freeColliders_;
    std::vector<uint32_t> order_;      // live collider slots in creation order
    std::vector<uint32_t> destroyed_;  // destroyed slots whose exits are not delivered yet
    size_t liveCount_ = 0;
    std::vector<std::unique_ptr<BodySlot>> bodies_;
    std::vector<uint32_t> freeBodies_;
    std::vector<uint32_t> bodyOrder_;
    uint64_t nextSequence_ = 1;
    Vec2 gravity_{0, -9.81f};
    bool inPass_ = false;
    bool draining_ = false;

    // Scratch kept between passes to avoid allocating in the step.
    std::vector<LiveEntry> live_;
    // Indices into live_ of the moving and the static ones, in its order.
    std::vector<uint32_t> moving_;
    std::vector<uint32_t> statics_;
    // The statics' slots as of the grid's last build, and whether one of
    // them was made, destroyed, moved or reshaped since.
    StaticGrid grid_;
    std::vector<uint32_t> gridSlots_;
    std::vector<uint32_t> staticSlots_;
    bool staticsChanged_ = true;
    std::vector<uint32_t> candidates_;
    std::vector<Pair> previous_;
    std::vector<Pair> current_;
    std::vector<Pair> exits_;
    std::vector<Pair> enters_;
};

}  // namespace engine
