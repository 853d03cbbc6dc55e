#pragma once

namespace pennantry {

class FielderController;
class Player;

// What the fielders and the coordinator ask of the base runners. Bases are
// numbered 1 (first) to 4 (home). The runner manager's adapter implements it
// in the scene; tests give their own.
class RunnerQueries {
public:
    virtual ~RunnerQueries() = default;
    // Runners on the field, the batter's own included.
    virtual int RunnerCount() const = 0;
    virtual bool AreRunnersRunning() const = 0;
    // Some runner is on his way to `base` now.
    virtual bool IsRunnerRunningToBase(int base) const = 0;
    // Some runner's next base is `base`.
    virtual bool DoesAnyRunnerHaveThisNextBase(int base) const = 0;
    // Some runner is still moving up (the play is not over).
    virtual bool AnyRunnerAdvancing() const = 0;
    // The runner heading for `base` is forced there.
    virtual bool isForceOutAtBase(int base) const = 0;
    // The next base of the runner longest on base; 0 with no runner.
    virtual int LastRunnerNextBase() const = 0;
    // The base the lead runner is heading for, and the base of the easiest out.
    virtual int WhatIsLeadRunnerTarget() const = 0;
    virtual int GetEasiestOut() const = 0;
    // Removes the runner heading for `base` and returns his player (null:
    // no such runner).
    virtual Player* deactivateRunner(int base) = 0;
    // The batter was retired on a catch: his runner leaves the field and the
    // others go back.
    virtual void BatterRunnerDestroy() = 0;
};

// A base as the fielders see it.
class BaseRole {
public:
    virtual ~BaseRole() = default;
    // The last fielder who stepped on it (kept when he steps off), or null.
    virtual FielderController* LastFielder() const = 0;
    // A runner heading here is forced to run.
    virtual bool IsForceOut() const = 0;
};

}  // namespace pennantry
