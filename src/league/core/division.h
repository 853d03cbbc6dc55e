#pragma once

#include <string>
#include <vector>

namespace pennantry {

class League;
class Team;

// A division of four teams in their fixed order. The league root owns it.
class Division {
public:
    std::string division_name;
    League* league = nullptr;
    std::vector<Team*> teams;
    bool isUserDivison = false;
};

}  // namespace pennantry
