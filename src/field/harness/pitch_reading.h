#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "engine/core/vec2.h"

namespace pennantry {

// What a batter watching the screen makes of a pitch in flight: from the
// ball's last three places he judges how fast it comes and whether it is
// slowing or breaking, so when it will reach the bat and where it will cross
// the plate. He reads nothing a person at the screen could not see.
class PitchReading {
public:
    // A new pitch: what was seen of the last one is forgotten.
    void Forget() { seen_ = 0; }
    // The ball at `tick` of the game clock (a sighting at the same tick as
    // the last replaces it).
    void See(int64_t tick, engine::Vec2 ball);
    // Seconds until the ball comes down to height `y` (negative once it is
    // past); empty until it has been seen moving down, or when it will not
    // come that low.
    std::optional<double> SecondsUntil(float y) const;
    // Where the ball will be when it comes down to height `y` (where it is
    // now while that cannot be judged).
    engine::Vec2 PlaceAt(float y) const;

private:
    struct Sighting {
        int64_t tick = 0;
        engine::Vec2 at;
    };
    // The motion the sightings show: place, speed and change of speed now.
    struct Motion {
        engine::Vec2 at, speed, acceleration;
    };
    std::optional<Motion> Judged() const;

    std::array<Sighting, 3> sightings_{};  // the newest first
    int seen_ = 0;
};

}  // namespace pennantry
