#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The assets folder: $PENNANTRY_ASSETS_DIR, else assets/ beside the executable
// (or one level up), else the source tree's assets/ that the build knows.
const std::filesystem::path& AssetsDir();
// Points AssetsDir at another folder (tests, tools); an empty path restores the search.
void SetAssetsDir(const std::filesystem::path& dir);

// A text resource: the lines of a file under assets/, each with trailing white
// space trimmed. Read once and cached; `relative` is a path inside assets/.
// Throws std::runtime_error naming the file when it is missing or escapes assets/.
const std::vector<std::string>& TextResourceLines(std::string_view relative);

// The same trimming for a file anywhere (not cached).
std::vector<std::string> ReadTrimmedLines(const std::filesystem::path& file);

}  // namespace engine
