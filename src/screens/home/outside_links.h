#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace pennantry {

// The game's pages on five social services, in the order the home page
// lists them: the name in the links file and the button's label.
struct SocialPage {
    const char* name;
    const char* label;
};
inline constexpr std::array<SocialPage, 5> kSocialPages = {{
    {"posts", "Posts"},
    {"photos", "Photos"},
    {"chat", "Community chat"},
    {"videos", "Videos"},
    {"forum", "Forum"},
}};

// The outside addresses, a setting of the game (assets/links/outside_links.txt).
struct OutsideLinkSet {
    std::string privacyPolicy;
    // By kSocialPages' order.
    std::array<std::string, kSocialPages.size()> social;
};

// The addresses among `lines` of the file `fileName`: each page once, each
// address a plain web address (engine::IsOutsideLink); anything else throws
// engine::DataFileError naming the line.
OutsideLinkSet ReadOutsideLinks(const std::vector<std::string>& lines, const std::string& fileName);
// The game's links file, read once; checked at start-up.
const OutsideLinkSet& OutsideLinks();

// Opens the full privacy policy in the desktop's browser.
class ExternalLink : public engine::Component {
public:
    void PrivacyPolicy();
};

// Opens one of the game's social pages in the desktop's browser.
class SocialMedia : public engine::Component {
public:
    // `page` indexes kSocialPages; any other value opens nothing.
    void OpenPage(size_t page);
};

}  // namespace pennantry
