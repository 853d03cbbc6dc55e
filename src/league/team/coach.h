#pragma once

#include <string>

namespace pennantry {

// A team's hitting or pitching coach. The boosts stay 0 and no rule reads a
// coach yet; coaches are not saved.
struct Coach {
    Coach() = default;
    Coach(std::string fname_in, std::string lname_in, std::string country_in, std::string type_in)
        : Coach(std::move(fname_in), std::move(lname_in), std::move(country_in), 1, std::move(type_in))
    {
    }
    Coach(std::string fname_in, std::string lname_in, std::string country_in, int lvl_in, std::string type_in)
        : fname(std::move(fname_in)), lname(std::move(lname_in)), type(std::move(type_in)),
          country(std::move(country_in)), level(lvl_in)
    {
    }

    std::string fname;
    std::string lname;
    std::string type;  // "Hitting" or "Pitching"
    std::string country;
    int level = 1;
    int hit_boost = 0;
    int pwr_boost = 0;
    int spd_boost = 0;
    int def_boost = 0;
    int velo_boost = 0;
    int ctl_boost = 0;
    int mvmt_boost = 0;
    int exp_boost = 0;
};

}  // namespace pennantry
