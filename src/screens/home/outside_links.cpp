/*
 * Turns the lines of a keyword file into the addresses of the privacy policy and the social pages,
 * and opens them for the two components. Both go through OutsideLinks, which parses the file on
 * its first call and returns the same set afterwards.
 */
#include "screens/home/outside_links.h"

#include "engine/core/keyword_lines.h"
#include "engine/core/outside_link.h"
#include "engine/core/text_resources.h"

namespace pennantry {

namespace {

constexpr const char* kLinksFile = "links/outside_links.txt";
constexpr const char* kPrivacy = "privacy";

}  // namespace

OutsideLinkSet ReadOutsideLinks(const std::vector<std::string>& lines, const std::string& fileName)
{
    OutsideLinkSet links;
    // Holds the line on which a page was given, with 0 for not yet seen, so it relies on line
    // numbers starting at 1.
    std::array<int, kSocialPages.size() + 1> lineOf{};  // the privacy page last
    for (const engine::KeywordLine& statement : engine::ReadKeywordLines(lines)) {
        // "privacy" keeps index 5 and the policy's address; "chat" finds index 2. A search that
        // runs to 5 means an unknown page.
        size_t index = kSocialPages.size();
        std::string* address = &links.privacyPolicy;
        if (statement.keyword != kPrivacy) {
            index = 0;
            while (index < kSocialPages.size() && statement.keyword != kSocialPages[index].name) {
                ++index;
            }
            if (index == kSocialPages.size()) {
                throw engine::DataFileError(fileName, statement.line,
                                            "unknown page '" + statement.keyword +
                                                "' (expected privacy, posts, photos, chat, videos or forum)");
            }
            address = &links.social[index];
        }
        if (lineOf[index] != 0) {
            throw engine::DataFileError(fileName, statement.line,
                                        "page '" + statement.keyword + "' again (first on line " +
                                            std::to_string(lineOf[index]) + ")");
        }
        if (!engine::IsOutsideLink(statement.rest)) {
            throw engine::DataFileError(fileName, statement.line,
                                        "'" + statement.rest + "' is not a plain http:// or https:// address");
        }
        lineOf[index] = statement.line;
        *address = statement.rest;
    }
    // A missing page has no line of its own, so the error gives the file's line count.
    const int end = static_cast<int>(lines.size());
    if (lineOf.back() == 0) {
        throw engine::DataFileError(fileName, end, "no address for the page 'privacy'");
    }
    for (size_t i = 0; i < kSocialPages.size(); ++i) {
        if (lineOf[i] == 0) {
            throw engine::DataFileError(fileName, end, std::string("no address for the page '") + kSocialPages[i].name + "'");
        }
    }
    return links;
}

const OutsideLinkSet& OutsideLinks()
{
    // If reading throws, the static stays uninitialised and the next call tries again.
    static const OutsideLinkSet links =
        ReadOutsideLinks(engine::TextResourceLines(kLinksFile), (engine::AssetsDir() / kLinksFile).string());
    return links;
}

void ExternalLink::PrivacyPolicy() { engine::OpenOutsideLink(OutsideLinks().privacyPolicy); }

void SocialMedia::OpenPage(size_t page)
{
    // A negative number converted to size_t becomes huge, so this one test rejects it too.
    if (page < kSocialPages.size()) {
        engine::OpenOutsideLink(OutsideLinks().social[page]);
    }
}

}  // namespace pennantry
