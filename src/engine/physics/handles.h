#pragma once

#include <cstdint>

namespace engine {

// Handles to what a PhysicsWorld owns. A handle carries the generation of its
// slot, so a handle kept after its collider or body was destroyed is detected
// as stale instead of reaching whatever took the slot next.
struct ColliderId {
    uint32_t index = 0;
    uint32_t generation = 0;  // 0: no collider

    bool IsNull() const { return generation == 0; }
    friend bool operator==(ColliderId, ColliderId) = default;
};

struct BodyId {
    uint32_t index = 0;
    uint32_t generation = 0;  // 0: no body

    bool IsNull() const { return generation == 0; }
    friend bool operator==(BodyId, BodyId) = default;
};

}  // namespace engine
