/*
 * Stands between a requested address and the installed opener: an address must pass the check
 * before the opener sees it, and both refusals and failed opens are logged. The opener lives in
 * one process-wide slot that starts with a recorder.
 */
#include "engine/core/outside_link.h"

#include "engine/core/log.h"

namespace engine {
namespace {
constexpr size_t kMaxLinkLength = 2048;

std::unique_ptr<LinkOpener>& Slot()
{
    static std::unique_ptr<LinkOpener> opener = std::make_unique<LinkRecorder>();
    return opener;
}

// RFC 3986's unreserved and reserved characters and the percent sign.
bool UrlCharacter(char c)
{
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) {
        return true;
    }
    return std::string_view("-._~:/?#[]@!$&'()*+,;=%").find(c) != std::string_view::npos;
}
// For the log: what was asked, cut short and with anything unprintable shown as '?'.
std::string Printable(std::string_view text)
{
    std::string out(text.substr(0, 200));
    for (char& c : out) {
        c = c >= 0x20 && c < 0x7F ? c : '?';
    }
    return out;
}
}  // namespace

LinkOpener& CurrentLinkOpener() { return *Slot(); }

std::unique_ptr<LinkOpener> SetLinkOpener(std::unique_ptr<LinkOpener> opener)
{
    // The move empties the slot and the next line refills it, so CurrentLinkOpener can dereference
    // it without a check. References taken earlier point to the old opener and last only as long
    // as the returned pointer's object.
    auto old = std::move(Slot());
    Slot() = opener ? std::move(opener) : std::make_unique<LinkRecorder>();
    return old;
}

bool IsOutsideLink(std::string_view url)
{
    if (url.size() > kMaxLinkLength) {
        return false;
    }
    std::string_view rest;
    for (std::string_view scheme : {"https://", "http://"}) {
        if (url.substr(0, scheme.size()) == scheme) {
            rest = url.substr(scheme.size());
        }
    }
    if (rest.empty() || rest.front() == '/') {
        return false;  // no scheme we open, or no host
    }
    for (char c : url) {
        if (!UrlCharacter(c)) {
            return false;
        }
    }
    return true;
}

bool OpenOutsideLink(std::string_view url)
{
    if (!IsOutsideLink(url)) {
        Log("ERROR: refused to open an outside link that is not a plain web address: '" + Printable(url) + "'");
        return false;
    }
    // The failure message can print the address whole, since the check has already limited its
    // length and characters.
    if (!CurrentLinkOpener().Open(std::string(url))) {
        Log("ERROR: the system could not open '" + std::string(url) + "'");
        return false;
    }
    return true;
}

}  // namespace engine
