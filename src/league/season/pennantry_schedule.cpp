/*
 * Builds the schedule first, then passes the league on for its "schedule" snapshot.
 */
#include "league/core/pennantry.h"
#include "league/save/save_service.h"

namespace pennantry {

void Pennantry::CreatePennantrySchedule()
{
    schedule.BuildSchedule(EVR, WVR);
    SaveService::Current().SaveSnapshotKey(*this, "schedule");
}

}  // namespace pennantry
