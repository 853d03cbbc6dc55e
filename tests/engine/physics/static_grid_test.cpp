/*
 * Checks that a grid built over a list of boxes finds the ones a query box touches, comparing it
 * with a plain scan of the list and then with awkward bounds. Query results are indexes into the
 * list given to Build. Only misses and, in the random test, duplicates fail: a result may also
 * name boxes that do not overlap the query.
 */
#include "engine/physics/static_grid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/random.h"

namespace engine {
namespace {

// Sorts the result because adjacent_find detects duplicates, and binary_search works, only on
// sorted indexes.
std::vector<uint32_t> Listed(StaticGrid& grid, const Aabb& box)
{
    std::vector<uint32_t> out;
    grid.Query(box, out);
    std::sort(out.begin(), out.end());
    return out;
}

Aabb Around(Vec2 centre, Vec2 half) { return {centre - half, centre + half}; }

TEST(StaticGridTest, EveryOverlappingStaticIsListedOnce)
{
    // A field's mix: many small segments, thin lines and a few zones that
    // cover much of it.
    Random random(17);
    std::vector<Aabb> statics;
    for (int i = 0; i < 150; ++i) {
        const Vec2 centre{random.RealF(-20, 20), random.RealF(-5, 35)};
        // One box in ten gets a half width of 3 to 15, so it can be up to 30 across.
        const float wide = i % 10 == 0 ? random.RealF(3, 15) : random.RealF(0, 0.6f);
        statics.push_back(Around(centre, {wide, random.RealF(0, 0.6f)}));
    }
    StaticGrid grid;
    grid.Build(statics);
    for (int q = 0; q < 2000; ++q) {
        // Query centres range 10 units beyond the statics' centres on each side, so some queries
        // fall partly or wholly outside the field.
        const Aabb box = Around({random.RealF(-30, 30), random.RealF(-15, 45)},
                                {random.RealF(0, 1.5f), random.RealF(0, 1.5f)});
        const std::vector<uint32_t> listed = Listed(grid, box);
        EXPECT_EQ(std::adjacent_find(listed.begin(), listed.end()), listed.end());
        for (uint32_t rank = 0; rank < statics.size(); ++rank) {
            if (statics[rank].Overlaps(box)) {
                EXPECT_TRUE(std::binary_search(listed.begin(), listed.end(), rank)) << "query " << q;
            }
        }
    }
}

TEST(StaticGridTest, OddBoundsAreStillFound)
{
    const Aabb all{{-INFINITY, -INFINITY}, {INFINITY, INFINITY}};
    const Aabb undefined{{NAN, 0}, {1, 1}};
    const Aabb point{{2, 2}, {2, 2}};
    struct Case {
        const char* what;
        std::vector<Aabb> statics;
        Aabb query;
        // The least that must be listed; extra indexes are allowed. With no statics it is empty,
        // and the case only asks that Build and Query return.
        std::vector<uint32_t> mustList;
    };
    // The query past the edge spans x 1 to 99 and must still find the box at 4 to 6. The inverted
    // query has its min above its max, yet the large box around it must be listed.
    const std::vector<Case> cases = {
        {"every static at one point", {point, point}, Around({2, 2}, {0.1f, 0.1f}), {0, 1}},
        {"an endless zone", {point, all}, Around({100, -100}, {0.1f, 0.1f}), {1}},
        {"bounds that are not numbers", {undefined, point}, Around({0, 0}, {0.1f, 0.1f}), {0}},
        {"a query past the edge of the grid", {point, Around({5, 5}, {1, 1})}, Around({50, 5.5f}, {49, 0.1f}), {1}},
        {"a query turned inside out", {Around({0, 0}, {5, 5}), point}, {{1, 1}, {-1, -1}}, {0}},
        {"no statics", {}, Around({0, 0}, {1, 1}), {}},
    };
    for (const Case& c : cases) {
        StaticGrid grid;
        grid.Build(c.statics);
        const std::vector<uint32_t> listed = Listed(grid, c.query);
        for (uint32_t rank : c.mustList) {
            EXPECT_TRUE(std::binary_search(listed.begin(), listed.end(), rank)) << c.what << ": static " << rank;
        }
    }
}

}  // namespace
}  // namespace engine
