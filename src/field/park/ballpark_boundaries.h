#pragma once

#include <vector>

#include "field/park/ballpark.h"

namespace pennantry {

// A stretch of wall thicker (taller) or thinner than the park's usual one. A
// wall's depth on the field is its height too: a ball drawn higher than the
// wall is deep passes over it with only its shadow inside.
struct WallSection {
    float fromDegrees = 0;
    float toDegrees = 0;
    float thickness = 0;
};

// What the boundaries are built from, besides the fence.
struct BoundarySettings {
    float wallThickness = 0.45f;  // units
    std::vector<WallSection> wallSections;
    float lineThickness = 0.4f;     // every trigger line
    float lineGap = 0.05f;          // between the wall, the home-run line and the outfield line
    float poleRadius = 0.25f;
    float foulLineStart = 0.6f;     // units from home plate along the line
    float foulTerritoryFeet = 50;   // from a foul line to the stands
    float backstopFeet = 60;        // from home plate to the stands behind it
    float sampleDegrees = 2.5f;     // fence sampling
};

// Builds the fence line, walls, home-run line, outfield line, foul lines,
// poles and out-of-bounds lines of a park whose home plate and fence marks are
// set. The wall lies just outside the fence, the home-run line just beyond
// the thickest wall, the outfield line beyond that; the foul lines lie just
// outside the chalk from near the plate to the poles.
void BuildBoundaries(Ballpark& park, const BoundarySettings& settings);

}  // namespace pennantry
