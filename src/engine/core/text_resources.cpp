/*
 * Finds the assets folder and serves its text files as trimmed lines. An override wins over the
 * search, whose result is kept after the first time. Files are cached by relative path, so the
 * cache belongs to the folder in force when they were read.
 */
#include "engine/core/text_resources.h"

#include <cstdlib>
#include <fstream>
#include <map>
#include <stdexcept>
#include <system_error>

#include <unistd.h>

namespace engine {
namespace {

std::filesystem::path& OverrideDir()
{
    static std::filesystem::path dir;
    return dir;
}

std::filesystem::path ExecutableDir()
{
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    // An empty path on failure makes the search skip both places near the executable.
    return ec ? std::filesystem::path() : exe.parent_path();
}

std::filesystem::path SearchAssetsDir()
{
    if (const char* env = std::getenv("PENNANTRY_ASSETS_DIR"); env != nullptr && env[0] != '\0') {
        return env;
    }
    std::error_code ec;
    const auto exeDir = ExecutableDir();
    // For /opt/game/bin/app this tries /opt/game/bin/assets, then /opt/game/assets. Requiring a
    // league folder inside passes over an unrelated assets folder.
    for (const auto& candidate : {exeDir / "assets", exeDir.parent_path() / "assets"}) {
        if (!exeDir.empty() && std::filesystem::is_directory(candidate / "league", ec)) {
            return candidate;
        }
    }
    return PENNANTRY_SOURCE_ASSETS_DIR;
}

std::map<std::string, std::vector<std::string>, std::less<>>& Cache()
{
    static std::map<std::string, std::vector<std::string>, std::less<>> cache;
    return cache;
}

}  // namespace

const std::filesystem::path& AssetsDir()
{
    static std::filesystem::path searched;
    if (!OverrideDir().empty()) {
        return OverrideDir();
    }
    if (searched.empty()) {
        searched = SearchAssetsDir();
    }
    return searched;
}

void SetAssetsDir(const std::filesystem::path& dir)
{
    OverrideDir() = dir;
    // Keys do not name the folder, so old entries would hide the new folder's files. Clearing also
    // invalidates references that TextResourceLines has returned.
    Cache().clear();
}

std::vector<std::string> ReadTrimmedLines(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot read text resource " + file.string());
    }
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line)) {
        const auto end = line.find_last_not_of(" \t\r\n\v\f");
        // A blank line stays as an empty entry, so indexes still match the file's line order.
        line.erase(end == std::string::npos ? 0 : end + 1);
        lines.push_back(line);
    }
    return lines;
}

const std::vector<std::string>& TextResourceLines(std::string_view relative)
{
    auto& cache = Cache();
    if (auto it = cache.find(relative); it != cache.end()) {
        return it->second;
    }
    const std::filesystem::path rel(relative);
    // Normalizing brings an escape to the front: "a/../../x" becomes "../x" and is refused, while
    // "a/../b" passes.
    const auto normal = rel.lexically_normal();
    if (rel.is_absolute() || normal.empty() || *normal.begin() == "..") {
        throw std::runtime_error("text resource path leaves assets/: " + std::string(relative));
    }
    auto lines = ReadTrimmedLines(AssetsDir() / rel);
    // Map entries do not move when others are added, so returned references survive later loads. A
    // failed read throws before this point and caches nothing.
    return cache.emplace(std::string(relative), std::move(lines)).first->second;
}

}  // namespace engine
