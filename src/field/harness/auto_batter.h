#pragma once

#include <cstdint>

#include "engine/core/random.h"
#include "engine/physics/shape.h"
#include "field/harness/pitch_reading.h"

namespace pennantry {

// What the batter sees at the plate in one frame: the pitched ball and its
// size, the bat's hitting area and the strike zone, in field units.
struct PlateView {
    engine::Vec2 ball;
    float ballRadius = 0;
    engine::Aabb bat;
    engine::Aabb zone;
};

// A fair human hitter: he watches the pitch come in, swings when he judges
// it will reach the bat in the moment his swing needs, and is off by a
// human reaction's spread, so most swings are well timed, some a little
// late in the bat's path and some miss. He swings at most pitches he sees
// crossing the zone and lets most of the others go. His draws come from
// his own stream, so the game's draws stay the game's.
class AutoBatter {
public:
    explicit AutoBatter(uint64_t seed);

    // A pitch is on its way: how far off his timing will be and how keen he is.
    void NewPitch();
    // Once a frame while the pitch flies: true when he swings now. `always`
    // (the derby) swings at every pitch.
    bool SwingNow(int64_t tick, const PlateView& view, bool always);
    // He has swung or let the pitch go.
    bool Decided() const { return decided_; }

private:
    engine::Random hands_;
    PitchReading reading_;
    double earlySeconds_ = 0;  // how much sooner than his aim he swings (negative: later)
    double keenness_ = 0;      // 0 to 1: below the swing share of the pitch's place, he swings
    bool decided_ = false;
};

}  // namespace pennantry
