#pragma once

namespace pennantry {

// A fielder's throw as the ball follows it while it is in the air: the
// throw moves the shadow along the ground, and the ball is drawn above it on
// the throw's arc.
class ThrowRole {
public:
    virtual ~ThrowRole() = default;
    // Once a frame: the distances thrown and left.
    virtual void UpdateDistances() = 0;
    // Once a frame: whether the throw went past its target (then Overthrown).
    virtual bool WasTargetMissed() = 0;
    // The arc's parameter now, 0 at the release to 1 at the target.
    virtual float GetArcPoint() const = 0;
    // The arc's height at parameter t.
    virtual float ballArc(float t) const = 0;
    // The throw's whole length.
    virtual float throwDist() const = 0;
};

// How far above its shadow a thrown ball is drawn now: the arc's height,
// halved for a throw shorter than 10.
float ThrowArcHeight(const ThrowRole& t);

}  // namespace pennantry
