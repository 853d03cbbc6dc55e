#include "engine/core/folder_lock.h"

#include <cerrno>
#include <cstring>
#include <map>
#include <string>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace engine {
namespace {

// The locks this process holds, by folder; forgotten in a forked child.
struct Held {
    pid_t owner = 0;
    std::map<std::filesystem::path, std::weak_ptr<const DataFolderLock>> locks;
};

Held& HeldLocks()
{
    static Held held;
    if (held.owner != ::getpid()) {
        held.owner = ::getpid();
        held.locks.clear();
    }
    return held;
}

long ReadHolder(int fd)
{
    char text[32] = {};
    const ssize_t n = ::pread(fd, text, sizeof text - 1, 0);
    return n > 0 ? std::strtol(text, nullptr, 10) : 0;
}

// The holder writes its id just after it takes the lock: a refusal in that
// moment waits a little for it, so the message can name the process.
long AwaitHolder(int fd)
{
    long holder = ReadHolder(fd);
    for (int tries = 0; holder <= 0 && tries < 100; ++tries) {
        ::usleep(2000);
        holder = ReadHolder(fd);
    }
    return holder;
}

}  // namespace

std::shared_ptr<const DataFolderLock> DataFolderLock::Acquire()
{
    const std::filesystem::path& folder = EnsureDataDir();
    Held& held = HeldLocks();
    if (auto lock = held.locks[folder].lock()) {
        return lock;
    }
    const std::filesystem::path path = DataPath(kFileName);
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) {
        throw FileError("cannot write the data folder " + folder.string() + ": " + std::strerror(errno));
    }
    int rc = 0;
    while ((rc = ::flock(fd, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
    }
    if (rc != 0) {
        const int err = errno;
        const long holder = err == EWOULDBLOCK ? AwaitHolder(fd) : 0;
        ::close(fd);
        if (err != EWOULDBLOCK) {
            throw FileError("cannot lock the data folder " + folder.string() + ": " + std::strerror(err));
        }
        throw FolderInUse("the data folder " + folder.string() + " is in use by another copy of the game (" +
                              (holder > 0 ? "process " + std::to_string(holder) : std::string("a process")) +
                              "); one copy at a time may write it",
                          holder);
    }
    // Only a reader of the refusal looks at the id: a failure to write it is no failure of the lock.
    const std::string pid = std::to_string(::getpid()) + "\n";
    // Written over the old id, then cut to length, so a reader never finds the file empty.
    if (::pwrite(fd, pid.data(), pid.size(), 0) == static_cast<ssize_t>(pid.size())) {
        [[maybe_unused]] const int rc2 = ::ftruncate(fd, static_cast<off_t>(pid.size()));
    }
    std::shared_ptr<const DataFolderLock> lock(new DataFolderLock(folder, fd));
    held.locks[folder] = lock;
    return lock;
}

DataFolderLock::DataFolderLock(std::filesystem::path folder, int fd)
    : folder_(std::move(folder)), fd_(fd), owner_(::getpid())
{
}

bool DataFolderLock::HeldByThisProcess() const { return owner_ == ::getpid(); }

DataFolderLock::~DataFolderLock()
{
    // Closing the last descriptor of the open file drops the lock.
    ::close(fd_);
}

}  // namespace engine
