#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "league/save/team_index.h"
#include "league/season/schedule.h"

// Section 6: the first league's schedule, "|!|", the second's. A schedule is
// its days joined by "|", a day its games joined by ",", a game the home and
// away teams' fixed codes joined by "_".
namespace pennantry::save {

struct ScheduleImage {
    std::vector<Schedule::GameDay> EVQ_Schedule;
    std::vector<Schedule::GameDay> WVQ_Schedule;
};

// One league's days.
void WriteLeagueSchedule(std::string& out, const std::vector<Schedule::GameDay>& days);
void WriteSchedule(std::string& out, const Schedule& schedule);
ScheduleImage ReadSchedule(std::string_view section, const TeamIndex& index);

}  // namespace pennantry::save
