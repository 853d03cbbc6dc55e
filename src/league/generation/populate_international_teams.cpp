/*
 * Sorts the league's players into pools by country, picks the best of each pool for a 15-place
 * roster and has the generator supply whoever is lacking. LoadNationalTeams drives the whole run:
 * pools first, then per team the picks, the holes and the team's own lineup and rating steps.
 * Teams, pools and country names are tied together by array index alone.
 */
#include "league/generation/populate_international_teams.h"

#include <algorithm>

#include "engine/core/log.h"
#include "league/generation/create_team_players.h"
#include "league/core/pennantry.h"
#include "league/player/player_list.h"

namespace pennantry {

namespace {

bool IsOutfield(std::string_view pos) { return pos == "LF" || pos == "CF" || pos == "RF"; }

// The national place a league position fills.
std::string_view PlaceOf(std::string_view pos) { return IsOutfield(pos) ? std::string_view("OF") : pos; }

bool FillsPlace(const Player& p, std::string_view place) { return PlaceOf(p.position) == place; }

}  // namespace

PopulateInternationalTeams::PopulateInternationalTeams(Pennantry& league) : pny(&league)
{
    auto teams = Teams();
    for (size_t i = 0; i < teams.size(); ++i) {
        teams[i]->OgLocation = std::string(CountryOrder[i]);
        teams[i]->location = teams[i]->OgLocation;
    }
}

// The order here and in Pools() must match CountryOrder; a swapped entry would give a team another
// country's name or players.
std::array<Team*, 8> PopulateInternationalTeams::Teams()
{
    return {&USA, &Japan, &Mexico, &PuertoRico, &Venezuela, &Cuba, &SouthKorea, &DominicanRepublic};
}

std::array<std::vector<PlayerPtr>*, 8> PopulateInternationalTeams::Pools()
{
    return {&usa_players, &jap_players, &mex_players, &pr_players,
            &ven_players, &cuba_players, &sk_players, &dr_players};
}

void PopulateInternationalTeams::LoadNationalTeams()
{
    // Also empties the rosters, so a repeated run does not add the same players twice.
    buildNationalTeamPlayerPool();
    const auto teams = Teams();
    const auto pools = Pools();
    for (size_t i = 0; i < teams.size(); ++i) {
        Team& team = *teams[i];
        // Nine searches can fill all 15 places: three each for SP, RP and OF, one for each of the
        // other six.
        for (std::string_view pos : {"SP", "RP", "C", "1B", "2B", "3B", "SS", "OF", "DH"}) {
            FindBestPlayerPerPosition(team, *pools[i], pos);
        }
        // Comes before the hitter and pitcher searches so that they see the generated players too.
        FillRosterHoles(team);
        team.FindTeamHitters();
        team.FindTeamPitchers();
        team.GetTeamOverallStats();
    }
    DisplayTeams();
}

void PopulateInternationalTeams::buildNationalTeamPlayerPool()
{
    const auto teams = Teams();
    const auto pools = Pools();
    for (size_t i = 0; i < teams.size(); ++i) {
        pools[i]->clear();
        teams[i]->ResetNationalTeam();
    }
    for (const Team* team : pny->teams) {
        for (const PlayerPtr& p : team->players) {
            auto it = std::find(CountryOrder.begin(), CountryOrder.end(), p->country);
            if (it != CountryOrder.end()) {
                // Copies the shared pointer, not the player. A player whose country is not in
                // CountryOrder joins no pool.
                pools[static_cast<size_t>(it - CountryOrder.begin())]->push_back(p);
            }
        }
    }
}

void PopulateInternationalTeams::FindBestPlayerPerPosition(Team& team, const std::vector<PlayerPtr>& players,
                                                           std::string_view pos)
{
    std::vector<PlayerPtr> candidates;
    for (const PlayerPtr& p : players) {
        if (FillsPlace(*p, pos)) {
            candidates.push_back(p);
        }
    }
    SortByGrade(candidates);
    // A short pool is no error: with two starters for three places both are taken, and the third
    // place is left for FillRosterHoles.
    const size_t wanted = pos == "OF" || pos == "SP" || pos == "RP" ? 3 : 1;
    for (size_t i = 0; i < candidates.size() && i < wanted; ++i) {
        team.players.push_back(candidates[i]);
    }
}

std::vector<std::string> PopulateInternationalTeams::FindRosterHoles(const Team& t) const
{
    std::vector<std::string> open(NationalPlaces.begin(), NationalPlaces.end());
    for (const PlayerPtr& p : t.players) {
        auto it = std::find(open.begin(), open.end(), PlaceOf(p->position));
        if (it != open.end()) {
            // Erases one matching entry per player, so an LF and a CF close two of the three "OF"
            // places and leave one open.
            open.erase(it);
        }
    }
    return open;
}

void PopulateInternationalTeams::FillRosterHoles(Team& t)
{
    auto& generator = pny->Generator();
    // The list of holes is fixed before the loop, but the outfield check below rereads the growing
    // roster. A team holding only a CF therefore gets an LF for its first open place and an RF for
    // its second.
    for (const std::string& place : FindRosterHoles(t)) {
        std::string position = place;
        if (place == "OF") {
            // The first outfield position the team does not hold yet.
            position = "LF";
            for (std::string_view of : {"LF", "CF", "RF"}) {
                const bool held = std::any_of(t.players.begin(), t.players.end(),
                                              [&](const PlayerPtr& p) { return p->position == of; });
                if (!held) {
                    position = std::string(of);
                    break;
                }
            }
        }
        t.players.push_back(generator.CreateNationalTeamPlayer(t.location, position));
    }
}

std::vector<std::string> PopulateInternationalTeams::DisplayLines() const
{
    std::vector<std::string> lines;
    for (const Team* team :
         {&USA, &Japan, &Mexico, &PuertoRico, &Venezuela, &Cuba, &SouthKorea, &DominicanRepublic}) {
        lines.push_back(team->location);
        lines.emplace_back(59, '+');
        for (const PlayerPtr& p : team->players) {
            lines.push_back(std::to_string(p->fv) + ": " + p->position + " - " + p->fname + " " + p->lname);
        }
    }
    return lines;
}

void PopulateInternationalTeams::DisplayTeams() const
{
    for (const std::string& line : DisplayLines()) {
        engine::Log(line);
    }
}

}  // namespace pennantry
