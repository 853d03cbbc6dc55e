#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics/shape.h"

namespace engine {

// A uniform grid over the bounds of the static colliders (a park's walls,
// lines, bases and zones), so that a moving collider is tested only against
// the statics in the cells its own bounds touch. Built again only when the
// statics change, which is rare next to the steps.
class StaticGrid {
public:
    // The statics by rank: rank i has bounds[i].
    void Build(const std::vector<Aabb>& bounds);
    // Appends to `out` the rank of every static whose cells `box` touches,
    // each once, in no particular order: every static whose bounds overlap
    // `box` is among them. Statics whose bounds are not finite (or are
    // turned inside out) are always listed.
    void Query(const Aabb& box, std::vector<uint32_t>& out);

private:
    static constexpr int kCells = 16;

    struct Axis {
        float origin = 0;
        float inverseCell = 0;  // 0: the whole axis is one cell
        int count = 1;
        // Monotonic in v, so two overlapping ranges share a cell.
        int Cell(float v) const;
    };

    Axis x_;
    Axis y_;
    // The ranks in each cell, row by row: cell c holds items_[start_[c]] up
    // to items_[start_[c + 1]].
    std::vector<uint32_t> start_;
    std::vector<uint32_t> items_;
    std::vector<uint32_t> unbounded_;
    // The query that last listed each rank, so that it is listed once.
    std::vector<uint32_t> listedBy_;
    uint32_t query_ = 0;
};

}  // namespace engine
