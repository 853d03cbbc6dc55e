#pragma once

#include <cmath>
#include <cstdint>

namespace engine {

// The game clock counts integer ticks of 1/600 s, so that both the logical
// frame (10 ticks) and the fixed physics step (12 ticks) are whole numbers and
// timed waits such as 0.15 s (90 ticks) end exactly.
constexpr int64_t kTicksPerSecond = 600;
constexpr int64_t kFrameTicks = 10;
constexpr int64_t kStepTicks = 12;
constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr double kStepSeconds = 0.02;

// Seconds to the nearest whole tick (never negative).
inline int64_t SecondsToTicks(double seconds)
{
    if (!(seconds > 0)) {
        return 0;
    }
    return static_cast<int64_t>(std::llround(seconds * static_cast<double>(kTicksPerSecond)));
}

inline double TicksToSeconds(int64_t ticks) { return static_cast<double>(ticks) / static_cast<double>(kTicksPerSecond); }

// Owned by the app; advanced once per logical frame, never by real time.
class GameClock {
public:
    // Starts the next frame: the clock moves one frame ahead.
    void AdvanceFrame()
    {
        ticks_ += kFrameTicks;
        ++frame_;
    }
    // True while another fixed step is due by the current clock; the caller
    // runs it and calls StepDone.
    bool StepDue() const { return (stepsDone_ + 1) * kStepTicks <= ticks_; }
    void StepDone() { ++stepsDone_; }

    int64_t ticks() const { return ticks_; }
    // Frames started so far; the first frame is number 1.
    int64_t frame() const { return frame_; }
    int64_t steps() const { return stepsDone_; }
    double seconds() const { return TicksToSeconds(ticks_); }

private:
    int64_t ticks_ = 0;
    int64_t frame_ = 0;
    int64_t stepsDone_ = 0;
};

}  // namespace engine
