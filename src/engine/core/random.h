#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// PCG32 (XSH RR): small, fast and the same sequence on every platform.
class Pcg32 {
public:
    explicit Pcg32(uint64_t seed = 0x853c49e6748fea9bULL, uint64_t sequence = 0xda3e39cb94b95bdbULL);
    void Seed(uint64_t seed, uint64_t sequence);
    uint32_t Next()
    {
        const uint64_t old = state_;
        state_ = old * 6364136223846793005ULL + increment_;
        const auto xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
        const auto rot = static_cast<uint32_t>(old >> 59u);
        return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
    }

private:
    uint64_t state_ = 0;
    uint64_t increment_ = 0;
};

// A stream of draws with our own mappings (never the standard library's
// distributions, whose results differ between library versions).
//
// Every draw may carry a name. Tests force the next results of a named draw
// (or of whatever draw comes next) to script a scenario without searching for
// a seed. Forcing is checked only when something is forced, so the hot path
// pays one branch. The draws are inline so that a constant bound (most of the
// rules' draws) turns the remainder into a multiplication; the forced path,
// with its queues and error text, stays out of line.
class Random {
public:
    explicit Random(uint64_t seed = 1);

    void Seed(uint64_t seed);

    // Uniform integer on [a, b); returns a when b <= a.
    int Range(int a, int b, std::string_view draw = {})
    {
        if (anyForced_) [[unlikely]] {
            if (const std::optional<int> forced = TakeForcedRange(a, b, draw)) {
                return *forced;
            }
        }
        if (b <= a) {
            return a;
        }
        const auto span = static_cast<uint32_t>(static_cast<int64_t>(b) - static_cast<int64_t>(a));
        return static_cast<int>(static_cast<int64_t>(a) + Below(span));
    }
    // Uniform integer on [a, b], both ends included: the "a to b" of the rules.
    int RangeInclusive(int a, int b, std::string_view draw = {}) { return Range(a, b + 1, draw); }
    // Uniform real on [a, b], both ends included.
    double Real(double a, double b, std::string_view draw = {})
    {
        if (anyForced_) [[unlikely]] {
            if (const std::optional<double> forced = TakeForced(draw)) {
                return *forced;
            }
        }
        const double unit = static_cast<double>(generator_.Next()) / 4294967295.0;
        return a + (b - a) * unit;
    }
    float RealF(float a, float b, std::string_view draw = {})
    {
        return static_cast<float>(Real(static_cast<double>(a), static_cast<double>(b), draw));
    }
    // True with probability 1/2.
    bool Coin(std::string_view draw = {}) { return Range(0, 2, draw) == 1; }

    // The next draws named `draw` return `values` in order (for Range the value
    // is the integer itself and must lie in the range, else std::logic_error).
    void Force(std::string draw, std::vector<double> values);
    // The next draws, whatever their name, return `values` in order.
    void ForceNext(std::vector<double> values);
    void ClearForced();
    bool HasForced() const { return anyForced_; }

    uint32_t NextU32() { return generator_.Next(); }

private:
    // The next forced value for `draw`, if any.
    std::optional<double> TakeForced(std::string_view draw);
    // The same for an integer draw on [a, b), checked against the range.
    std::optional<int> TakeForcedRange(int a, int b, std::string_view draw);

    uint32_t Below(uint32_t bound)
    {
        // Rejection of the short top slice keeps every value equally likely. The
        // slice is smaller than `bound`, so its size (a division) is needed only
        // for the rare draws below `bound`.
        for (;;) {
            const uint32_t r = generator_.Next();
            if (r >= bound || r >= (0u - bound) % bound) {
                return r % bound;
            }
        }
    }

    Pcg32 generator_;
    bool anyForced_ = false;
    std::deque<double> forcedNext_;
    std::map<std::string, std::deque<double>, std::less<>> forcedByName_;
};

// The two streams of the game: rules decide results (simulation, pitches,
// contact, generation); looks only change what is drawn (shake, cosmetics), so
// rendering can never change a result.
Random& RulesRandom();
Random& LooksRandom();

// Seeds both streams from one number (the looks stream from a derived seed).
void SeedStreams(uint64_t seed);

// Restores the previous seed state of both streams when it goes out of scope;
// tests use it so that one test's draws never leak into another's.
class ScopedStreams {
public:
    explicit ScopedStreams(uint64_t seed);
    ~ScopedStreams();
    ScopedStreams(const ScopedStreams&) = delete;
    ScopedStreams& operator=(const ScopedStreams&) = delete;

private:
    Random savedRules_;
    Random savedLooks_;
};

}  // namespace engine
