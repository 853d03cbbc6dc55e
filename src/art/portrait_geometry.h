#pragma once

#include "art/shape.h"
#include "engine/gfx/sprite.h"

namespace pennantry::art {

// Every portrait layer is a square of this many pixels, all aligned, so the
// portrait widget stacks them over the same rectangle.
inline constexpr int kPortraitSize = 128;

// The face of one head shape, in portrait pixels.
struct HeadGeometry {
    float cx = 64;
    float cy = 60;
    float rx = 26;  // half width at the cheeks
    float ry = 31;  // half height
    float jaw = 0;  // 0 round, 1 square
    float chin = 0;  // narrowing of the chin (a heart-shaped face)
    bool female = false;

    float eyeY() const { return cy - 1; }
    float eyeDx() const { return rx * 0.38f; }
    float earX() const { return rx + 2; }
    float earY() const { return cy + 2; }
    float chinY() const { return cy + ry; }
};

HeadGeometry MaleHead(int head);    // heads 1 to 4
HeadGeometry FemaleHead(int head);  // heads 1 to 3
HeadGeometry HeadGeometryOf(bool female, int head);

Shape FaceShape(const HeadGeometry& g);

// Throws std::out_of_range ("no <what> <value>") unless `ok`.
void CheckIndex(bool ok, const char* what, int value);

engine::Rgba SkinColor(int skinTone);
engine::Rgba HairColor(int hairColor);

}  // namespace pennantry::art
