#include "engine/core/files.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

FileError Failure(const std::string& what, const fs::path& path, int err)
{
    return FileError(what + " " + path.string() + ": " + std::strerror(err));
}

// Closes on scope exit unless released; a close that reports an error matters
// for written files, so writers call Close() themselves.
class Fd {
public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd()
    {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;

    int get() const { return fd_; }
    int Close()
    {
        const int result = ::close(fd_);
        fd_ = -1;
        return result;
    }

private:
    int fd_;
};

void WriteAll(int fd, std::string_view data, const fs::path& path)
{
    while (!data.empty()) {
        const ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            throw Failure("cannot write", path, errno);
        }
        data.remove_prefix(static_cast<size_t>(n));
    }
}

// Makes a rename or unlink in `dir` durable. File systems that cannot sync a
// folder say so with EINVAL; that is not a failure of ours.
void SyncFolder(const fs::path& dir)
{
    Fd fd(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() < 0) {
        throw Failure("cannot open folder", dir, errno);
    }
    if (::fsync(fd.get()) != 0 && errno != EINVAL) {
        throw Failure("cannot sync folder", dir, errno);
    }
}

// Creates a fresh temporary file beside `target`; hidden so that listings skip it.
std::pair<int, fs::path> CreateTemporary(const fs::path& target)
{
    static unsigned counter = 0;
    for (;;) {
        const fs::path temp = target.parent_path() /
            ("." + target.filename().string() + "." + std::to_string(::getpid()) + "-" +
             std::to_string(++counter) + ".tmp");
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            return {fd, temp};
        }
        if (errno != EEXIST) {
            throw Failure("cannot create temporary file", temp, errno);
        }
    }
}

void WriteWhole(const fs::path& target, std::string_view content)
{
    std::error_code ec;
    fs::create_directories(target.parent_path(), ec);
    if (ec) {
        throw FileError("cannot create folder " + target.parent_path().string() + ": " + ec.message());
    }
    auto [rawFd, temp] = CreateTemporary(target);
    Fd fd(rawFd);
    try {
        WriteAll(fd.get(), content, temp);
        if (::fsync(fd.get()) != 0) {
            throw Failure("cannot flush", temp, errno);
        }
        if (fd.Close() != 0) {
            throw Failure("cannot close", temp, errno);
        }
        if (::rename(temp.c_str(), target.c_str()) != 0) {
            throw Failure("cannot replace", target, errno);
        }
    } catch (...) {
        ::unlink(temp.c_str());
        throw;
    }
    SyncFolder(target.parent_path());
}

}  // namespace

std::string ReadFile(std::string_view relative)
{
    const fs::path path = DataPath(relative);
    Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) {
        throw Failure("cannot open", path, errno);
    }
    std::string content;
    char buffer[1 << 16];
    for (;;) {
        const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            throw Failure("cannot read", path, errno);
        }
        if (n == 0) {
            return content;
        }
        content.append(buffer, static_cast<size_t>(n));
    }
}

void WriteFile(std::string_view relative, std::string_view content)
{
    WriteWhole(DataPath(relative), content);
}

void CopyFile(std::string_view from, std::string_view to)
{
    const fs::path target = DataPath(to);
    WriteWhole(target, ReadFile(from));
}

bool DeleteFile(std::string_view relative)
{
    const fs::path path = DataPath(relative);
    if (::unlink(path.c_str()) != 0) {
        if (errno == ENOENT) {
            return false;
        }
        throw Failure("cannot delete", path, errno);
    }
    SyncFolder(path.parent_path());
    return true;
}

bool FileExists(std::string_view relative)
{
    const fs::path path = DataPath(relative);
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        if (errno == ENOENT || errno == ENOTDIR) {
            return false;
        }
        throw Failure("cannot look at", path, errno);
    }
    return S_ISREG(info.st_mode);
}

std::vector<std::string> ListFiles(std::string_view pattern)
{
    if (pattern.empty() || pattern.find_first_of(std::string_view("/\0", 2)) != std::string_view::npos) {
        throw FileError("bad file pattern \"" + std::string(pattern) + "\": one file name with * and ? expected");
    }
    const fs::path& dir = EnsureDataDir();
    const bool showHidden = pattern.front() == '.';
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename().string();
        std::error_code typeEc;
        if ((showHidden || name.front() != '.') && it->is_regular_file(typeEc) && MatchesPattern(name, pattern)) {
            names.push_back(std::move(name));
        }
    }
    if (ec) {
        throw FileError("cannot list data folder " + dir.string() + ": " + ec.message());
    }
    std::sort(names.begin(), names.end());
    return names;
}

bool MatchesPattern(std::string_view name, std::string_view pattern)
{
    // Greedy match that backs up to the last "*" on a mismatch: linear for one
    // star, never exponential.
    size_t n = 0;
    size_t p = 0;
    size_t starP = std::string_view::npos;
    size_t starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == '*') {
            starP = p++;
            starN = n;
        } else if (starP != std::string_view::npos) {
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') {
        ++p;
    }
    return p == pattern.size();
}

}  // namespace engine
