#include "engine/core/random.h"

#include <stdexcept>

namespace engine {

Pcg32::Pcg32(uint64_t seed, uint64_t sequence) { Seed(seed, sequence); }

void Pcg32::Seed(uint64_t seed, uint64_t sequence)
{
    state_ = 0;
    increment_ = (sequence << 1u) | 1u;
    Next();
    state_ += seed;
    Next();
}

uint32_t Pcg32::Next()
{
    const uint64_t old = state_;
    state_ = old * 6364136223846793005ULL + increment_;
    const auto xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rot = static_cast<uint32_t>(old >> 59u);
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

Random::Random(uint64_t seed) { Seed(seed); }

void Random::Seed(uint64_t seed) { generator_.Seed(seed, 0xda3e39cb94b95bdbULL); }

uint32_t Random::Below(uint32_t bound)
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

bool Random::TakeForced(std::string_view draw, double& value)
{
    if (!draw.empty()) {
        auto it = forcedByName_.find(draw);
        if (it != forcedByName_.end() && !it->second.empty()) {
            value = it->second.front();
            it->second.pop_front();
            return true;
        }
    }
    if (!forcedNext_.empty()) {
        value = forcedNext_.front();
        forcedNext_.pop_front();
        return true;
    }
    return false;
}

int Random::Range(int a, int b, std::string_view draw)
{
    if (anyForced_) {
        double forced = 0;
        if (TakeForced(draw, forced)) {
            const int v = static_cast<int>(forced);
            if (b > a && (v < a || v >= b)) {
                throw std::logic_error("forced draw '" + std::string(draw) + "' = " + std::to_string(v) +
                                       " outside [" + std::to_string(a) + ", " + std::to_string(b) + ")");
            }
            return b > a ? v : a;
        }
    }
    if (b <= a) {
        return a;
    }
    const auto span = static_cast<uint32_t>(static_cast<int64_t>(b) - static_cast<int64_t>(a));
    return static_cast<int>(static_cast<int64_t>(a) + Below(span));
}

double Random::Real(double a, double b, std::string_view draw)
{
    if (anyForced_) {
        double forced = 0;
        if (TakeForced(draw, forced)) {
            return forced;
        }
    }
    const double unit = static_cast<double>(generator_.Next()) / 4294967295.0;
    return a + (b - a) * unit;
}

float Random::RealF(float a, float b, std::string_view draw)
{
    return static_cast<float>(Real(static_cast<double>(a), static_cast<double>(b), draw));
}

void Random::Force(std::string draw, std::vector<double> values)
{
    auto& queue = forcedByName_[std::move(draw)];
    queue.insert(queue.end(), values.begin(), values.end());
    anyForced_ = true;
}

void Random::ForceNext(std::vector<double> values)
{
    forcedNext_.insert(forcedNext_.end(), values.begin(), values.end());
    anyForced_ = true;
}

void Random::ClearForced()
{
    forcedNext_.clear();
    forcedByName_.clear();
    anyForced_ = false;
}

Random& RulesRandom()
{
    static Random rules(20480401);
    return rules;
}

Random& LooksRandom()
{
    static Random looks(20480402);
    return looks;
}

void SeedStreams(uint64_t seed)
{
    RulesRandom().Seed(seed);
    LooksRandom().Seed(seed ^ 0x9e3779b97f4a7c15ULL);
}

ScopedStreams::ScopedStreams(uint64_t seed) : savedRules_(RulesRandom()), savedLooks_(LooksRandom())
{
    SeedStreams(seed);
    RulesRandom().ClearForced();
    LooksRandom().ClearForced();
}

ScopedStreams::~ScopedStreams()
{
    RulesRandom() = savedRules_;
    LooksRandom() = savedLooks_;
}

}  // namespace engine
