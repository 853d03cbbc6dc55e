#pragma once

#include <string>
#include <vector>

#include <sys/types.h>

#include "engine/core/outside_link.h"

namespace engine {

// Opens outside pages with the desktop's handler (xdg-open), started as its
// own process with the address as its one argument: no shell ever reads the
// address. The game does not wait for it (a browser started by the handler
// may run for as long as it likes); finished handlers are reaped on the next
// open and when the opener goes.
class DesktopLinkOpener : public LinkOpener {
public:
    // `command` is the program and the arguments before the address.
    explicit DesktopLinkOpener(std::vector<std::string> command = {"xdg-open"});
    ~DesktopLinkOpener() override;
    DesktopLinkOpener(const DesktopLinkOpener&) = delete;
    DesktopLinkOpener& operator=(const DesktopLinkOpener&) = delete;

    bool Open(const std::string& url) override;
    // Waits for every handler started (tests only; the game never waits).
    void WaitForHandlers();

private:
    void Reap(bool wait);

    std::vector<std::string> command_;
    std::vector<pid_t> running_;
};

}  // namespace engine
