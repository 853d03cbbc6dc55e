#pragma once

#include "league/player/player.h"

namespace pennantry {

// What the state machine asks of the objects at the plate. The plate's
// components implement these and the game scene's builder hands them to the
// GameManager (its `pitcher`, `pitchFlight`, `strikeZone`, `batter`); a role
// left unset is a part not in the scene, and the machine goes on without it.

// The CPU pitcher on the mound (pitcherController).
class PitcherRole {
public:
    virtual ~PitcherRole() = default;
    // Puts `p` on the mound: his working ratings, skin tone and facing.
    virtual void SetPitcher(const PlayerPtr& p) = 0;
    // The fatigue step for the pitch count `pitches`; may change pitchers.
    virtual void StaminaCheck(int pitches) = 0;
    // The player on the mound, or null before the first SetPitcher.
    virtual Player* CurrentPitcher() const = 0;
};

// The flight of a pitch (pitchTraverseTrajectory).
class PitchFlightRole {
public:
    virtual ~PitchFlightRole() = default;
    // Ends the flight and clears the release flag.
    virtual void Stop() = 0;
    // The derby's pitches: every one a change-up at the strike area.
    virtual void SetDerby(bool derby) = 0;
};

// The strike zone (StrikeZone).
class StrikeZoneRole {
public:
    virtual ~StrikeZoneRole() = default;
    // The pitched ball entered the zone during this pitch.
    virtual bool TouchedStrikezone() const = 0;
};

// The user's batter (BatterController).
class BatterRole {
public:
    virtual ~BatterRole() = default;
    virtual void SetBatter(Player* p) = 0;
    virtual void ResetBatter() = 0;
    // The batter at the plate, or null before the first SetBatter.
    virtual Player* CurrentBatter() const = 0;
    // The swing missed / went around on this pitch (a strike either way).
    virtual bool Whiffed() const = 0;
    virtual bool WentAround() const = 0;
};

// The base runners (the runner manager), as the state machine asks of them.
class RunnerRole {
public:
    virtual ~RunnerRole() = default;
    // A walk: forced runners move up, a runner forced home scores through the
    // GameManager's AddRun, the batter becomes the runner on first.
    virtual void Walk(Player* batter) = 0;
    // Runners on the field, the batter-runner first.
    virtual int RunnerCount() const = 0;
    // The first runner (the batter-runner) and the base he reached, or null.
    virtual Player* FirstRunner() const = 0;
    virtual int FirstRunnerBase() const = 0;
    // A steal was set for the coming pitch.
    virtual bool RunnersAreStealing() const = 0;
    // A home run skipped: every runner left scores at once (one AddRun each).
    virtual void HandleHomerunSkip() = 0;
};

// The defence (the defensive coordinator): told of every out recorded, so
// that with nobody left on the field every fielder stands.
class DefenceRole {
public:
    virtual ~DefenceRole() = default;
    virtual void OutRecorded() = 0;
};

// The ball (BallController): contact launches the batted ball, which
// starts InPlay and ends the play through the machine.
class BallRole {
public:
    virtual ~BallRole() = default;
    virtual void SetBallTrajectory(int trajectory, int frameHit) = 0;
};

}  // namespace pennantry
