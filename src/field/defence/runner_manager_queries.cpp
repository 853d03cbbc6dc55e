/*
 * Each question goes straight to the runner manager held by reference, and no answer is kept, so a
 * reply describes the runners at the moment of the call. Only LastRunnerNextBase and
 * deactivateRunner add logic of their own, to cover an empty list and to convert base numbers.
 */
#include "field/defence/runner_manager_queries.h"

#include "field/runners/runner.h"
#include "field/runners/runner_manager.h"

namespace pennantry {

int RunnerManagerQueries::RunnerCount() const { return m_.RunnerCount(); }

bool RunnerManagerQueries::AreRunnersRunning() const { return m_.AreRunnersRunning(); }

bool RunnerManagerQueries::IsRunnerRunningToBase(int base) const { return m_.IsRunnerRunningToBase(base); }

bool RunnerManagerQueries::DoesAnyRunnerHaveThisNextBase(int base) const
{
    return m_.DoesAnyRunnerHaveThisNextBase(base);
}

bool RunnerManagerQueries::AnyRunnerAdvancing() const { return m_.AreRunnersRunning(); }

bool RunnerManagerQueries::isForceOutAtBase(int base) const { return m_.isForceOutAtBase(base); }

int RunnerManagerQueries::LastRunnerNextBase() const
{
    // Zero stands for no base, given when the list is empty or its last entry is null.
    return m_.runners.empty() || m_.runners.back() == nullptr ? 0 : m_.runners.back()->nextBase;
}

int RunnerManagerQueries::WhatIsLeadRunnerTarget() const { return m_.WhatIsLeadRunnerTarget(); }

int RunnerManagerQueries::GetEasiestOut() const { return m_.GetEasiestOut(); }

Player* RunnerManagerQueries::deactivateRunner(int base)
{
    // Bases count from 1 here but from 0 in the cast below, so base 4 becomes value 3. Other
    // numbers are refused before they can become a bad enum value.
    if (base < 1 || base > 4) {
        return nullptr;
    }
    return m_.deactivateRunner(static_cast<Bases>(base - 1), nullptr);
}

void RunnerManagerQueries::BatterRunnerDestroy() { m_.BatterRunnerDestroy(); }

}  // namespace pennantry
