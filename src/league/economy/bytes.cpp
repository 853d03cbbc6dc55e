/*
 * Keeps the balance and its lifetime totals, each capped on its own, and derives the reward
 * multiplier from the user team's two meters.
 */
#include "league/economy/bytes.h"

#include <string>

#include "engine/core/log.h"
#include "league/core/pennantry.h"
#include "league/core/league_limits.h"

namespace pennantry {

void Bytes::Init()
{
    bytes = 100000;
    bytesEarned = 100000;
    bytesSpent = 0;
    bytesPurchased = 0;
}

void Bytes::AddBytes(int i)
{
    AddCapped(bytes, i, limits::kMaxBytes);
    AddCapped(bytesEarned, i, limits::kMaxBytes);
}

void Bytes::SpendBytes(int i)
{
    engine::Log("Bytes Spent: " + std::to_string(i));
    // Widened before the minus, because the lowest int has no positive counterpart in an int.
    AddCapped(bytes, -static_cast<long long>(i), limits::kMaxBytes);
    AddCapped(bytesSpent, i, limits::kMaxBytes);
}

void Bytes::BytesSpent(int i) { AddCapped(bytesSpent, i, limits::kMaxBytes); }

float Bytes::GetByteMultiplier()
{
    if (pny != nullptr && pny->userTeam != nullptr) {
        byte_multiplier = pny->userTeam->morale.byteMult * pny->userTeam->fanbase.byteMult;
    }
    return byte_multiplier;
}

}  // namespace pennantry
