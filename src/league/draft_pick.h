#pragma once

#include <memory>

namespace pennantry {

class Team;

// A team's pick in one round of the draft; trades move it between teams, so
// it is shared by reference (DraftPickPtr) like the game's other records.
struct DraftPick {
    // A new pick issued to `t`.
    DraftPick(Team* t, int r) : originalTeamOwner(t), currentTeamOwner(t), Round(r) {}
    // A pick as the save holds it.
    DraftPick(Team* orig, Team* current, int r) : originalTeamOwner(orig), currentTeamOwner(current), Round(r) {}

    Team* originalTeamOwner = nullptr;
    Team* currentTeamOwner = nullptr;
    int Round = 1;  // 1, 2 or 3
};

using DraftPickPtr = std::shared_ptr<DraftPick>;

}  // namespace pennantry
