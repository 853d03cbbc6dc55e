/*
 * Holds the arithmetic of pitching: speed, break, aim and tiring. Most functions look a rating up
 * in a fixed table and fall back to a middling value when it is out of range. Nothing is kept
 * between calls: random draws come from the generator passed in, and TireOneStep changes the
 * ratings it is given.
 */
#include "field/plate/pitch_rules.h"

#include <array>
#include <stdexcept>

namespace pennantry::pitch_rules {

float BaseSpeed(PitchType type)
{
    switch (type) {
        case PitchType::Fastball:
            return kFastballBaseSpeed;
        case PitchType::ChangeUp:
            return kChangeUpBaseSpeed;
        case PitchType::Slider:
        case PitchType::Slider2:
            return kSliderBaseSpeed;
    }
    return kFastballBaseSpeed;
}

float GetPitchSpeed(float baseSpeed, int velo)
{
    static constexpr std::array<float, 10> kAdded = {-0.1f, -0.05f, 0, 0.05f, 0.1f, 0.15f, 0.25f, 0.35f, 0.48f, 0.6f};
    if (velo < 1 || velo > 10) {
        return baseSpeed;
    }
    // Rating 1 sits at index 0. A base of 1.0 with velo 8 adds 0.35 and gives 1.35, which
    // PitchSpeedMphBracket puts at 87 to 89.
    return baseSpeed + kAdded[static_cast<size_t>(velo - 1)];
}

MphBracket PitchSpeedMphBracket(float pitchSpeed)
{
    struct Row {
        float upTo;
        MphBracket mph;
    };
    static constexpr std::array<Row, 10> kRows = {{{0.8f, {70, 72}},
                                                  {0.85f, {73, 75}},
                                                  {0.9f, {76, 78}},
                                                  {0.95f, {79, 80}},
                                                  {1.0f, {81, 84}},
                                                  {1.25f, {85, 86}},
                                                  {1.4f, {87, 89}},
                                                  {1.55f, {90, 91}},
                                                  {1.65f, {92, 93}},
                                                  {1.75f, {94, 97}}}};
    // Rows must stay in rising order, since the first bound not exceeded wins: exactly 1.25 is
    // still 85 to 86.
    for (const Row& row : kRows) {
        if (pitchSpeed <= row.upTo) {
            return row.mph;
        }
    }
    // Tested explicitly because a NaN fails this comparison as well as those above, and so does
    // not pass for the fastest pitch.
    if (pitchSpeed > kRows.back().upTo) {
        return {98, 101};
    }
    return {};  // not a number
}

int DrawPitchSpeedMph(float pitchSpeed, engine::Random& random)
{
    const MphBracket b = PitchSpeedMphBracket(pitchSpeed);
    return random.RangeInclusive(b.low, b.high, "pitch.mph");
}

int BreakPointIndex(int movement)
{
    switch (movement) {
        case 1:
        case 2:
            return 0;
        case 3:
            return 1;
        case 4:
            return 2;
        case 5:
            return 3;
        case 6:
        case 7:
            return 4;
        case 8:
        case 9:
            return 5;
        case 10:
            return 6;
        default:
            // A movement outside 1 to 10 breaks like a 4.
            return 2;
    }
}

int StrikeChance(int control)
{
    static constexpr std::array<int, 10> kChance = {42, 46, 50, 53, 56, 59, 64, 68, 71, 75};
    if (control < 1 || control > 10) {
        return 50;
    }
    return kChance[static_cast<size_t>(control - 1)];
}

AimArea AimAreaFor(int r, int control, bool derby)
{
    if (derby || r < StrikeChance(control)) {
        return AimArea::Strike;
    }
    // With control 1 the strike chance is 42, so 42 to 75 goes inside and 76 up outside. With
    // control 10 it is 75, which leaves only 75 itself for inside.
    return r <= 75 ? AimArea::Inside : AimArea::Outside;
}

engine::Vec2 RandomPoint(const engine::Shape& area, engine::Random& random)
{
    const engine::Aabb box = area.Bounds();
    // Points are drawn in the bounding box until one falls in the area, which spreads them evenly
    // over any shape. The number of draws therefore varies, and the limit keeps an area with
    // almost no surface from looping forever.
    for (int tries = 0; tries < 100000; ++tries) {
        const engine::Vec2 p{random.RealF(box.min.x, box.max.x, "pitch.aim_x"),
                             random.RealF(box.min.y, box.max.y, "pitch.aim_y")};
        if (area.Contains(p)) {
            return p;
        }
    }
    throw std::logic_error("an aim area covers none of its bounding box");
}

int PitchesPerStam(int innings) { return innings == 6 ? 15 : 18; }

// With 18 pitches per step this is true at 18, 36 and so on, and also at 0. The first test
// prevents a remainder by zero.
bool FatigueStepDue(int pitches, int pitchesPerStam) { return pitchesPerStam > 0 && pitches % pitchesPerStam == 0; }

namespace {
void LoseOne(int& rating)
{
    if (rating > 1) {
        --rating;
    }
}
}  // namespace

void TireOneStep(WorkingRatings& ratings, int drawnRating)
{
    // Stamina drops whatever was drawn; a draw outside 0 to 2 costs nothing more. No rating falls
    // below 1 here.
    LoseOne(ratings.gStam);
    switch (drawnRating) {
        case 0:
            LoseOne(ratings.gVelo);
            break;
        case 1:
            LoseOne(ratings.gMovement);
            break;
        case 2:
            LoseOne(ratings.gControl);
            break;
        default:
            break;
    }
}

bool ShouldChangePitcher(const WorkingRatings& ratings, int pTotalAttr)
{
    // Both conditions must hold, and the division drops the remainder: a total of 20 gives 6, so
    // the sum must be 5 or less.
    return ratings.gStam <= 3 && ratings.Sum() < pTotalAttr / 3;
}

}  // namespace pennantry::pitch_rules
