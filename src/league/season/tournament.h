#pragma once

#include <memory>
#include <string>
#include <vector>

namespace pennantry {

class FranchiseManager;
class League;
class Matchup;
class Team;

enum class Round { quarter_final, semi_final, finals };

// One team's place in the bracket. The same entry moves from round to round,
// so it is shared (TournamentEntryPtr): setting `alive` shows in every list.
struct TournamentEntry {
    // Its part of the text save (league/save).
    std::string GetSaveString() const;
    TournamentEntry(Team* t, int s) : team(t), seed(s), alive(true) {}
    TournamentEntry(Team* t, int s, bool b) : team(t), seed(s), alive(b) {}

    Team* team = nullptr;
    int seed = 1;  // 1 to 4
    // Still in, or the winner of its game in the current round.
    bool alive = true;
};

using TournamentEntryPtr = std::shared_ptr<TournamentEntry>;

// The post-season bracket: two quarter-finals and a semi-final per league, then
// the final between the two league champions, all single games.
//
// Built from the standings when the post-season begins; the games that are not
// the user's are played by the league's quick simulator (Pennantry::Simulator), the
// user's own through the normal game path, after which the post-game screen
// marks its entries. Home sides: the lower index in a quarter-final (seed 1
// hosts seed 4, seed 2 hosts seed 3), entry 0 in a semi-final and in the final
// (so the first league's champion hosts the final).
class Tournament {
public:
    // Its part of the text save (league/save).
    std::string GetSaveString() const;
    /* building */
    // The four division winners of each league, seeded; `intl` is unused (0).
    void CreateTournament(League* l1, League* l2, int intl);
    // The leader of a division by wins, then runs scored, then run
    // differential, then a coin flip for the later team.
    static Team* DivisionWinner(const std::vector<Team*>& teams);
    // The five lists emptied before the save reader fills them.
    void PostLoadInit() { ClearBracket(); }
    // The five lists emptied; the champion and the round stay.
    void ClearBracket();

    /* the user's pairing */
    // The pairing of `team` in the current round, element 0 at home: in a
    // quarter-final its entry and its opponent, later the round's own list;
    // empty when the team is not in the current round.
    std::vector<TournamentEntryPtr> GetCurrentGameOpponent(const Team* team) const;

    /* playing the rounds */
    void SimulateCurrentRound();
    void SimulateRemainingPlayoffs();
    void SimQuarterFinals();
    void SimSemiFinals();
    void SimFinals();
    // Marks the entries of the game the record just finished.
    void PostSimUpdateTournament();
    void UpdateTournamentEntry(const Team* t, bool alive);
    // Moves the winners on, or names the champion after the final.
    void ProgressTournament();
    void SetChampion(Team* t) { champion = t; }

    FranchiseManager* fmanager = nullptr;
    Matchup* matchup = nullptr;
    // The first league's four entries in seed order (index 0 is seed 1).
    std::vector<TournamentEntryPtr> EVRQuarterFinals;
    std::vector<TournamentEntryPtr> EVRSemiFinals;
    std::vector<TournamentEntryPtr> WVRQuarterFinals;
    std::vector<TournamentEntryPtr> WVRSemiFinals;
    // The first league's semi-final winner, then the second league's.
    std::vector<TournamentEntryPtr> finals;
    // Kept until the next champion is named.
    Team* champion = nullptr;
    Round round = Round::quarter_final;

private:
    // Plays home against away when both are still in.
    void SimGame(const TournamentEntryPtr& home, const TournamentEntryPtr& away);
    void SimQuarterFinalsOf(const std::vector<TournamentEntryPtr>& entries);
    void SimSemiFinalOf(const std::vector<TournamentEntryPtr>& entries);
};

}  // namespace pennantry
