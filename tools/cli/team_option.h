#pragma once

#include <optional>
#include <string>

#include "tools/cli/command.h"

namespace pennantry {
class Pennantry;
class Team;
}

namespace pennantry::cli {

// The team whose fixed code `code` is, given after `option` ("--user",
// "--home"); a UsageError for a code no team has.
Team& TeamByCode(const Pennantry& pny, const std::string& option, const std::string& code);
// The team given after `option`, or the league's first team when the option
// is absent.
Team& TeamOrFirst(const Pennantry& pny, const std::string& option, const std::optional<std::string>& code);

}  // namespace pennantry::cli
