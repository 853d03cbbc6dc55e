/*
 * Writes each line plus a newline to one shared destination and flushes at once, so lines already
 * logged are not left in the stream's buffer by a crash.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace engine {
namespace {

struct LogState {
    bool quiet = false;
    std::FILE* file = nullptr;

    LogState()
    {
        const char* env = std::getenv("PENNANTRY_QUIET_LOG");
        // Unset, empty and "0" leave the log on; any other value, even "no", silences it.
        quiet = env != nullptr && std::strcmp(env, "0") != 0 && env[0] != '\0';
    }
    ~LogState()
    {
        if (file != nullptr) {
            std::fclose(file);
        }
    }
};

LogState& State()
{
    static LogState state;
    return state;
}

}  // namespace

void Log(std::string_view line)
{
    LogState& s = State();
    if (s.quiet) {
        return;
    }
    std::FILE* out = s.file != nullptr ? s.file : stderr;
    std::fwrite(line.data(), 1, line.size(), out);
    std::fputc('\n', out);
    std::fflush(out);
}

void SetLogQuiet(bool quiet) { State().quiet = quiet; }

bool LogQuiet() { return State().quiet; }

bool SetLogFile(const char* path)
{
    LogState& s = State();
    // Closing and clearing first means an empty path or a failed open leaves Log falling back to
    // stderr.
    if (s.file != nullptr) {
        std::fclose(s.file);
        s.file = nullptr;
    }
    if (path == nullptr || path[0] == '\0') {
        return true;
    }
    s.file = std::fopen(path, "a");
    return s.file != nullptr;
}

}  // namespace engine
