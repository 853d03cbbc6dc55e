/*
 * Looks options up among the arguments by their exact text and turns unfit input into a
 * UsageError. Value does the search; the typed readers go through it and differ in what they do
 * when the option is missing or its text does not fit.
 */
#include <algorithm>
#include <string>

#include "tools/cli/command.h"

namespace pennantry::cli {

bool Args::Flag(const std::string& name) const { return std::find(args_.begin(), args_.end(), name) != args_.end(); }

std::optional<std::string> Args::Value(const std::string& name) const
{
    // The first match wins, so a repeated option keeps its first value.
    for (size_t i = 0; i < args_.size(); ++i) {
        if (args_[i] == name) {
            if (i + 1 == args_.size()) {
                throw UsageError(name + " needs a value");
            }
            return args_[i + 1];
        }
    }
    return std::nullopt;
}

std::string Args::ValueOr(const std::string& name, const std::string& fallback) const
{
    return Value(name).value_or(fallback);
}

std::string Args::Required(const std::string& name) const
{
    const auto value = Value(name);
    if (!value) {
        throw UsageError(name + " is required");
    }
    return *value;
}

std::optional<std::string> Args::Code(const std::string& name) const
{
    const auto code = Value(name);
    if (code && code->empty()) {
        throw UsageError(name + " needs a team code (see pennantry-cli teams)");
    }
    return code;
}

long long Args::Number(const std::string& name, long long fallback, long long max) const
{
    const auto text = Value(name);
    if (!text) {
        return fallback;
    }
    const std::string& t = *text;
    const bool digits = !t.empty() && std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; });
    // Texts of equal length compare as their numbers do. With a max of 13, "7" passes for being
    // shorter and "13" by comparison, while "14", "007" and "" are refused.
    const std::string shownMax = std::to_string(max);
    // Compared as text first, so that no value is parsed past what a number holds.
    const bool inRange = digits && (t == "0" || t[0] != '0') &&
                         (t.size() < shownMax.size() || (t.size() == shownMax.size() && t <= shownMax));
    if (!inRange) {
        throw UsageError(name + " needs a whole number from 0 to " + shownMax + ", not '" + t + "'");
    }
    return std::stoll(t);
}

long long Args::RequiredNumber(const std::string& name, long long max) const
{
    // Called only for its throw; after it the fallback of 0 below cannot be reached.
    Required(name);
    return Number(name, 0, max);
}

}  // namespace pennantry::cli
