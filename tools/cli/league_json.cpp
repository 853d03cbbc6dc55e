/*
 * Builds the JSON records from the bottom up: ratings, coaches, picks and players are made by
 * small functions that the team record combines, and games are gathered into days for the
 * schedule. Teams inside picks and games appear only as their fixed code, which keeps a record
 * from nesting whole teams. PlayerLine stands apart and formats a player as padded text.
 */
#include "tools/cli/league_json.h"

#include <cstdio>

#include "league/core/division.h"
#include "league/core/league.h"
#include "league/team/team.h"

namespace pennantry::cli {

namespace {

const char* GenderName(Gender g) { return g == Gender::female ? "female" : "male"; }

// The enum's numeric value is the index, so the names must stay in the order of positionCategory
// and c must lie between 0 and 5. A new category needs its name added at the matching place.
const char* CategoryName(positionCategory c)
{
    constexpr const char* kNames[] = {"CIF", "MIF", "OF", "C", "SP", "RP"};
    return kNames[static_cast<int>(c)];
}

nlohmann::ordered_json Rating(int value, int potential) { return {{"value", value}, {"potential", potential}}; }

// A team's fixed key, as the save and the schedule name it (not the code the league shows).
std::string FixedCode(const Team* team) { return team != nullptr ? team->ogLocCode : std::string(); }

// The home code comes first whatever the values of home_index and away_index are, so the output
// does not depend on how a game is stored. A missing team gives an empty string and the pair still
// has two entries.
nlohmann::ordered_json GameJson(const Schedule::Game& game)
{
    return nlohmann::ordered_json::array({FixedCode(game[Schedule::home_index]), FixedCode(game[Schedule::away_index])});
}

// A day without games stays in the result as an empty array, so an entry's position is still its
// day's index in the schedule.
nlohmann::ordered_json DaysJson(const std::vector<Schedule::GameDay>& days)
{
    nlohmann::ordered_json out = nlohmann::ordered_json::array();
    for (const auto& day : days) {
        nlohmann::ordered_json games = nlohmann::ordered_json::array();
        for (const auto& game : day) {
            games.push_back(GameJson(game));
        }
        out.push_back(std::move(games));
    }
    return out;
}

}  // namespace

// Writes both the hitting and the pitching ratings for every player, whatever the position, so the
// keys are the same for all. A hit of 60 with a potential of 75 becomes {"value": 60, "potential":
// 75}.
nlohmann::ordered_json PlayerJson(const Player& p)
{
    return {
        {"fname", p.fname},
        {"lname", p.lname},
        {"gender", GenderName(p.gender)},
        {"country", p.country},
        {"age", p.age},
        {"years", p.years},
        {"handedness", p.handedness == Handedness::left ? "left" : "right"},
        {"position", p.position},
        {"posCat", CategoryName(p.posCat)},
        {"fv", p.fv},
        {"fv_potential", p.fv_potential},
        {"hitting",
         {{"hit", Rating(p.hit, p.hit_potential)},
          {"power", Rating(p.power, p.power_potential)},
          {"speed", Rating(p.speed, p.speed_potential)},
          {"defense", Rating(p.defense, p.defense_potential)}}},
        {"pitching",
         {{"velo", Rating(p.velo, p.velo_potential)},
          {"control", Rating(p.control, p.control_potential)},
          {"movement", Rating(p.movement, p.movement_potential)},
          {"stamina", Rating(p.stamina, p.stamina_potential)}}},
        {"contract", {{"years", p.contract_years}, {"salary", p.salary}}},
        {"portrait",
         {{"headNumber", p.headNumber},
          {"skinTone", p.skinTone},
          {"hairColor", p.hairColor},
          {"hairImgIndex", p.hairImgIndex},
          {"facialHairImgIndex", p.facialHairImgIndex},
          {"earingsImgIndex", p.earingsImgIndex},
          {"eyeblackImgIndex", p.eyeblackImgIndex},
          {"chainImgIndex", p.chainImgIndex}}},
    };
}

nlohmann::ordered_json CoachJson(const Coach& c)
{
    return {{"fname", c.fname}, {"lname", c.lname}, {"type", c.type}, {"country", c.country}, {"level", c.level}};
}

// The two owners differ once a pick has changed hands; a null owner is written as an empty string.
nlohmann::ordered_json PickJson(const DraftPick& pick)
{
    return {{"round", pick.Round},
            {"originalTeamOwner", FixedCode(pick.originalTeamOwner)},
            {"currentTeamOwner", FixedCode(pick.currentTeamOwner)}};
}

// The picks and players are dereferenced without a test, so both lists must hold no null entries.
// The league and division may be null and then give empty names.
nlohmann::ordered_json TeamRosterJson(const Team& team)
{
    nlohmann::ordered_json picks = nlohmann::ordered_json::array();
    for (const auto& pick : team.picks) {
        picks.push_back(PickJson(*pick));
    }
    nlohmann::ordered_json players = nlohmann::ordered_json::array();
    for (const auto& p : team.players) {
        players.push_back(PlayerJson(*p));
    }
    return {
        {"code", team.ogLocCode},
        {"name", team.location},
        {"league", team.league != nullptr ? team.league->league_name : ""},
        {"division", team.division != nullptr ? team.division->division_name : ""},
        {"user", team.is_user_controlled},
        {"payroll", team.payroll},
        {"hitting_coach", CoachJson(team.hitting_coach)},
        {"pitching_coach", CoachJson(team.pitching_coach)},
        {"picks", std::move(picks)},
        {"players", std::move(players)},
    };
}

// The output keys are EVR and WVR although the members read here are spelled EVQ and WVQ; anything
// reading the JSON depends on the keys.
nlohmann::ordered_json ScheduleJson(const Schedule& schedule)
{
    nlohmann::ordered_json user = nlohmann::ordered_json::array();
    for (const auto& game : schedule.User_Schedule) {
        user.push_back(GameJson(game));
    }
    return {{"EVR", DaysJson(schedule.EVQ_Schedule)},
            {"WVR", DaysJson(schedule.WVQ_Schedule)},
            {"user", std::move(user)}};
}

std::string PlayerLine(const Player& p)
{
    // Holds 255 characters and the terminator; snprintf cuts a longer line short instead of
    // writing past the end.
    char line[256];
    const bool pitcher = p.IsPitcher();
    // Four current ratings come first, then their potentials in brackets in the same order. The
    // letters name that order: velo, control, movement, stamina for a pitcher, and hit, power,
    // speed, defense for anyone else. A pitcher might show "VCMS 70 55 60 65 (75 60 65 70)".
    // Letters and values must change together. The joined name is a temporary that lives until the
    // call ends, so its c_str() stays valid.
    std::snprintf(line, sizeof line, "%-2s %2d/%2d  %-26s %c %-18s age %2d  %s %2d %2d %2d %2d (%2d %2d %2d %2d)  %dy $%dM",
                  p.position.c_str(), p.fv, p.fv_potential, (p.fname + " " + p.lname).c_str(),
                  p.gender == Gender::female ? 'F' : 'M', p.country.c_str(), p.age, pitcher ? "VCMS" : "HPSD",
                  pitcher ? p.velo : p.hit, pitcher ? p.control : p.power, pitcher ? p.movement : p.speed,
                  pitcher ? p.stamina : p.defense, pitcher ? p.velo_potential : p.hit_potential,
                  pitcher ? p.control_potential : p.power_potential,
                  pitcher ? p.movement_potential : p.speed_potential,
                  pitcher ? p.stamina_potential : p.defense_potential, p.contract_years, p.salary);
    return line;
}

}  // namespace pennantry::cli
