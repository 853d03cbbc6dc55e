#pragma once

#include <string>

#include "league/player/player.h"
#include "league/views/view_text.h"

namespace pennantry {

// The panel's way of naming a player: the first name's initial (a whole
// character, however many bytes it takes), a blank and the last name.
inline std::string InitialAndLastName(const Player& p)
{
    const std::string initial = Initial(p.fname);
    return initial.empty() ? p.lname : initial + " " + p.lname;
}

}  // namespace pennantry
