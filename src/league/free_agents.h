#pragma once

#include <vector>

#include "league/player.h"

namespace pennantry {

class Bytes;
class Pennantry;

// A player pool kept in descending order of value grade after every fill and
// sort: the free agents, or the draft class. The pool owns its players until a
// team takes one.
class FreeAgents {
public:
    Bytes* bytes = nullptr;
    Pennantry* pny = nullptr;
    std::vector<PlayerPtr> players;
    // Not used by any rule.
    bool draft = false;
};

}  // namespace pennantry
