/*
 * Turns team codes from command-line options into Team references, reporting an unknown code as a
 * UsageError that names the option.
 */
#include "tools/cli/team_option.h"

#include "league/core/pennantry.h"

namespace pennantry::cli {

Team& TeamByCode(const Pennantry& pny, const std::string& option, const std::string& code)
{
    const auto it = pny.teamsDict.find(code);
    if (it == pny.teamsDict.end()) {
        throw UsageError(option + ": no team has the code '" + code + "' (see pennantry-cli teams)");
    }
    return *it->second;
}

Team& TeamOrFirst(const Pennantry& pny, const std::string& option, const std::optional<std::string>& code)
{
    // front() needs a non-empty team list when no code is given.
    return code ? TeamByCode(pny, option, *code) : *pny.teams.front();
}

}  // namespace pennantry::cli
