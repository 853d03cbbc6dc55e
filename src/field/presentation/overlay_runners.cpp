/*
 * Answers the overlay's questions about the base runners from the runner manager on every call and
 * keeps no copy, so an answer is as fresh as the manager's own state. Only the steal toggle asks
 * for a change.
 */
#include "field/presentation/overlay_runners.h"

#include <algorithm>

#include "field/runners/runner.h"
#include "field/runners/runner_manager.h"

namespace pennantry {

bool RunnerManagerOverlay::RunnerOn(int base) const
{
    switch (base) {
    case 1: return runners_.runnerOnFirst;
    case 2: return runners_.runnerOnSecond;
    case 3: return runners_.runnerOnThird;
    default: return false;
    }
}

int RunnerManagerOverlay::GetRunnerSpeedAttr(int base) const { return runners_.GetRunnerSpeedAttr(base); }

bool RunnerManagerOverlay::Stealing(int base) const
{
    // An empty base gives false, just like a runner whose steal is off.
    return std::any_of(runners_.runners.begin(), runners_.runners.end(),
                       [base](const Runner* r) { return r->currentBase == base && r->steal; });
}

void RunnerManagerOverlay::ToggleStealForRunner(int base) { runners_.ToggleStealForRunner(base); }

int RunnerManagerOverlay::RunnerCount() const { return runners_.RunnerCount(); }

}  // namespace pennantry
