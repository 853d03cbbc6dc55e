#pragma once

#include <nlohmann/json.hpp>

#include <string>

#include "league/team/coach.h"
#include "league/franchise/draft_pick.h"
#include "league/player/player.h"
#include "league/season/schedule.h"

namespace pennantry {
class Pennantry;
class Team;
}  // namespace pennantry

// Machine-readable forms of the league's records for the tools' --json output.
// Objects keep their key order, so the same league always prints the same text.
namespace pennantry::cli {

nlohmann::ordered_json PlayerJson(const Player& p);
nlohmann::ordered_json CoachJson(const Coach& c);
nlohmann::ordered_json PickJson(const DraftPick& pick);
// A team with its identity, coaches, picks and roster (in roster order).
nlohmann::ordered_json TeamRosterJson(const Team& team);
// Both leagues day by day and the user's games, each game [home code, away code].
nlohmann::ordered_json ScheduleJson(const Schedule& schedule);

// The one-line text form of a player the text outputs share.
std::string PlayerLine(const Player& p);

}  // namespace pennantry::cli
