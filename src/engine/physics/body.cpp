/*
 * Applies impulses to velocity at once and sums other forces as pending.
 */
#include "engine/physics/body.h"

namespace engine {

void Body::AddForce(Vec2 force, ForceMode mode)
{
    if (mode == ForceMode::Impulse) {
        velocity_ += force / mass_;
    } else {
        force_ += force;
    }
}

}  // namespace engine
