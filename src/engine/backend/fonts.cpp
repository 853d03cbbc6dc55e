/*
 * Finds the font file by trying candidate paths in order of preference and returning the first
 * that is a regular file.
 */
#include "engine/backend/fonts.h"

#include <cstdlib>
#include <system_error>
#include <vector>

#include "engine/core/text_resources.h"

namespace engine {

std::optional<std::filesystem::path> FindFontFile(bool bold)
{
    const char* file = bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
    std::vector<std::filesystem::path> candidates;
    // The variable names one file, so it is used for the regular face only; an empty value counts
    // as unset.
    if (const char* env = std::getenv("PENNANTRY_FONT"); env != nullptr && env[0] != '\0' && !bold) {
        candidates.emplace_back(env);
    }
    candidates.push_back(AssetsDir() / "fonts" / file);
    for (const char* dir : {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/dejavu", "/usr/local/share/fonts"}) {
        candidates.push_back(std::filesystem::path(dir) / file);
    }
    for (const auto& c : candidates) {
        std::error_code ec;
        // The error_code overload turns an unreadable path into false instead of an exception, and
        // the search goes on.
        if (std::filesystem::is_regular_file(c, ec)) {
            return c;
        }
    }
    return std::nullopt;
}

std::string MissingFontMessage()
{
    return "pennantry: the font DejaVu Sans was not found (looked in $PENNANTRY_FONT, assets/fonts/ and "
           "/usr/share/fonts/truetype/dejavu/); install the package fonts-dejavu-core";
}

}  // namespace engine
