/*
 * Builds the text of a save error from the parts of its place that are known, in the order
 * section, record, field.
 */
#include "league/save/save_error.h"

#include <utility>

namespace pennantry {

std::string SavePlace::Describe() const
{
    std::string text;
    if (sectionIndex >= 0) {
        text = "section " + std::to_string(sectionIndex);
        if (!section.empty()) {
            text += " (" + section + ")";
        }
    }
    for (const std::string* part : {&record, &field}) {
        if (part->empty()) {
            continue;
        }
        if (!text.empty()) {
            text += ", ";
        }
        text += (part == &field ? "field " : "") + *part;
    }
    return text.empty() ? "save text" : text;
}

// The base is initialised first, so Describe reads place before the move into place_ empties it.
SaveFormatError::SaveFormatError(SavePlace place, const std::string& problem)
    : std::runtime_error(place.Describe() + ": " + problem), place_(std::move(place)), problem_(problem)
{
}

}  // namespace pennantry
