/*
 * Starts a handler process for an address and collects finished ones later, so that they do not
 * stay behind as zombies.
 */
#include "engine/backend/desktop_link_opener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>

#include "engine/core/log.h"

extern char** environ;

namespace engine {

DesktopLinkOpener::DesktopLinkOpener(std::vector<std::string> command) : command_(std::move(command)) {}

DesktopLinkOpener::~DesktopLinkOpener() { Reap(false); }

bool DesktopLinkOpener::Open(const std::string& url)
{
    Reap(false);
    if (command_.empty()) {
        return false;
    }
    std::vector<std::string> args = command_;
    args.push_back(url);
    std::vector<char*> argv;
    for (auto& a : args) {
        // These pointers stay valid only because args has its final size before the loop; a later
        // push_back could move the strings.
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int error = posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ);
    if (error != 0) {
        // posix_spawnp returns the error code instead of setting errno.
        Log("ERROR: cannot start '" + command_.front() + "': " + std::strerror(error));
        return false;
    }
    running_.push_back(pid);
    return true;
}

void DesktopLinkOpener::WaitForHandlers() { Reap(true); }

void DesktopLinkOpener::Reap(bool wait)
{
    std::erase_if(running_, [wait](pid_t pid) {
        int status = 0;
        pid_t done = 0;
        do {
            done = waitpid(pid, &status, wait ? 0 : WNOHANG);
        } while (done < 0 && errno == EINTR);
        // With WNOHANG, 0 means still running, so the pid is kept for the next call.
        return done != 0;  // finished, or not ours to wait for any more
    });
}

}  // namespace engine
