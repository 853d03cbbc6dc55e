#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// The game's one typeface, DejaVu Sans (package fonts-dejavu-core). Looked
// for in $PENNANTRY_FONT, assets/fonts/, then the system font folders.
std::optional<std::filesystem::path> FindFontFile(bool bold = false);
// The message shown when it is missing.
std::string MissingFontMessage();

}  // namespace engine
