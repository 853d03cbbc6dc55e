/*
 * Does whole-file work on names relative to the data folder, which DataPath turns into full paths;
 * ReadRegularFile alone takes a path as given. WriteFile and CopyFile both go through WriteWhole,
 * which fills a temporary file beside the target, flushes it, renames it over the target and syncs
 * the folder, with Reached calling the hook between steps. CreateTemporary builds the temporary
 * name and TemporaryFileWriter parses it for RemoveStaleTemporaryFiles, so the two must change
 * together. The hook and the name counter are the only state kept between calls.
 */
#include "engine/core/files.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kTemporarySuffix = ".tmp";

WriteStepHook& StepHook()
{
    static WriteStepHook hook;
    return hook;
}

void Reached(WriteStep step, const fs::path& target)
{
    if (StepHook()) {
        StepHook()(step, target);
    }
}

// `err` is a parameter so that errno is read at the throw, before the string building here can
// change it.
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
        // Cleared even when close reports an error, so the destructor does not close the number
        // again after another open may have reused it.
        fd_ = -1;
        return result;
    }

private:
    int fd_;
};

// write may take only part of the data, so the loop goes on with the rest: of 10 bytes with 4
// taken, 6 are left. Empty data makes no call and leaves the file empty.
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
        // For a target "season.txt" written first by process 4321 this gives
        // ".season.txt.4321-1.tmp". It must be in the target's own folder, since rename cannot
        // cross file systems.
        const fs::path temp = target.parent_path() /
            ("." + target.filename().string() + "." + std::to_string(::getpid()) + "-" +
             std::to_string(++counter) + std::string(kTemporarySuffix));
        // O_EXCL makes open fail if the name is taken, for instance by a leftover of an earlier
        // process with the same id; the loop then tries the next counter.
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
        Reached(WriteStep::kTemporaryCreated, target);
        WriteAll(fd.get(), content, temp);
        Reached(WriteStep::kTemporaryWritten, target);
        // Must come before the rename: otherwise the new name could reach the disk ahead of the
        // content, and a crash would leave a short or empty target.
        if (::fsync(fd.get()) != 0) {
            throw Failure("cannot flush", temp, errno);
        }
        if (fd.Close() != 0) {
            throw Failure("cannot close", temp, errno);
        }
        Reached(WriteStep::kTemporaryFlushed, target);
        if (::rename(temp.c_str(), target.c_str()) != 0) {
            throw Failure("cannot replace", target, errno);
        }
    } catch (...) {
        ::unlink(temp.c_str());
        throw;
    }
    // Outside the try block because the temporary name is gone by now: a throw from here on
    // reports an error but leaves the new content in place.
    Reached(WriteStep::kRenamed, target);
    SyncFolder(target.parent_path());
}

}  // namespace

std::string ReadFile(std::string_view relative, size_t maxBytes) { return ReadRegularFile(DataPath(relative), maxBytes); }

std::string ReadRegularFile(const fs::path& path, size_t maxBytes)
{
    // Non-blocking, so that opening a pipe cannot wait for a writer; it is refused below.
    Fd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (fd.get() < 0) {
        throw Failure("cannot open", path, errno);
    }
    struct stat info {};
    // Asks about the open descriptor, not the path, so the checks and the reads below concern the
    // same file even if the path is replaced meanwhile.
    if (::fstat(fd.get(), &info) != 0) {
        throw Failure("cannot look at", path, errno);
    }
    if (!S_ISREG(info.st_mode)) {
        throw FileError("cannot read " + path.string() + ": not a regular file");
    }
    const auto tooLong = [&] {
        return FileError("cannot read " + path.string() + ": longer than " + std::to_string(maxBytes) + " bytes");
    };
    if (static_cast<unsigned long long>(info.st_size) > maxBytes) {
        throw tooLong();
    }
    std::string content;
    // The reported size is only a hint for the allocation; the loop reads until read returns 0.
    content.reserve(static_cast<size_t>(info.st_size));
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
        // A file that grows while it is read is held to the same limit.
        if (static_cast<size_t>(n) > maxBytes - content.size()) {
            throw tooLong();
        }
        // The check above keeps content.size() at or below maxBytes, so its subtraction cannot
        // wrap. With a limit of 100 and 90 bytes held, 10 more are accepted and 11 are refused.
        content.append(buffer, static_cast<size_t>(n));
    }
}

void WriteFile(std::string_view relative, std::string_view content)
{
    WriteWhole(DataPath(relative), content);
}

void CopyFile(std::string_view from, std::string_view to)
{
    // Resolved first, so a bad `to` is refused before the source is read. The whole source is held
    // in memory before the write begins.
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

void RenameFile(std::string_view from, std::string_view to)
{
    const fs::path source = DataPath(from);
    const fs::path target = DataPath(to);
    if (::rename(source.c_str(), target.c_str()) != 0) {
        throw Failure("cannot rename " + source.string() + " to", target, errno);
    }
    SyncFolder(target.parent_path());
}

bool FileExists(std::string_view relative)
{
    const fs::path path = DataPath(relative);
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        // ENOTDIR means that a parent in the path is itself a file, so nothing can exist below it.
        if (errno == ENOENT || errno == ENOTDIR) {
            return false;
        }
        throw Failure("cannot look at", path, errno);
    }
    return S_ISREG(info.st_mode);
}

std::vector<std::string> ListFiles(std::string_view pattern)
{
    // The explicit length 2 keeps the NUL in the searched set; without it the view would end at
    // the slash.
    if (pattern.empty() || pattern.find_first_of(std::string_view("/\0", 2)) != std::string_view::npos) {
        throw FileError("bad file pattern \"" + std::string(pattern) + "\": one file name with * and ? expected");
    }
    const fs::path& dir = EnsureDataDir();
    const bool showHidden = pattern.front() == '.';
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename().string();
        // Kept apart from `ec`, so an entry that vanishes during the listing is skipped instead of
        // ending it with an error.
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

std::optional<long> TemporaryFileWriter(std::string_view name)
{
    if (name.size() < 2 || name.front() != '.' || !name.ends_with(kTemporarySuffix)) {
        return std::nullopt;
    }
    // Traced for ".season.txt.4321-1.tmp": without the suffix the last dot is at 11 and the last
    // dash at 16, giving pid "4321" and counter "1". A dot at 0 means there is no target part, as
    // in ".4321-1.tmp".
    name.remove_suffix(kTemporarySuffix.size());
    const size_t dot = name.rfind('.');
    const size_t dash = name.rfind('-');
    if (dot == 0 || dot == std::string_view::npos || dash == std::string_view::npos || dash < dot) {
        return std::nullopt;
    }
    const std::string_view pid = name.substr(dot + 1, dash - dot - 1);
    const std::string_view counter = name.substr(dash + 1);
    auto digits = [](std::string_view s) {
        // Nine digits at most, so stol cannot overflow even a 32-bit long.
        return !s.empty() && s.size() <= 9 && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    if (!digits(pid) || !digits(counter)) {
        return std::nullopt;
    }
    return std::stol(std::string(pid));
}

std::vector<std::string> RemoveStaleTemporaryFiles()
{
    std::vector<std::string> removed;
    for (const std::string& name : ListFiles(".*" + std::string(kTemporarySuffix))) {
        const auto writer = TemporaryFileWriter(name);
        if (!writer) {
            continue;
        }
        // Signal 0 sends nothing and only tests whether the process exists; another error, such as
        // EPERM, means it does, so its file stays. This process's own files count as stale, so
        // call this only while it has no write under way.
        const bool stale = *writer == ::getpid() || (::kill(static_cast<pid_t>(*writer), 0) != 0 && errno == ESRCH);
        if (stale && DeleteFile(name)) {
            removed.push_back(name);
        }
    }
    return removed;
}

void SetWriteStepHook(WriteStepHook hook) { StepHook() = std::move(hook); }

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
            // Lets the last star swallow one more character and retries the pattern after it. For
            // "a.b.txt" and "*.txt", the first dot matches but "b" fails against "t", so the star
            // grows until it covers "a.b".
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    // Stars left over match an empty run, so "log*" accepts "log".
    while (p < pattern.size() && pattern[p] == '*') {
        ++p;
    }
    return p == pattern.size();
}

}  // namespace engine
