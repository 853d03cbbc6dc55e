/*
 * Predicts a pitch's arrival from its last three sightings. See keeps them newest first, Judged
 * turns their differences into a present speed and acceleration, and SecondsUntil solves that
 * motion for a height, which PlaceAt uses to carry the ball along. Ticks must rise from one
 * sighting to the next, since their differences are divisors.
 */
#include "field/harness/pitch_reading.h"

#include <cmath>

#include "engine/scene/clock.h"

namespace pennantry {

void PitchReading::See(int64_t tick, engine::Vec2 ball)
{
    if (seen_ > 0 && sightings_[0].tick == tick) {
        sightings_[0].at = ball;
        return;
    }
    sightings_[2] = sightings_[1];
    sightings_[1] = sightings_[0];
    sightings_[0] = {tick, ball};
    seen_ = seen_ < 3 ? seen_ + 1 : 3;
}

std::optional<PitchReading::Motion> PitchReading::Judged() const
{
    if (seen_ < 2) {
        return std::nullopt;
    }
    const Sighting& now = sightings_[0];
    const Sighting& before = sightings_[1];
    const double dt = engine::TicksToSeconds(now.tick - before.tick);
    const engine::Vec2 speed = (now.at - before.at) * static_cast<float>(1 / dt);
    Motion m{now.at, speed, {}};
    if (seen_ == 3) {
        const Sighting& first = sightings_[2];
        const double earlier = engine::TicksToSeconds(before.tick - first.tick);
        const engine::Vec2 speedBefore = (before.at - first.at) * static_cast<float>(1 / earlier);
        // The two speeds belong to the middles of their intervals, which lie half the summed time
        // apart. Heights 10, 8 and 5 one second apart give speeds -2 and -3, acceleration -1 and a
        // present speed of -3.5.
        m.acceleration = (speed - speedBefore) * static_cast<float>(2 / (dt + earlier));
        // The speed between two sightings is the speed halfway between them.
        m.speed = speed + m.acceleration * static_cast<float>(dt / 2);
    }
    return m;
}

std::optional<double> PitchReading::SecondsUntil(float y) const
{
    const std::optional<Motion> m = Judged();
    if (!m || m->speed.y >= 0) {
        return std::nullopt;
    }
    const double gap = static_cast<double>(y) - m->at.y;  // negative: the ball comes down
    if (gap >= 0) {
        return gap / m->speed.y;  // already past: how long ago
    }
    const double v = m->speed.y;
    const double a = m->acceleration.y;
    if (std::abs(a) < 1e-6) {
        return gap / v;
    }
    // y(t) = at.y + v t + a t^2 / 2: the first time it reaches `y`.
    const double disc = v * v + 2 * a * gap;
    // The ball slows enough to turn back before it reaches `y`.
    if (disc < 0) {
        return std::nullopt;
    }
    // With a positive this is the earlier of two crossings: v -3, a 2 and gap -2 give 1, not 2.
    // With a negative it is the only one ahead.
    const double t = (-v - std::sqrt(disc)) / a;
    return t >= 0 ? std::optional<double>(t) : std::nullopt;
}

engine::Vec2 PitchReading::PlaceAt(float y) const
{
    const std::optional<double> t = SecondsUntil(y);
    const std::optional<Motion> m = Judged();
    if (!t || !m) {
        return seen_ > 0 ? sightings_[0].at : engine::Vec2{};
    }
    const auto s = static_cast<float>(*t);
    return m->at + m->speed * s + m->acceleration * (s * s / 2);
}

}  // namespace pennantry
