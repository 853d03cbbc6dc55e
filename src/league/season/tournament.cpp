/*
 * Seeds the division winners of two leagues and plays them down to one champion. CreateTournament
 * fills the quarter-final lists; each simulated game then passes through the shared matchup, from
 * which PostSimUpdateTournament reads the score and sets the entries' alive flags.
 * ProgressTournament carries the entries still alive into the next lists and advances the round.
 * The round decides which lists are marked and moved, so each round's games must be marked before
 * the bracket progresses.
 */
#include "league/season/tournament.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/random.h"
#include "league/core/division.h"
#include "league/core/league.h"
#include "league/core/pennantry.h"
#include "league/franchise/franchise_manager.h"
#include "league/game/matchup.h"
#include "league/game/simulate_game.h"
#include "league/team/team.h"

namespace pennantry {

namespace {

// The division winners of a league, in the order of its divisions.
std::vector<Team*> DivisionWinners(const League& league)
{
    std::vector<Team*> winners;
    // A null division or one without teams adds no winner, so the result can be shorter than four.
    for (const Division* d : league.divisions) {
        if (d != nullptr) {
            if (Team* w = Tournament::DivisionWinner(d->teams)) {
                winners.push_back(w);
            }
        }
    }
    return winners;
}

std::vector<TournamentEntryPtr> Seeded(const std::vector<Team*>& teams)
{
    std::vector<TournamentEntryPtr> entries;
    int seed = 1;
    for (Team* t : teams) {
        // The seed is the list position plus one, which GetCurrentGameOpponent relies on to find
        // the opposite entry.
        entries.push_back(std::make_shared<TournamentEntry>(t, seed++));
    }
    return entries;
}

bool Holds(const std::vector<TournamentEntryPtr>& entries, const Team* team)
{
    return std::any_of(entries.begin(), entries.end(),
                       [team](const TournamentEntryPtr& e) { return e != nullptr && e->team == team; });
}

bool BothAlive(const std::vector<TournamentEntryPtr>& entries, size_t a, size_t b)
{
    // The size tests come first so that a short list is never read past its end. With three
    // entries there is no index 3, so seed 1 plays no quarter-final, stays alive and moves on.
    return a < entries.size() && b < entries.size() && entries[a] != nullptr && entries[b] != nullptr &&
           entries[a]->alive && entries[b]->alive;
}

}  // namespace

/* building */

Team* Tournament::DivisionWinner(const std::vector<Team*>& teams)
{
    Team* leader = nullptr;
    for (Team* t : teams) {
        if (t == nullptr) {
            continue;
        }
        if (leader == nullptr) {
            leader = t;
            continue;
        }
        bool replaces = false;
        if (t->wins != leader->wins) {
            replaces = t->wins > leader->wins;
        } else if (t->runs_scored != leader->runs_scored) {
            replaces = t->runs_scored > leader->runs_scored;
        } else if (t->run_differential != leader->run_differential) {
            replaces = t->run_differential > leader->run_differential;
        } else {
            // The coin is drawn only when wins, runs scored and run differential are all equal,
            // and again for each further team level with the leader. The first of three level
            // teams must therefore survive two flips, the last only one.
            replaces = engine::RulesRandom().RangeInclusive(0, 1, "bracket.coin") == 1;
        }
        if (replaces) {
            leader = t;
        }
    }
    return leader;
}

void Tournament::CreateTournament(League* l1, League* l2, int /*intl*/)
{
    round = Round::quarter_final;
    EVRQuarterFinals.clear();
    WVRQuarterFinals.clear();

    // The first league seeds its fewest wins first, the second its most wins.
    std::vector<Team*> first = l1 != nullptr ? DivisionWinners(*l1) : std::vector<Team*>{};
    std::stable_sort(first.begin(), first.end(), [](const Team* a, const Team* b) { return a->wins < b->wins; });
    EVRQuarterFinals = Seeded(first);

    std::vector<Team*> second = l2 != nullptr ? DivisionWinners(*l2) : std::vector<Team*>{};
    // A stable sort keeps teams with equal wins in division order: wins of 11, 14, 11 and 8 give
    // seeds 2, 1, 3 and 4.
    std::stable_sort(second.begin(), second.end(), [](const Team* a, const Team* b) { return a->wins > b->wins; });
    WVRQuarterFinals = Seeded(second);

    // ProgressTournament appends to these lists, so entries left from an earlier bracket would mix
    // with the new ones.
    EVRSemiFinals.clear();
    WVRSemiFinals.clear();
    finals.clear();
}

void Tournament::ClearBracket()
{
    EVRQuarterFinals = {};
    EVRSemiFinals = {};
    WVRQuarterFinals = {};
    WVRSemiFinals = {};
    finals = {};
}

/* the user's pairing */

std::vector<TournamentEntryPtr> Tournament::GetCurrentGameOpponent(const Team* team) const
{
    switch (round) {
    case Round::quarter_final: {
        for (const auto* list : {&EVRQuarterFinals, &WVRQuarterFinals}) {
            for (const TournamentEntryPtr& entry : *list) {
                if (entry == nullptr || entry->team != team) {
                    continue;
                }
                // Seed 1 meets the entry at index 3, seed 2 index 2, and so on.
                const int opponent = 4 - entry->seed;
                // Rejects a list that is not a full four and a seed outside 1 to 4: seed 5 would
                // give index -1, seed 0 index 4.
                if (list->size() != 4 || opponent < 0 || opponent > 3) {
                    return {};
                }
                return {entry, (*list)[static_cast<size_t>(opponent)]};
            }
        }
        return {};
    }
    case Round::semi_final:
        if (Holds(EVRSemiFinals, team)) {
            return EVRSemiFinals;
        }
        if (Holds(WVRSemiFinals, team)) {
            return WVRSemiFinals;
        }
        return {};
    case Round::finals:
        return finals;
    }
    return {};
}

/* playing the rounds */

void Tournament::SimGame(const TournamentEntryPtr& home, const TournamentEntryPtr& away)
{
    // The teams go into the matchup before the game because PostSimUpdateTournament finds the
    // entries to mark through it.
    if (matchup != nullptr) {
        matchup->homeTeam = home->team;
        matchup->awayTeam = away->team;
    }
    if (fmanager == nullptr || fmanager->pny == nullptr) {
        throw std::logic_error("a bracket outside a league cannot play its games");
    }
    fmanager->pny->Simulator().SimulateCPUGame(home->team, away->team);
    PostSimUpdateTournament();
}

void Tournament::SimQuarterFinalsOf(const std::vector<TournamentEntryPtr>& entries)
{
    // A pairing already decided (the user's played game) is skipped.
    if (BothAlive(entries, 0, 3)) {
        SimGame(entries[0], entries[3]);
    }
    if (BothAlive(entries, 1, 2)) {
        SimGame(entries[1], entries[2]);
    }
}

void Tournament::SimSemiFinalOf(const std::vector<TournamentEntryPtr>& entries)
{
    if (BothAlive(entries, 0, 1)) {
        SimGame(entries[0], entries[1]);
    }
}

void Tournament::SimQuarterFinals()
{
    SimQuarterFinalsOf(EVRQuarterFinals);
    SimQuarterFinalsOf(WVRQuarterFinals);
    ProgressTournament();
}

void Tournament::SimSemiFinals()
{
    SimSemiFinalOf(EVRSemiFinals);
    SimSemiFinalOf(WVRSemiFinals);
    ProgressTournament();
}

// The final has the same shape as a semi-final, two entries with index 0 at home. The round must
// already be finals, or the result would be looked up in another round's lists.
void Tournament::SimFinals() { SimSemiFinalOf(finals); }

void Tournament::PostSimUpdateTournament()
{
    if (matchup == nullptr) {
        return;
    }
    // A simulated game never ends tied.
    UpdateTournamentEntry(matchup->homeTeam, matchup->homeRuns > matchup->awayRuns);
    // With > for the home side and >= here, exactly one team stays in whatever the score: 4-4
    // would pass the away team.
    UpdateTournamentEntry(matchup->awayTeam, matchup->awayRuns >= matchup->homeRuns);
}

void Tournament::UpdateTournamentEntry(const Team* t, bool alive)
{
    auto update = [this, t, alive](std::vector<TournamentEntryPtr>& entries) {
        for (const TournamentEntryPtr& e : entries) {
            if (e == nullptr || e->team != t) {
                continue;
            }
            e->alive = alive;
            // Winning the final names the champion at once, without waiting for
            // ProgressTournament.
            if (alive && round == Round::finals) {
                champion = e->team;
            }
        }
    };
    switch (round) {
    case Round::quarter_final:
        update(EVRQuarterFinals);
        update(WVRQuarterFinals);
        break;
    case Round::semi_final:
        update(EVRSemiFinals);
        update(WVRSemiFinals);
        break;
    case Round::finals:
        update(finals);
        break;
    }
}

void Tournament::ProgressTournament()
{
    // Survivors keep their list order and their alive flag. If seeds 4 and 2 win their
    // quarter-finals, the semi-final list is seed 2, then seed 4, so seed 2 is at home.
    auto moveOn = [](const std::vector<TournamentEntryPtr>& from, std::vector<TournamentEntryPtr>& to) {
        for (const TournamentEntryPtr& e : from) {
            if (e != nullptr && e->alive) {
                to.push_back(e);
            }
        }
    };
    switch (round) {
    case Round::quarter_final:
        moveOn(EVRQuarterFinals, EVRSemiFinals);
        moveOn(WVRQuarterFinals, WVRSemiFinals);
        round = Round::semi_final;
        break;
    case Round::semi_final:
        moveOn(EVRSemiFinals, finals);
        moveOn(WVRSemiFinals, finals);
        round = Round::finals;
        break;
    case Round::finals:
        // Call this only after the final has been marked: entry 0 is still alive before that and
        // would be named champion.
        if (!finals.empty() && finals[0] != nullptr && finals[0]->alive) {
            champion = finals[0]->team;
        } else if (finals.size() > 1 && finals[1] != nullptr) {
            champion = finals[1]->team;
        }
        break;
    }
}

void Tournament::SimulateCurrentRound()
{
    switch (round) {
    case Round::quarter_final:
        SimQuarterFinals();
        break;
    case Round::semi_final:
        SimSemiFinals();
        break;
    // The final is not played from here; SimulateRemainingPlayoffs does that through SimFinals.
    case Round::finals:
        break;
    }
}

void Tournament::SimulateRemainingPlayoffs()
{
    // Each round simulated moves the bracket on to the next.
    while (round != Round::finals) {
        SimulateCurrentRound();
    }
    // The final, and its winner named champion.
    SimFinals();
    // SimFinals skips a final that is already decided, and this call still names its winner.
    ProgressTournament();
}

}  // namespace pennantry
