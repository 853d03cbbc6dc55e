/*
 * Seeds the generators, serves forced draws and owns the two process-wide streams. A forced value
 * is taken from the queue of the draw's name first, then from the queue for whatever comes next;
 * when both are empty the caller falls back to the generator. Forced values do not advance the
 * generator.
 */
#include "engine/core/random.h"

#include <stdexcept>

namespace engine {

Pcg32::Pcg32(uint64_t seed, uint64_t sequence) { Seed(seed, sequence); }

void Pcg32::Seed(uint64_t seed, uint64_t sequence)
{
    state_ = 0;
    // The low bit is set because an odd increment gives the generator its full period; the shift
    // drops the top bit of `sequence`.
    increment_ = (sequence << 1u) | 1u;
    Next();
    state_ += seed;
    Next();
}

Random::Random(uint64_t seed) { Seed(seed); }

// Reseeding leaves forced values queued; ClearForced removes them.
void Random::Seed(uint64_t seed) { generator_.Seed(seed, 0xda3e39cb94b95bdbULL); }

std::optional<double> Random::TakeForced(std::string_view draw)
{
    if (!draw.empty()) {
        auto it = forcedByName_.find(draw);
        if (it != forcedByName_.end() && !it->second.empty()) {
            const double value = it->second.front();
            it->second.pop_front();
            return value;
        }
    }
    if (!forcedNext_.empty()) {
        const double value = forcedNext_.front();
        forcedNext_.pop_front();
        return value;
    }
    return std::nullopt;
}

std::optional<int> Random::TakeForcedRange(int a, int b, std::string_view draw)
{
    const std::optional<double> forced = TakeForced(draw);
    if (!forced) {
        return std::nullopt;
    }
    // Fractions are cut off, so a forced 2.9 counts as 2. On an empty range the forced value is
    // used up but `a` is returned: 9 forced on [5, 5) gives 5.
    const int v = static_cast<int>(*forced);
    if (b > a && (v < a || v >= b)) {
        throw std::logic_error("forced draw '" + std::string(draw) + "' = " + std::to_string(v) + " outside [" +
                               std::to_string(a) + ", " + std::to_string(b) + ")");
    }
    return b > a ? v : a;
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

// The copies are taken before the body reseeds, and they hold the forced queues as well as the
// generator state, so the destructor brings back both.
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
