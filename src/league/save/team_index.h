#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "league/save/save_format.h"

namespace pennantry {
class Team;
}

namespace pennantry::save {

// The league's teams by fixed code, as the reader resolves every team reference
// of the file (teams, pick owners, scheduled games, bracket entries). Built
// from the root's team list, so a damaged file can never change the index the
// live league uses.
class TeamIndex {
public:
    explicit TeamIndex(const std::vector<Team*>& teams);

    Team* Find(std::string_view code) const;
    // The team, or SaveFormatError at `place` (and `field`): "unknown team code 'XYZ'".
    Team& Require(std::string_view code, const PlaceRef& place, const char* field = nullptr) const;
    size_t size() const { return byCode_.size(); }

private:
    std::map<std::string, Team*, std::less<>> byCode_;
};

}  // namespace pennantry::save
