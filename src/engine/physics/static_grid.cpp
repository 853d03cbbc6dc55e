/*
 * Sorts boxes into a uniform grid so that a query reads only the cells its own box reaches. Build
 * fits the grid to the union of the usable boxes, then counts, offsets and fills one shared array
 * of ranks. Query reads that array through the same Axis::Cell mapping, so boxes that overlap meet
 * in some cell. Query also writes the stamps in listedBy_, so queries on one grid must not run
 * concurrently.
 */
#include "engine/physics/static_grid.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
// Finite and not turned inside out: it has cells.
bool HasCells(const Aabb& b)
{
    return std::isfinite(b.min.x) && std::isfinite(b.min.y) && std::isfinite(b.max.x) && std::isfinite(b.max.y) &&
           b.min.x <= b.max.x && b.min.y <= b.max.y;
}
}  // namespace

int StaticGrid::Axis::Cell(float v) const
{
    const float t = (v - origin) * inverseCell;
    // Negated so that NaN also lands in cell 0; converting it to int would be undefined.
    if (!(t >= 0)) {
        return 0;
    }
    // Compared as float, before the cast, so huge values clamp too. The extent's far edge needs
    // this: with 16 cells it gives t = 16, but the last cell is 15.
    if (t >= static_cast<float>(count - 1)) {
        return count - 1;
    }
    return static_cast<int>(t);
}

void StaticGrid::Build(const std::vector<Aabb>& bounds)
{
    unbounded_.clear();
    listedBy_.assign(bounds.size(), 0);
    query_ = 0;
    Aabb extent{{INFINITY, INFINITY}, {-INFINITY, -INFINITY}};
    for (const Aabb& b : bounds) {
        if (HasCells(b)) {
            extent.min = {std::min(extent.min.x, b.min.x), std::min(extent.min.y, b.min.y)};
            extent.max = {std::max(extent.max.x, b.max.x), std::max(extent.max.y, b.max.y)};
        }
    }
    auto axis = [](float lo, float hi) {
        Axis a;
        const float span = hi - lo;
        // With no usable box the span is -infinity, and the axis keeps its single cell.
        if (std::isfinite(span) && span > 0) {
            a.origin = lo;
            a.inverseCell = static_cast<float>(kCells) / span;
            a.count = kCells;
        }
        return a;
    };
    x_ = axis(extent.min.x, extent.max.x);
    y_ = axis(extent.min.y, extent.max.y);

    // Counted first, then filled: one array for every cell.
    const size_t cells = static_cast<size_t>(x_.count) * static_cast<size_t>(y_.count);
    start_.assign(cells + 1, 0);
    auto forEachCell = [this](const Aabb& b, auto&& fn) {
        const int x1 = x_.Cell(b.max.x);
        const int y1 = y_.Cell(b.max.y);
        for (int y = y_.Cell(b.min.y); y <= y1; ++y) {
            for (int x = x_.Cell(b.min.x); x <= x1; ++x) {
                fn(static_cast<size_t>(y) * static_cast<size_t>(x_.count) + static_cast<size_t>(x));
            }
        }
    };
    for (const Aabb& b : bounds) {
        if (HasCells(b)) {
            forEachCell(b, [this](size_t c) { ++start_[c + 1]; });
        }
    }
    // Counts sit one slot up, so the running sum yields each cell's beginning: counts 2, 0, 3
    // become 0, 2, 2, 5.
    for (size_t c = 0; c < cells; ++c) {
        start_[c + 1] += start_[c];
    }
    items_.assign(start_[cells], 0);
    // Write cursors are a copy, since Query still needs start_ unchanged.
    std::vector<uint32_t> fill(start_.begin(), start_.end() - 1);
    for (uint32_t rank = 0; rank < bounds.size(); ++rank) {
        if (HasCells(bounds[rank])) {
            forEachCell(bounds[rank], [&](size_t c) { items_[fill[c]++] = rank; });
        } else {
            unbounded_.push_back(rank);
        }
    }
}

void StaticGrid::Query(const Aabb& box, std::vector<uint32_t>& out)
{
    // On wrap-around old stamps could match new query numbers, so they are reset; 0 stays reserved
    // for "not listed yet".
    if (++query_ == 0) {
        std::fill(listedBy_.begin(), listedBy_.end(), 0);
        query_ = 1;
    }
    // Taken either way round: a box turned inside out still overlaps what
    // covers the span between its sides.
    const auto [x0, x1] = std::minmax({x_.Cell(box.min.x), x_.Cell(box.max.x)});
    const auto [y0, y1] = std::minmax({y_.Cell(box.min.y), y_.Cell(box.max.y)});
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            const size_t c = static_cast<size_t>(y) * static_cast<size_t>(x_.count) + static_cast<size_t>(x);
            for (uint32_t i = start_[c]; i < start_[c + 1]; ++i) {
                const uint32_t rank = items_[i];
                if (listedBy_[rank] != query_) {
                    listedBy_[rank] = query_;
                    out.push_back(rank);
                }
            }
        }
    }
    // These ranks are in no cell, so they cannot repeat one listed above.
    out.insert(out.end(), unbounded_.begin(), unbounded_.end());
}

}  // namespace engine
