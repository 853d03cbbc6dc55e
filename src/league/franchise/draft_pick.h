#pragma once

#include <memory>
#include <string>

namespace pennantry {

class Team;

// A team's pick in one round of the draft; trades move it between teams, so
// it is shared by reference (DraftPickPtr) like the game's other records.
struct DraftPick {
    // Its part of the text save (league/save).
    std::string GetSaveString() const;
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
