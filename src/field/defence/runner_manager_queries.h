/*
 * Lets the defence query and remove runners through the RunnerQueries interface while this header
 * needs only a forward declaration of the manager. Calls pass through to the one manager given at
 * construction.
 */
#pragma once

#include "engine/scene/component.h"
#include "field/defence/defence_roles.h"

namespace pennantry {

class RunnerManager;

// The runner manager as the defence asks of it.
class RunnerManagerQueries : public engine::Component, public RunnerQueries {
public:
    explicit RunnerManagerQueries(RunnerManager& m) : m_(m) {}

    int RunnerCount() const override;
    bool AreRunnersRunning() const override;
    bool IsRunnerRunningToBase(int base) const override;
    bool DoesAnyRunnerHaveThisNextBase(int base) const override;
    bool AnyRunnerAdvancing() const override;
    bool isForceOutAtBase(int base) const override;
    int LastRunnerNextBase() const override;
    int WhatIsLeadRunnerTarget() const override;
    int GetEasiestOut() const override;
    Player* deactivateRunner(int base) override;
    void BatterRunnerDestroy() override;

private:
    // Held by reference and not owned, so the manager must outlive this component.
    RunnerManager& m_;
};

}  // namespace pennantry
