#include "field/harness/auto_batter.h"

namespace pennantry {

namespace {

// He aims to meet the ball this long after pressing: just before the swing
// opens its hitbox, so that a contact counts as perfect.
constexpr double kAimAfterPressSeconds = 0.03;
// The spread of his timing (one standard deviation), a human reaction's.
constexpr double kTimingSpreadSeconds = 0.03;
// The share of pitches he swings at, by where he sees them cross.
constexpr double kSwingInZone = 0.9;
constexpr double kChaseOutOfZone = 0.2;

}  // namespace

AutoBatter::AutoBatter(uint64_t seed) : hands_(seed) {}

void AutoBatter::NewPitch()
{
    reading_.Forget();
    decided_ = false;
    // Three uniform draws add up to a bell of standard deviation one.
    double bell = 0;
    for (int i = 0; i < 3; ++i) {
        bell += hands_.Real(-1, 1);
    }
    earlySeconds_ = bell * kTimingSpreadSeconds;
    keenness_ = hands_.Real(0, 1);
}

bool AutoBatter::SwingNow(int64_t tick, const PlateView& view, bool always)
{
    if (decided_) {
        return false;
    }
    reading_.See(tick, view.ball);
    // The ball's lower edge meets the top of the bat's area.
    const float meet = view.bat.max.y + view.ballRadius;
    const std::optional<double> untilMeet = reading_.SecondsUntil(meet);
    if (!untilMeet || *untilMeet > kAimAfterPressSeconds + earlySeconds_) {
        return false;
    }
    decided_ = true;
    const engine::Vec2 crossing = reading_.PlaceAt(view.zone.Center().y);
    const bool inZone = crossing.x >= view.zone.min.x && crossing.x <= view.zone.max.x;
    return always || keenness_ < (inZone ? kSwingInZone : kChaseOutOfZone);
}

}  // namespace pennantry
