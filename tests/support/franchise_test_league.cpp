/*
 * Checks a league at the start of a season and gathers the faults as text instead of stopping at
 * the first, so an empty list means that every check passed. It goes through the teams, then the
 * free agents, then the draft class, with one set of seen players shared by all three.
 */
#include "support/franchise_test_league.h"

#include <set>

namespace pennantry::franchise_test {

std::vector<std::string> SeasonStartProblems(Pennantry& pny)
{
    std::vector<std::string> problems;
    const int year = pny.franchiseManager.year;
    std::set<const Player*> seen;
    // Players are told apart by address, so two with the same name are no fault. The message names
    // the place where the second listing was found.
    auto once = [&](const Player* p, const std::string& where) {
        if (!seen.insert(p).second) {
            problems.push_back(p->fname + " " + p->lname + " is listed twice (again in " + where + ")");
        }
    };
    for (Team* team : pny.teams) {
        const std::string code = team->location_code;
        if (team->players.size() != 15) {
            problems.push_back(code + " has " + std::to_string(team->players.size()) + " players");
        }
        if (!team->VerifyRosterIntegrity()) {
            problems.push_back(code + " fails the roster check");
        }
        for (const PlayerPtr& p : team->players) {
            const std::string who = code + " " + p->position + " " + p->fname + " " + p->lname;
            once(p.get(), code);
            // The empty check must come first, since back() on an empty vector is undefined.
            if (p->myStats.empty() || p->myStats.back().Year != year || p->myStats.back().Games != 0) {
                problems.push_back(who + " has no fresh line for " + std::to_string(year));
            }
            // Both bounds are allowed: 21 and 35 pass, 20 and 36 are reported.
            if (p->age < 21 || p->age > 35) {
                problems.push_back(who + " is " + std::to_string(p->age));
            }
            // A contract of 0 years is a fault on the user's team but passes on the others.
            const int lowestContract = team == pny.userTeam ? 1 : -40;
            if (p->contract_years < lowestContract || p->contract_years > 3) {
                problems.push_back(who + " has " + std::to_string(p->contract_years) + " contract years");
            }
        }
    }
    const auto& pool = pny.freeAgents.players;
    if (pool.size() != 45) {
        problems.push_back("the free-agent pool holds " + std::to_string(pool.size()));
    }
    for (size_t i = 0; i < pool.size(); ++i) {
        once(pool[i].get(), "the free-agent pool");
        // Grades may be equal but not rise: 50, 50, 45 passes, while 45, 50 is reported at the
        // index of the 50. The first player has none before him to compare with.
        if (i > 0 && pool[i - 1]->fv < pool[i]->fv) {
            problems.push_back("the free-agent pool is out of grade order at " + std::to_string(i));
        }
    }
    // The draft class is checked for repeated players only, not for its size or order.
    for (const PlayerPtr& p : pny.draftFreeAgents.players) {
        once(p.get(), "the draft class");
    }
    return problems;
}

}  // namespace pennantry::franchise_test
