#include "field/ball/throw_arc.h"

namespace pennantry {

namespace {
// A short toss rises half as high.
constexpr float kShortThrow = 10;
}  // namespace

float ThrowArcHeight(const ThrowRole& t)
{
    const float a = t.ballArc(t.GetArcPoint());
    return t.throwDist() < kShortThrow ? a / 2 : a;
}

}  // namespace pennantry
