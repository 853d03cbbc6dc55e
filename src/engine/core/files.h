#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/data_folder.h"

namespace engine {

// Whole-file operations on the data folder. Every path is relative to the folder
// and checked by DataPath; every failure throws FileError, nothing is swallowed.

// The whole content of a file.
std::string ReadFile(std::string_view relative);

// Writes `content` as the whole file: to a temporary name in the same folder,
// flushed to disk, then renamed over the old file, and the folder synced, so a
// crash leaves either the old file or the new one. A failure before the rename
// leaves the old file as it was and removes the temporary file; a failure to
// sync the folder after it is reported too, with the new file in place.
void WriteFile(std::string_view relative, std::string_view content);

// Copies `from` over `to` (replacing it) in the same atomic way as WriteFile.
void CopyFile(std::string_view from, std::string_view to);

// Deletes a file; returns whether it existed. A missing file is not an error.
bool DeleteFile(std::string_view relative);

// Whether a regular file of that name exists.
bool FileExists(std::string_view relative);

// Names of the regular files directly in the data folder that match `pattern`,
// sorted by name. Names beginning with "." (temporary files) are listed only by a
// pattern that itself begins with ".".
std::vector<std::string> ListFiles(std::string_view pattern);

// A simple glob on one file name: "*" matches any run of characters, "?" any one
// character, everything else itself.
bool MatchesPattern(std::string_view name, std::string_view pattern);

}  // namespace engine
