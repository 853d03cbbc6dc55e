#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "league/player/player.h"
#include "league/team/team.h"

namespace pennantry {

class Pennantry;

// Forms the eight national teams, one per country of the generator, from the
// league's own players of that country (the best at each position) and fills
// the places still open with generated national players.
//
// National rosters refer to the league's players: a player picked for his
// country stays on his league team. The builder owns its eight team records;
// nothing in the franchise cycle runs it yet.
//
// Outfield: the national roster has three "OF" places. League players carry
// "LF", "CF" or "RF", so the outfield search takes the best three of those,
// and a generated outfielder gets the first of "LF", "CF", "RF" the national
// team does not hold yet, never the non-position "OF".
class PopulateInternationalTeams {
public:
    // The national roster's 15 places.
    static constexpr std::array<std::string_view, 15> NationalPlaces = {
        "C", "1B", "2B", "3B", "SS", "OF", "OF", "OF", "DH", "SP", "SP", "SP", "RP", "RP", "RP"};
    // The order the teams are built and listed in.
    static constexpr std::array<std::string_view, 8> CountryOrder = {
        "USA", "Japan", "Mexico", "Puerto Rico", "Venezuela", "Cuba", "South Korea", "Dominican Republic"};

    explicit PopulateInternationalTeams(Pennantry& league);
    PopulateInternationalTeams(const PopulateInternationalTeams&) = delete;
    PopulateInternationalTeams& operator=(const PopulateInternationalTeams&) = delete;

    // All eight teams, then the debug listing.
    void LoadNationalTeams();
    // Empties the national teams and fills the eight country pools from the
    // league's rosters, in league and roster order.
    void buildNationalTeamPlayerPool();
    // Adds the best pool players of one position (three for "OF", "SP" and
    // "RP", else one) to `team`.
    void FindBestPlayerPerPosition(Team& team, const std::vector<PlayerPtr>& players, std::string_view pos);
    // A generated national player for every open place.
    void FillRosterHoles(Team& t);
    // The open places of a national roster, in place order.
    std::vector<std::string> FindRosterHoles(const Team& t) const;
    // The listing written to the debug log: per team its name, a rule of "+",
    // then "fv: position - first last" per player.
    std::vector<std::string> DisplayLines() const;
    void DisplayTeams() const;

    // The teams in CountryOrder, with the pool of each.
    std::array<Team*, 8> Teams();
    std::array<std::vector<PlayerPtr>*, 8> Pools();

    Team USA;
    Team Japan;
    Team Mexico;
    Team PuertoRico;
    Team Venezuela;
    Team Cuba;
    Team SouthKorea;
    Team DominicanRepublic;
    std::vector<PlayerPtr> usa_players;
    std::vector<PlayerPtr> jap_players;
    std::vector<PlayerPtr> mex_players;
    std::vector<PlayerPtr> pr_players;
    std::vector<PlayerPtr> ven_players;
    std::vector<PlayerPtr> cuba_players;
    std::vector<PlayerPtr> sk_players;
    std::vector<PlayerPtr> dr_players;
    Pennantry* pny = nullptr;
};

}  // namespace pennantry
