#pragma once

#include "engine/scene/component.h"

namespace pennantry {

class RunnerManager;

// What the overlay's runner panel reads of the base runners and asks of
// them. Bases are 1 (first) to 3 (third).
class OverlayRunners {
public:
    virtual ~OverlayRunners() = default;
    virtual bool RunnerOn(int base) const = 0;
    // The speed rating of the runner on `base`, 5 when nobody stands there.
    virtual int GetRunnerSpeedAttr(int base) const = 0;
    virtual bool Stealing(int base) const = 0;
    virtual void ToggleStealForRunner(int base) = 0;
    // Every runner on the field, the batter-runner included.
    virtual int RunnerCount() const = 0;
};

// The runner manager as the overlay sees it; it sits on the manager's node.
class RunnerManagerOverlay : public engine::Component, public OverlayRunners {
public:
    explicit RunnerManagerOverlay(RunnerManager& runners) : runners_(runners) {}

    bool RunnerOn(int base) const override;
    int GetRunnerSpeedAttr(int base) const override;
    bool Stealing(int base) const override;
    void ToggleStealForRunner(int base) override;
    int RunnerCount() const override;

private:
    RunnerManager& runners_;
};

}  // namespace pennantry
