#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Where outside pages (the privacy policy, the game's social pages) open.
// The window backend installs the desktop's handler; headless runs and tests
// keep the recorder, which opens nothing and remembers what was asked.
class LinkOpener {
public:
    virtual ~LinkOpener() = default;
    // Hands a checked address to the system; false when it could not.
    virtual bool Open(const std::string& url) = 0;
};

class LinkRecorder : public LinkOpener {
public:
    bool Open(const std::string& url) override
    {
        opened.push_back(url);
        return true;
    }
    std::vector<std::string> opened;
};

LinkOpener& CurrentLinkOpener();
// Replaces the opener (null restores a fresh recorder); returns the old one.
std::unique_ptr<LinkOpener> SetLinkOpener(std::unique_ptr<LinkOpener> opener);

// A plain web address: "http://" or "https://", a host, at most 2048
// characters, each one a character a URL may hold unescaped (no spaces,
// quotes, angle brackets or controls), so it cannot be read as an option or
// break out of anything that takes it as one argument.
bool IsOutsideLink(std::string_view url);
// Opens a checked address; a refused one is logged and opens nothing.
bool OpenOutsideLink(std::string_view url);

}  // namespace engine
