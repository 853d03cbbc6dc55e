#pragma once

#include <string>
#include <vector>

#include "league/player/player.h"

namespace pennantry {

class Pennantry;
class Team;

// League creation's last steps for a league whose teams are loaded and whose
// services are bound: `user` becomes the user's team, every roster is
// generated and the franchise begins (InitNewFranchise, which saves through
// the installed SaveService).
void CreateNewFranchise(Pennantry& pny, Team& user);

// Stands in for the screens: runs a franchise day by day and season by season
// through the operations that the hub, the pre-game and post-game screens,
// the offseason screens, the draft room and the new-season prompt call, in
// the order they call them. Every game of the user team is simulated whole;
// every draft pick, the user team's too, follows the CPU rule. Each step is
// small so that a screen can take its place.
//
// Saving goes through the installed SaveService.
class SeasonDriver {
public:
    struct Options {
        // At the offseason's free-agency step the user re-signs every pending
        // player that the Bytes and the payroll budget allow, in list order.
        bool resignAffordable = true;
    };

    explicit SeasonDriver(Pennantry& pny);
    SeasonDriver(Pennantry& pny, Options options);

    // The hub's Continue and the screen it opens, run to that screen's end:
    // a game day, the whole offseason sequence, the draft, or the roster check
    // and the new season. False in a state that Continue does not route.
    bool Continue();
    // Continues until the next season has begun (a year on, day 0);
    // std::runtime_error when the franchise stops moving.
    void RunSeason();

    /* the screens' steps */
    // Pre-game: the day's pairing into the game record and the simulator
    // (regular season: the user's schedule; post-season: the bracket), then
    // Simulate.
    void PlayUserGame();
    // The post-game screen after a simulated game (PostGame: records, Bytes,
    // result line, milestones, experience, each level-up card's first rating
    // that can rise, then its completion), and the event card's backup.
    void PostGame();
    // One Continue of the offseason screen; false outside its steps.
    bool StepOffseason();
    // The draft room.
    void Draft();
    // The hub in rosterFill: the roster check, then the new season accepted.
    void StartNewSeason();

private:
    void ResignAffordablePlayers();

    Pennantry& pny_;
    Options options_;
};

}  // namespace pennantry
