/*
 * Turns the three tutorial fields of GlobalSettings into one text value and back, with the same
 * boolean and state names in both directions; a value is parsed whole before a field is assigned.
 */
#include "league/save/tutorial_progress.h"

#include <optional>

#include "league/save/save_format.h"
#include "league/save/save_names.h"

namespace pennantry::save {
namespace {

// Accepts just the two texts BoolText gives; anything else is nullopt, which makes the whole value
// fail.
std::optional<bool> BoolFrom(std::string_view text)
{
    if (text == BoolText(true)) {
        return true;
    }
    if (text == BoolText(false)) {
        return false;
    }
    return std::nullopt;
}

}  // namespace

std::string WriteTutorialProgress(const GlobalSettings& g)
{
    std::string out;
    FieldWriter(out).Bool(g.tutorialComplete).Bool(g.tutorialInitiated).Name(
        EnumName(g.tutorialState, kTutorialStateNames));
    return out;
}

bool ReadTutorialProgress(std::string_view value, GlobalSettings& g)
{
    const size_t first = value.find(kFieldSep);
    // In "False,True,roster" the separators stand at 5 and 10. A further one would stay inside the
    // state name.
    const size_t second = first == std::string_view::npos ? first : value.find(kFieldSep, first + 1);
    if (second == std::string_view::npos) {
        return false;
    }
    const auto complete = BoolFrom(value.substr(0, first));
    const auto initiated = BoolFrom(value.substr(first + 1, second - first - 1));
    const auto state = EnumFromName<TutorialState>(value.substr(second + 1), kTutorialStateNames);
    if (!complete || !initiated || !state) {
        return false;
    }
    g.tutorialComplete = *complete;
    g.tutorialInitiated = *initiated;
    g.tutorialState = *state;
    return true;
}

}  // namespace pennantry::save
