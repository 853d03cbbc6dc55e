#pragma once

#include <exception>
#include <filesystem>
#include <functional>
#include <string>

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

namespace engine_test {

// Runs `body` in a child process (made by fork) and returns what it returned:
// by convention what went wrong, or "" when all went well. An exception in
// the body is returned as its message; a child that dies says so.
inline std::string RunInChild(const std::function<std::string()>& body)
{
    int fds[2];
    if (::pipe(fds) != 0) {
        return "cannot make a pipe";
    }
    const pid_t child = ::fork();
    if (child < 0) {
        return "cannot fork";
    }
    if (child == 0) {
        ::close(fds[0]);
        std::string result;
        try {
            result = body();
        } catch (const std::exception& e) {
            result = std::string("threw: ") + e.what();
        }
        [[maybe_unused]] const ssize_t n = ::write(fds[1], result.data(), result.size());
        ::_exit(0);
    }
    ::close(fds[1]);
    std::string result;
    char buffer[4096];
    for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;) {
        result.append(buffer, static_cast<size_t>(n));
    }
    ::close(fds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status)) {
        result += " (the child died)";
    }
    return result;
}

// The user and group that own nothing (Debian's "nobody" and "nogroup").
inline constexpr uid_t kNobody = 65534;
inline constexpr gid_t kNoGroup = 65534;

// Lets every user read and enter `path` and the folders above it up to the
// system's temporary folder (a test folder is private to its owner).
inline void OpenForReading(const std::filesystem::path& path)
{
    const auto temp = std::filesystem::temp_directory_path();
    for (auto p = path; !p.empty() && p != temp && p != p.root_path(); p = p.parent_path()) {
        std::filesystem::permissions(p, std::filesystem::perms::others_read | std::filesystem::perms::others_exec |
                                            std::filesystem::perms::group_read | std::filesystem::perms::group_exec,
                                     std::filesystem::perm_options::add);
    }
}

// RunInChild as a user without write rights to files it did not make: as
// "nobody" when the tests run as root (root writes through any folder
// permission, and CI runs as root), else as the user itself, for whom a
// folder without write permission is enough.
inline std::string RunWithoutWriteRights(const std::function<std::string()>& body)
{
    return RunInChild([&]() -> std::string {
        if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setgid(kNoGroup) != 0 || ::setuid(kNobody) != 0)) {
            return "cannot become the user nobody";
        }
        return body();
    });
}

}  // namespace engine_test
