#include "league/economy/bytes.h"

#include <string>

#include "engine/core/log.h"
#include "league/core/pennantry.h"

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
    bytes += i;
    bytesEarned += i;
}

void Bytes::SpendBytes(int i)
{
    engine::Log("Bytes Spent: " + std::to_string(i));
    bytes -= i;
    bytesSpent += i;
}

void Bytes::BytesSpent(int i) { bytesSpent += i; }

float Bytes::GetByteMultiplier()
{
    if (pny != nullptr && pny->userTeam != nullptr) {
        byte_multiplier = pny->userTeam->morale.byteMult * pny->userTeam->fanbase.byteMult;
    }
    return byte_multiplier;
}

}  // namespace pennantry
