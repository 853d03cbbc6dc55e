#pragma once

#include <filesystem>
#include <stdexcept>
#include <string_view>

namespace engine {

// Any failure of a data-folder operation, or a path that would leave the folder.
// The message names the file and the reason.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Where the data folder is by default: `pennantryDataDir` if set, else
// `xdgDataHome`/pennantry (an absolute one only), else `home`/.local/share/pennantry.
// Null or empty means unset. Throws FileError when none of them gives a folder.
std::filesystem::path ResolveDataDir(const char* pennantryDataDir, const char* xdgDataHome, const char* home);

// The data folder: set by SetDataDir, else resolved once from $PENNANTRY_DATA_DIR,
// $XDG_DATA_HOME and $HOME. Always absolute. Not created by this call.
const std::filesystem::path& DataDir();
// Points the data folder elsewhere (tools' --dir, tests); an empty path restores the default.
void SetDataDir(const std::filesystem::path& dir);
// Creates the data folder if it is missing and returns it.
const std::filesystem::path& EnsureDataDir();

// The full path of `relative` inside the data folder (which it creates). Rejects an
// empty path, an absolute one, any ".." part, a NUL character, a path naming the
// folder itself, and anything that resolves outside the folder through a link.
std::filesystem::path DataPath(std::string_view relative);

}  // namespace engine
