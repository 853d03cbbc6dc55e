#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/data_folder.h"

namespace engine {

// Whole-file operations on the data folder. Every path is relative to the folder
// and checked by DataPath; every failure throws FileError, nothing is swallowed.

// The whole content of a file.
std::string ReadFile(std::string_view relative, size_t maxBytes = SIZE_MAX);

// The whole content of the file at `path`, which may lie anywhere. Refused
// before anything is read when it is not a regular file (a device, a pipe, a
// folder) or holds more than `maxBytes`.
std::string ReadRegularFile(const std::filesystem::path& path, size_t maxBytes = SIZE_MAX);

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

// Renames `from` to `to` inside the folder, replacing `to`, and syncs the folder.
void RenameFile(std::string_view from, std::string_view to);

// Whether a regular file of that name exists.
bool FileExists(std::string_view relative);

// Names of the regular files directly in the data folder that match `pattern`,
// sorted by name. Names beginning with "." (temporary files) are listed only by a
// pattern that itself begins with ".".
std::vector<std::string> ListFiles(std::string_view pattern);

// The writer's process id when `name` is one of WriteFile's temporary files
// (".TARGET.PID-N.tmp"); none for any other name.
std::optional<long> TemporaryFileWriter(std::string_view name);

// Removes the temporary files directly in the data folder that a write of
// this process or of a process no longer running left behind (a kill between
// the write and the rename); a live process's are kept. Returns their names.
std::vector<std::string> RemoveStaleTemporaryFiles();

// The steps of a whole-file write, in order. Tests stop or fail a write at
// each of them to show that a crash or a fault there loses nothing.
enum class WriteStep {
    kTemporaryCreated,  // the empty temporary file exists
    kTemporaryWritten,  // the content is in it
    kTemporaryFlushed,  // and on disk
    kRenamed,           // it replaced the target; the folder is not synced yet
};
// Called at each step of every write with the target's path (nullptr: none).
// A hook that throws makes the write fail there, as a fault of the system would.
using WriteStepHook = std::function<void(WriteStep step, const std::filesystem::path& target)>;
void SetWriteStepHook(WriteStepHook hook);

// A simple glob on one file name: "*" matches any run of characters, "?" any one
// character, everything else itself.
bool MatchesPattern(std::string_view name, std::string_view pattern);

}  // namespace engine
