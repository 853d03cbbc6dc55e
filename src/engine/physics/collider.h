#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/vec2.h"
#include "engine/physics/handles.h"
#include "engine/physics/shape.h"

namespace engine {

// Where an owner stands: position, rotation and scale in world units. A
// negative scale mirrors (a left-handed batter is drawn at scale (-3, 3)), and
// mirrors a collider's offset with it.
struct Pose {
    Vec2 position;
    float rotationRadians = 0;
    Vec2 scale{1, 1};
};

// A collider's geometry in its owner's own units, before the pose applies.
struct ColliderShape {
    Shape::Kind kind = Shape::Kind::Box;
    Vec2 offset;          // centre relative to the owner, scaled and mirrored with it
    Vec2 size{1, 1};      // box: full width and height
    float radius = 0.5f;  // circle; scaled by the larger magnitude of the scale
    // Box only: a turn of its own on top of the owner's rotation. Exact for
    // uniform scale; a mirrored owner turns it the other way.
    float angleRadians = 0;

    static ColliderShape Box(Vec2 size, Vec2 offset = {}, float angleRadians = 0)
    {
        return {Shape::Kind::Box, offset, size, 0.5f, angleRadians};
    }
    static ColliderShape Circle(float radius, Vec2 offset = {})
    {
        return {Shape::Kind::Circle, offset, {1, 1}, radius, 0};
    }
};

// The shape placed by a pose.
Shape PlaceShape(const ColliderShape& local, const Pose& pose);
// The local shape of a placed one, for an owner standing at its centre,
// unturned and unscaled (a field's fixed trigger).
ColliderShape LocalShapeOf(const Shape& placed);

class Collider;

// Whoever owns a trigger hears its contacts. `self` is the listener's own
// collider, `other` the one entering or leaving it. In an exit, `other` may
// already be destroyed: its tag and user data can still be read, but what
// they pointed to may be gone, so check other.Destroyed() first.
class TriggerListener {
public:
    virtual ~TriggerListener() = default;
    virtual void OnTriggerEnter(const Collider& self, const Collider& other) = 0;
    virtual void OnTriggerExit(const Collider& self, const Collider& other) = 0;
};

// How to create a collider. Every collider is a trigger: nothing in the game
// collides solidly.
struct ColliderDef {
    ColliderShape shape;
    Pose pose;
    std::string tag;  // "Ball", "Shadow", "Bat", "Fielder", "Runner" or empty
    // A static collider (walls, lines, bases, zones) never meets another
    // static one: the field's own parts overlap each other by design.
    bool isStatic = false;
    TriggerListener* listener = nullptr;  // may be null: contacts are still tracked
    void* userData = nullptr;             // for the owner (a scene node, a game object)
    // Follows this body's position each step (rotation and scale stay the pose's).
    BodyId body;
    // Asked at every overlap pass and before every delivery; false means
    // hidden. Combined with SetColliderActive (both must allow).
    std::function<bool()> activeQuery;
};

// What listeners and queries see of a collider.
class Collider {
public:
    ColliderId Id() const { return id_; }
    // Creation order: overlap events are ordered by it.
    uint64_t Sequence() const { return sequence_; }
    const std::string& Tag() const { return tag_; }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    bool IsStatic() const { return isStatic_; }
    bool Destroyed() const { return destroyed_; }
    // Not hidden: both the flag and the def's query allow it.
    bool Active() const { return !destroyed_ && enabled_ && (!activeQuery_ || activeQuery_()); }
    void* UserData() const { return userData_; }
    TriggerListener* Listener() const { return listener_; }
    BodyId Body() const { return body_; }
    const Pose& GetPose() const { return pose_; }
    const ColliderShape& LocalShape() const { return local_; }
    const Shape& WorldShape() const { return world_; }
    Aabb Bounds() const { return world_.Bounds(); }
    bool OverlapPoint(Vec2 p) const { return world_.Contains(p); }

private:
    friend class PhysicsWorld;

    ColliderId id_;
    uint64_t sequence_ = 0;
    std::string tag_;
    bool isStatic_ = false;
    bool enabled_ = true;
    bool destroyed_ = false;
    TriggerListener* listener_ = nullptr;
    void* userData_ = nullptr;
    BodyId body_;
    std::function<bool()> activeQuery_;
    Pose pose_;
    ColliderShape local_;
    Shape world_ = Shape::Box({}, {});
};

}  // namespace engine
