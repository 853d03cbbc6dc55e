#pragma once

#include <string>
#include <string_view>

namespace pennantry {

class Pennantry;
class Team;

// The team editor's rules for a team's shown name and code. The typed texts
// are checked whole before the team changes: a name loses what the save
// cannot hold ("," "|", control characters), is trimmed and capped; a code
// must be 2 to 4 letters or digits and no other team's code. An empty input
// leaves its field as it was.

inline constexpr size_t kMinTeamCodeLength = 2;

struct TeamIdentityEdit {
    std::string location;       // the cleaned name, or empty to keep the old one
    std::string location_code;  // the code, or empty to keep the old one
    std::string problem;        // why the edit is refused; empty when it may be made
};

// The texts as typed, checked against `team` and the league's other teams.
TeamIdentityEdit CheckTeamIdentity(const Pennantry& pny, const Team& team, std::string_view typedName,
                                   std::string_view typedCode);

// Marks the team custom, takes the new name and code (those given) and
// rebuilds the league's index of teams. Nothing is saved.
void ApplyTeamIdentity(Pennantry& pny, Team& team, const TeamIdentityEdit& edit);

// The same in a running franchise, then the league is saved. A new code of
// the user's team renames the slot's files first (the save service's rename:
// the new file, then its backup, then the old ones removed); when that fails
// the team keeps its old code. Returns what the user must be told, empty
// when everything was done.
std::string SaveTeamIdentityInSeason(Pennantry& pny, Team& team, const TeamIdentityEdit& edit);

}  // namespace pennantry
