#pragma once

#include <string_view>

namespace engine {

// The one debug log. Tools write it to stderr, the game to a file in the data
// folder; tests are quiet (PENNANTRY_QUIET_LOG=1 or SetLogQuiet(true)).
void Log(std::string_view line);

void SetLogQuiet(bool quiet);
bool LogQuiet();
// Sends the log to a file (appended), or back to stderr with an empty path.
// Returns false when the file cannot be opened; the log then stays on stderr.
bool SetLogFile(const char* path);

}  // namespace engine
