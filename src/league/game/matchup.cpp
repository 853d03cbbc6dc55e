/*
 * Keeps the record of one game and passes its events on to the line score, the players' lines, the
 * user's milestones and the manager's career totals. Init or SimInit has to run first: either one
 * empties the rows and the player lines and sets cpuGame. That flag later decides whether an
 * error's row comes from the arguments or from the live game, and whether the user's totals count
 * at all. EndGame finally carries homeRuns and awayRuns into the season totals of both teams.
 */
#include "league/game/matchup.h"

#include "league/season/achievements.h"
#include "league/season/general_manager.h"
#include "league/core/league_limits.h"
#include "league/core/pennantry.h"
#include "league/core/pennantry_settings.h"
#include "league/team/team.h"

namespace pennantry {

const PlayerPtr& StarterForDay(const Team& team, int index)
{
    // The first list that is not empty wins, so the bullpen is asked only when the rotation has
    // nobody.
    for (const std::vector<PlayerPtr>* list : {&team.rotation, &team.bullpen, &team.pitchers}) {
        if (!list->empty()) {
            const int size = static_cast<int>(list->size());
            // The second modulo keeps a negative index in range, because % keeps the sign in C++.
            // With five starters, index 7 gives entry 2, and index -1 gives -1, then 4, then entry
            // 4.
            return (*list)[static_cast<size_t>(((index % size) + size) % size)];
        }
    }
    // The function returns a reference, so the null result needs an object that outlives the call.
    static const PlayerPtr none;
    return none;
}

/* set-up */

int Matchup::InningsPerGame() const { return settings != nullptr ? settings->Innings : 9; }

void Matchup::NewLineScore()
{
    // A negative inning count must become 0 before the cast, or it would turn into a huge size_t
    // and the assign would fail.
    const auto rows = static_cast<size_t>(InningsPerGame() > 0 ? InningsPerGame() : 0);
    homeInnings.assign(rows, Inning{});
    awayInnings.assign(rows, Inning{});
}

// homeTeam and awayTeam must be set before this call: InitPlayerStats takes the hitters and
// starters from them, and the choice of cpuTeam compares them with the user's team.
void Matchup::Init(int index)
{
    cpuGame = false;
    consumed = false;
    derby = false;
    saveOpportunity = false;
    NewLineScore();
    homelineupIndex = 0;
    awaylineupIndex = 0;
    homeRuns = 0;
    awayRuns = 0;
    derbyHomeRuns = -1;
    derbyAwayRuns = -1;
    InitPlayerStats(index);
    const Team* user = pny != nullptr ? pny->userTeam : nullptr;
    cpuTeam = homeTeam == user ? awayTeam : homeTeam;
}

void Matchup::SimInit(Team* h, Team* a, int spIndex)
{
    derby = false;
    cpuGame = true;
    consumed = false;
    homeTeam = h;
    awayTeam = a;
    saveOpportunity = false;
    NewLineScore();
    homelineupIndex = 0;
    awaylineupIndex = 0;
    homeRuns = 0;
    awayRuns = 0;
    derbyAwayRuns = 0;
    // Comes after homeTeam and awayTeam are assigned, since the lines are built from those two
    // pointers.
    InitPlayerStats(spIndex);
}

void Matchup::AddLine(const PlayerPtr& p, std::string_view pos)
{
    // A null entry in a team's list gets no line, so walking the map meets only real players.
    if (p != nullptr) {
        PlayerStats.Set(p, PlayerGameStats(pos));
    }
}

void Matchup::InitPlayerStats(int spIndex)
{
    PlayerStats.clear();
    for (Team* side : {homeTeam, awayTeam}) {
        if (side == nullptr) {
            continue;
        }
        for (const PlayerPtr& p : side->hitters) {
            AddLine(p, p != nullptr ? std::string_view(p->position) : std::string_view());
        }
        // Set replaces an existing line, so a starter who also stands among the hitters ends with
        // the "SP" line in his earlier place.
        AddLine(StarterForDay(*side, spIndex), "SP");
    }
}

void Matchup::AddInitRpStats(const PlayerPtr& p)
{
    // Without the Contains test, Set would overwrite the line of a pitcher who already has one and
    // wipe what he has recorded so far.
    if (p != nullptr && !PlayerStats.Contains(p.get())) {
        AddLine(p, "RP");
    }
}

/* line score */

Inning* Matchup::LiveRow(Inn battingHalf)
{
    // Null when the live inning lies beyond the rows made at set-up, as in a tenth inning of a
    // nine-inning game. Callers must test the result.
    return Row(battingHalf == Inn::bottom ? homeInnings : awayInnings, PlayedGame().CurrentInning());
}

/* the players' lines */

/* the user's milestones and manager totals */

Achievements* Matchup::UserAchievements() const { return cpuGame ? nullptr : achievements; }

GeneralManager* Matchup::UserManager() const { return cpuGame ? nullptr : GM; }

void Matchup::CountManagerHit(int hit)
{
    if (GeneralManager* manager = UserManager()) {
        AddToCareer(manager->hits);
        // The kinds are exclusive: a double (hit 2) adds 1 to hits and doubles and 0 to triples
        // and homers.
        AddToCareer(manager->doubles, hit == 2 ? 1 : 0);
        AddToCareer(manager->triples, hit == 3 ? 1 : 0);
        AddToCareer(manager->homers, hit == 4 ? 1 : 0);
    }
}

/* recording: the played game */

void Matchup::NextBatter(Inn i)
{
    if (derby) {
        return;
    }
    int& index = i == Inn::bottom ? homelineupIndex : awaylineupIndex;
    // The order has nine places, 0 to 8, so the place after 8 is 0 again.
    index = index >= 8 ? 0 : index + 1;
    PlayedGameHooks& game = PlayedGame();
    const Team* side = i == Inn::bottom ? homeTeam : awayTeam;
    // The position has already advanced by now. When no game is running or the lineup is too short
    // for the index, only the batter on screen stays as he was.
    if (game.Running() && side != nullptr && index < static_cast<int>(side->lineup.size())) {
        game.SetBatter(side->lineup[static_cast<size_t>(index)].get());
    }
}

void Matchup::AddBasehit(Inn i, int hit, Player* batter, Player* pitcher)
{
    if (derby) {
        return;
    }
    if (Inning* row = LiveRow(i)) {
        row->hits += 1;
    }
    // CountHit takes the batter first, unlike Strikeout and Walk, which take the pitcher first.
    // Both are Player pointers, so the compiler would not notice a swap.
    CountHit(batter, pitcher, hit);
    CountManagerHit(hit);
}

void Matchup::AtBatRegistered(Player* p)
{
    if (derby) {
        return;
    }
    AddOne(p, &PlayerGameStats::AB);
    if (GeneralManager* manager = UserManager()) {
        AddToCareer(manager->atbats);
    }
}

void Matchup::Strikeout(Player* pitcher, Player* batter)
{
    if (derby) {
        return;
    }
    // AtBatRegistered adds the at-bat to the batter and to the manager, and OutRecorded below adds
    // the out to the pitcher. Adding either here as well would count it twice.
    AtBatRegistered(batter);
    AddToBoth(batter, pitcher, [](PlayerGameStats& line) { line.K += 1; });
    OutRecorded(pitcher);
}

void Matchup::OutRecorded(Player* p)
{
    if (derby) {
        return;
    }
    AddOne(p, &PlayerGameStats::outsRecorded);
}

void Matchup::Walk(Player* pitcher, Player* batter)
{
    // SimWalk has no derby test of its own, so the player lines are protected here.
    if (!derby) {
        SimWalk(pitcher, batter);
    }
    // The walk milestone and the manager's walks count in the derby too.
    if (Achievements* milestones = UserAchievements()) {
        milestones->WalkRecorded();
    }
    if (GeneralManager* manager = UserManager()) {
        AddToCareer(manager->walks);
    }
}

void Matchup::InsideTheParkHomer(Player* pitcher, Player* batter)
{
    CountHit(batter, pitcher, 4);
    if (Achievements* milestones = UserAchievements()) {
        milestones->HitRecorded(4);
    }
    CountManagerHit(4);
}

/* recording: both paths */

Inning* Matchup::LiveRunRow() { return LiveRow(PlayedGame().Half()); }

void Matchup::StrikeoutMilestone()
{
    if (Achievements* milestones = UserAchievements()) {
        milestones->StrikeoutRecorded();
    }
}

void Matchup::HitMilestone(int hit)
{
    if (Achievements* milestones = UserAchievements()) {
        milestones->HitRecorded(hit);
    }
}

void Matchup::ErrorCommitted(Player* p, int teamOnOffense, int inning)
{
    AddOne(p, &PlayerGameStats::errors);
    Inning* row = nullptr;
    if (cpuGame) {
        // The arguments matter only in this branch. With teamOnOffense -1 and inning 3 the away
        // side batted, so the error goes to the third home row.
        row = Row(teamOnOffense < 0 ? homeInnings : awayInnings, inning);
    } else {
        PlayedGameHooks& game = PlayedGame();
        // The fielding side: home in the top half, away in the bottom.
        row = Row(game.Half() == Inn::top ? homeInnings : awayInnings, game.CurrentInning());
        // Runs even when no row matches the inning, so the played game's error total still rises
        // in extra innings.
        game.AddFieldingError();
    }
    if (row != nullptr) {
        row->errors += 1;
    }
}

void Matchup::SavedGame(Player* p)
{
    AddOne(p, &PlayerGameStats::SV);
}

void Matchup::BlownSave(Player* p)
{
    AddOne(p, &PlayerGameStats::BS);
}

void Matchup::StolenBase(Player* p)
{
    if (derby) {
        return;
    }
    AddOne(p, &PlayerGameStats::SB);
    if (Achievements* milestones = UserAchievements()) {
        milestones->StolenBase();
    }
    if (GeneralManager* manager = UserManager()) {
        AddToCareer(manager->sb);
    }
}

void Matchup::CaughtStealing(Player* p)
{
    if (derby) {
        return;
    }
    AddOne(p, &PlayerGameStats::CS);
}

/* end of the game */

void Matchup::EndGame()
{
    if (GeneralManager* manager = UserManager()) {
        const bool userAtHome = pny != nullptr && homeTeam == pny->userTeam;
        AddToCareer(manager->gamesPlayed);
        AddToCareer(manager->RS, userAtHome ? homeRuns : awayRuns);
        AddToCareer(manager->RA, userAtHome ? awayRuns : homeRuns);
    }
    if (homeTeam != nullptr) {
        // A 5-3 home win adds 5 scored and 3 allowed here, and 3 scored and 5 allowed for the away
        // team below.
        AddToSeason(homeTeam->runs_scored, homeRuns);
        AddToSeason(homeTeam->runs_allowed, awayRuns);
        // Computed again from the two season totals, so it must follow both additions.
        homeTeam->run_differential = homeTeam->runs_scored - homeTeam->runs_allowed;
    }
    if (awayTeam != nullptr) {
        AddToSeason(awayTeam->runs_scored, awayRuns);
        AddToSeason(awayTeam->runs_allowed, homeRuns);
        awayTeam->run_differential = awayTeam->runs_scored - awayTeam->runs_allowed;
    }
}

}  // namespace pennantry
