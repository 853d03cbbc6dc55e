#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "league/season/achievements.h"
#include "league/economy/bytes.h"
#include "league/economy/fanbase.h"
#include "league/season/general_manager.h"
#include "league/core/pennantry_settings.h"
#include "league/player/player.h"
#include "league/save/bracket_section.h"
#include "league/save/picks_section.h"
#include "league/save/schedule_section.h"
#include "league/save/state_sections.h"
#include "league/save/team_section.h"
#include "league/economy/team_morale.h"
#include "league/economy/team_owner_support.h"

namespace pennantry {
class Pennantry;
}

// The whole league as one text: thirteen sections joined by "|SAVE_SEPERATOR|".
//
// Reading is two steps. ParseLeague reads the whole text into a LeagueImage,
// looking at the live league only for its teams and its current values, and
// throws SaveFormatError at the first fault; ApplyLeague then puts a clean
// image into the league and cannot fail. So a damaged file never changes the
// league in memory.
namespace pennantry::save {

// Every section, already read. Each part keeps the text it was read from, so
// that a reload can leave alone what has not changed.
struct LeagueImage {
    std::vector<std::string> sectionTexts;  // the thirteen sections
    // The user team and the franchise state as they will be after the load:
    // the meters belong to that team, the teams' reader depends on the state.
    Team* userTeam = nullptr;
    PennantrySettings settings;
    GeneralManager GM;
    Bytes bytes;
    FranchiseImage franchise;
    FranchiseManager::FranchiseState stateAfterLoad = FranchiseManager::FranchiseState::New;
    std::vector<TeamImage> teams;
    std::vector<std::string> teamTexts;  // each team's record, in `teams` order
    std::vector<PickImage> picks;
    ScheduleImage schedule;
    TeamMorale morale;
    Fanbase fanbase;
    TeamOwnerSupport owner;
    Achievements achievements;
    std::vector<PlayerPtr> freeAgents;
    BracketImage bracket;
};

// How ApplyLeague treats what already matches the live league.
enum class ApplyMode {
    // A load: every object is rebuilt from the image.
    kReplaceAll,
    // A reload in place: a team, pool, schedule or bracket whose text equals
    // what the live league would write keeps its objects, so the players and
    // bracket entries the screens hold stay the league's own.
    kChangedOnly,
};

// The league's text, as a save file holds it.
std::string WriteLeague(const Pennantry& pny);
// One section as the league would write it now (for comparing with a file).
std::string WriteSection(const Pennantry& pny, int section);

LeagueImage ParseLeague(std::string_view text, const Pennantry& live);
void ApplyLeague(LeagueImage& image, Pennantry& pny, ApplyMode mode = ApplyMode::kReplaceAll);

// The steps of a load, one section at a time, for the league root's section
// readers. StartImage takes the live league's values; sections read out of
// order depend on what the image holds so far (the meters on its user team,
// the teams on its state).
LeagueImage StartImage(const Pennantry& live);
// Puts one team record into its team: the fields, a new roster of the
// record's players, the derived lists and colours; in the offseason also the
// retiring and pending free-agent lists, which no save holds.
void ApplyTeamRecord(const TeamImage& record, Team& team, bool offSeason);
void ParseSection(int section, std::string_view text, const Pennantry& live, LeagueImage& image);
void ApplySection(int section, LeagueImage& image, Pennantry& pny, ApplyMode mode);

}  // namespace pennantry::save
