#pragma once

#include <string>

namespace pennantry {

class Pennantry;

// The franchise's currency with its lifetime totals. One per league.
class Bytes {
public:
    // Its part of the text save (league/save).
    std::string GetSaveString() const;
    // The base Bytes reward of a game.
    static constexpr int base_byte_gain = 128;

    // Starting balance of a new franchise.
    void Init();
    // Game rewards and event-card answers: balance and `bytesEarned` grow.
    void AddBytes(int i);
    // Balance down, `bytesSpent` up. The balance is not tested: callers do.
    void SpendBytes(int i);
    // Counts `i` as spent without touching the balance.
    void BytesSpent(int i);
    // The user team's morale multiplier times its fan multiplier, also stored
    // in `byte_multiplier`; unchanged while no user team is chosen.
    float GetByteMultiplier();

    Pennantry* pny = nullptr;
    int bytes = 0;
    int bytesEarned = 0;
    int bytesSpent = 0;
    // Saved, but nothing raises it.
    int bytesPurchased = 0;
    float byte_multiplier = 1.0f;
};

}  // namespace pennantry
