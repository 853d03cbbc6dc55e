#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "league/save/team_index.h"

namespace pennantry {
class Team;
struct DraftPick;
}

// Section 5: every team's held picks, in team order, each written as the
// original owner's fixed code, the holder's fixed code and the round, joined by "|?|".
namespace pennantry::save {

struct PickImage {
    Team* originalTeamOwner = nullptr;
    Team* currentTeamOwner = nullptr;
    int round = 1;
};

void WritePicks(std::string& out, const std::vector<Team*>& teams);
// One team's part of it.
void WriteTeamPicks(std::string& out, const Team& team);
// One pick as held by `holder`.
void WritePick(std::string& out, const DraftPick& pick, const Team& holder);
std::vector<PickImage> ReadPicks(std::string_view section, const TeamIndex& index);
// Every team gets a new pick list; each pick goes to its holder, in file order.
void ApplyPicks(const std::vector<PickImage>& picks, const std::vector<Team*>& teams);

}  // namespace pennantry::save
