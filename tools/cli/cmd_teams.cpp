// pennantry-cli teams [--json]: the 32 teams by league and division.
#include <cstdio>

#include "league/core/league_file.h"
#include "league/core/pennantry.h"
#include "tools/cli/command.h"
#include "tools/cli/teams_json.h"

namespace pennantry::cli {

namespace {

int RunTeams(const Args& args)
{
    Pennantry pny;
    // Must come before either output, since both only read what is loaded into pny here.
    LoadLeagueFile(pny);
    if (args.Flag("--json")) {
        std::printf("%s\n", TeamsJson(pny).dump(2).c_str());
        return 0;
    }
    // Takes addresses so that the loop visits the two leagues in place instead of copying them.
    for (const League* league : {&pny.EVR, &pny.WVR}) {
        std::printf("%s\n", league->league_name.c_str());
        for (const Division* division : league->divisions) {
            std::printf("  %s\n", division->division_name.c_str());
            for (const Team* team : division->teams) {
                // Pads the code to four columns so the names line up; a longer code prints whole
                // and pushes its name right.
                std::printf("    %-4s  %s\n", team->location_code.c_str(), team->location.c_str());
            }
        }
    }
    return 0;
}

const Registrar kTeams(Command{"teams", "teams [--json]", RunTeams});

}  // namespace

}  // namespace pennantry::cli
