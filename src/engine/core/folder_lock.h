#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/core/data_folder.h"

namespace engine {

// Another process holds the data folder for writing. `holder` is its process
// id, or 0 when it has not written it yet.
class FolderInUse : public FileError {
public:
    FolderInUse(const std::string& what, long holder) : FileError(what), holder_(holder) {}
    long holder() const { return holder_; }

private:
    long holder_;
};

// One writer per data folder: an exclusive advisory lock (flock) on a small
// file in the folder, holding the writer's process id. The kernel drops the
// lock when the process ends, however it ends, so a killed writer never
// blocks the next one; readers never take it.
//
// Within one process every holder of the same folder shares one lock, which
// is released when the last of them lets it go. A child made by fork() does
// not inherit it as its own: its own Acquire is refused while the parent holds it.
class DataFolderLock {
public:
    static constexpr std::string_view kFileName = "pennantry.lock";

    // The lock of the data folder now in use, taken if this process does not
    // hold it yet. FolderInUse naming the holder when another process has it;
    // FileError when the folder cannot be written.
    static std::shared_ptr<const DataFolderLock> Acquire();

    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    const std::filesystem::path& Folder() const { return folder_; }
    // False in a child made by fork() from the holder.
    bool HeldByThisProcess() const;

private:
    DataFolderLock(std::filesystem::path folder, int fd);

    std::filesystem::path folder_;
    int fd_;
    long owner_;
};

}  // namespace engine
