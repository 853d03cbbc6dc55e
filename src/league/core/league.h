#pragma once

#include <string>
#include <vector>

namespace pennantry {

class Division;

// One of the two leagues with its four divisions, in their fixed order (the
// schedule and the post-season depend on it). The league root owns it.
class League {
public:
    std::string league_name;
    std::vector<Division*> divisions;
    bool isUserLeague = false;
};

}  // namespace pennantry
