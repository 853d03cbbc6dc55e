#pragma once

#include <string>
#include <vector>

#include "league/franchise/draft_pick.h"
#include "league/player/player.h"

namespace pennantry {

class FreeAgents;
class Pennantry;
class Team;

// The draft's rules that do not need the draft room: the order of the picks
// and the pick a CPU team makes. The draft room and the headless season
// driver both use them.

// The picks in the order they are made. The league's team list is sorted by
// wins, fewest first (teams with equal wins keep their order), and keeps that
// order afterwards; then for round 1, 2 and 3 in turn every team in that
// order uses each pick of that round it holds, in its list order.
std::vector<DraftPickPtr> BuildDraftOrder(Pennantry& pny);

// The positions a CPU pick may want, from the team's count of players in each
// roster category (C, MIF, CIF, OF, SP, RP), in that order.
std::vector<std::string> DraftHoleList(const Team& team);

// The position a CPU team wants: with a full roster (15 or more) that of its
// last roster entry, which the pick replaces; otherwise one of its holes,
// drawn as "draft.hole". Empty when the team wants nothing.
std::string WantedDraftPosition(const Team& team);

// A CPU team's pick: the highest-graded prospect of the wanted position joins
// the team (a full roster first lets its last entry go, out of the league) and
// the team's lists are rebuilt. Null when no prospect has that position: the
// pick is skipped.
PlayerPtr MakeCpuPick(Team& team, FreeAgents& draftClass, int year);

}  // namespace pennantry
