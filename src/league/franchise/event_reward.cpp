/*
 * Keeps one flag on the franchise record so that a right answer pays once per opening: answering
 * or leaving clears it.
 */
#include "league/franchise/event_reward.h"

#include "league/core/pennantry.h"
#include "league/save/save_service.h"

namespace pennantry {

bool EventRewardOpen(const Pennantry& pny) { return pny.franchiseManager.eventRewardOpen; }

void OpenEventReward(Pennantry& pny) { pny.franchiseManager.eventRewardOpen = true; }

int AnswerEventCard(Pennantry& pny, bool right)
{
    // Read before the flag is cleared below; in the other order no answer would ever pay.
    const bool pays = right && EventRewardOpen(pny);
    pny.franchiseManager.eventRewardOpen = false;
    if (!pays) {
        return 0;
    }
    pny.bytes.AddBytes(kEventRewardBytes);
    return kEventRewardBytes;
}

void LeaveEventCard(Pennantry& pny)
{
    pny.franchiseManager.eventRewardOpen = false;
    SaveService::Current().CreateBackupFile(pny);
}

}  // namespace pennantry
