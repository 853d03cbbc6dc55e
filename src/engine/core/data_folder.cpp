/*
 * Finds the folder that holds the game's data and turns relative names into paths inside it. A
 * folder given to SetDataDir wins; otherwise DataDir uses what ResolveDataDir makes of the
 * environment. DataPath checks the name as text, creates the folder through EnsureDataDir, then
 * checks again with links resolved. Failures are thrown as FileError.
 */
#include "engine/core/data_folder.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <system_error>

namespace engine {
namespace {

namespace fs = std::filesystem;

bool IsSet(const char* value) { return value != nullptr && value[0] != '\0'; }

// A static inside a function is built on first use, so code running during start-up can already
// call it. Access is not locked.
std::optional<fs::path>& OverrideDir()
{
    static std::optional<fs::path> dir;
    return dir;
}

// Whether `path` is `base` itself or lies below it (both already resolved).
bool IsInside(const fs::path& path, const fs::path& base)
{
    // Compares whole path components, not characters: /data/a is inside /data, but /database is
    // not.
    return std::mismatch(base.begin(), base.end(), path.begin(), path.end()).first == base.end();
}

FileError BadPath(std::string_view relative, const char* why)
{
    std::string shown(relative);
    // Messages are often read as C strings, which a NUL would cut short.
    std::replace(shown.begin(), shown.end(), '\0', '?');
    return FileError("bad data file path \"" + shown + "\": " + why);
}

}  // namespace

fs::path ResolveDataDir(const char* pennantryDataDir, const char* xdgDataHome, const char* home)
{
    if (IsSet(pennantryDataDir)) {
        return fs::absolute(pennantryDataDir).lexically_normal();
    }
    // The XDG rules say a relative $XDG_DATA_HOME is invalid and must be ignored.
    if (IsSet(xdgDataHome) && fs::path(xdgDataHome).is_absolute()) {
        return (fs::path(xdgDataHome) / "pennantry").lexically_normal();
    }
    if (IsSet(home)) {
        return (fs::absolute(home) / ".local" / "share" / "pennantry").lexically_normal();
    }
    throw FileError("no data folder: set PENNANTRY_DATA_DIR (HOME is not set)");
}

const fs::path& DataDir()
{
    if (OverrideDir()) {
        return *OverrideDir();
    }
    // The environment is read once, at the first call without an override; later changes to it
    // have no effect. If resolving throws, the next call tries again.
    static const fs::path resolved = ResolveDataDir(
        std::getenv("PENNANTRY_DATA_DIR"), std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
    return resolved;
}

void SetDataDir(const fs::path& dir)
{
    if (dir.empty()) {
        OverrideDir().reset();
    } else {
        OverrideDir() = fs::absolute(dir).lexically_normal();
    }
}

const fs::path& EnsureDataDir()
{
    const fs::path& dir = DataDir();
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec || !fs::is_directory(dir, ec)) {
        throw FileError("cannot create data folder " + dir.string() + ": " +
                        (ec ? ec.message() : std::string("a file of that name is in the way")));
    }
    return dir;
}

fs::path DataPath(std::string_view relative)
{
    if (relative.empty()) {
        throw BadPath(relative, "empty");
    }
    if (relative.find('\0') != std::string_view::npos) {
        throw BadPath(relative, "holds a NUL character");
    }
    const fs::path rel{std::string(relative)};
    if (rel.has_root_path()) {
        throw BadPath(relative, "absolute paths are not allowed");
    }
    // Must come before normalising, which would turn "a/../b" into "b" and hide the "..".
    if (std::any_of(rel.begin(), rel.end(), [](const fs::path& part) { return part == ".."; })) {
        throw BadPath(relative, "\"..\" is not allowed");
    }
    const fs::path normal = rel.lexically_normal();
    // Catches names such as "." and "saves/", which mean a folder.
    if (normal.empty() || normal == "." || !normal.has_filename()) {
        throw BadPath(relative, "names no file");
    }
    const fs::path& base = EnsureDataDir();
    const fs::path full = base / normal;
    // Links inside the folder must not lead out of it.
    std::error_code ec;
    // The weak form accepts a file that does not exist yet. The base is resolved too, since it may
    // itself be reached through a link.
    const fs::path realBase = fs::weakly_canonical(base, ec);
    const fs::path realFull = ec ? fs::path() : fs::weakly_canonical(full, ec);
    if (ec) {
        throw FileError("cannot resolve data file " + full.string() + ": " + ec.message());
    }
    if (!IsInside(realFull, realBase) || realFull == realBase) {
        throw BadPath(relative, "resolves outside the data folder");
    }
    return full;
}

}  // namespace engine
