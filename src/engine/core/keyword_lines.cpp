/*
 * Splits data file lines into keyword and rest, cutting comments first and trimming with
 * TrimSpaces, and defines the error that points at a line.
 */
#include "engine/core/keyword_lines.h"

namespace engine {

namespace {

constexpr std::string_view kSpaces = " \t";

}  // namespace

std::string TrimSpaces(std::string_view text)
{
    const auto begin = text.find_first_not_of(kSpaces);
    if (begin == std::string_view::npos) {
        return {};
    }
    const auto end = text.find_last_not_of(kSpaces);
    return std::string(text.substr(begin, end - begin + 1));
}

std::vector<KeywordLine> ReadKeywordLines(const std::vector<std::string>& lines)
{
    std::vector<KeywordLine> statements;
    for (size_t i = 0; i < lines.size(); ++i) {
        std::string_view text = lines[i];
        text = text.substr(0, text.find('#'));
        const std::string line = TrimSpaces(text);
        if (line.empty()) {
            continue;
        }
        // The line is trimmed and not empty, so the keyword has at least one character; "team  Red
        // Sox # x" gives "team" and "Red Sox".
        const auto space = line.find_first_of(kSpaces);
        KeywordLine statement;
        // Counts skipped lines too, so it matches the position in `lines`.
        statement.line = static_cast<int>(i) + 1;
        statement.keyword = line.substr(0, space);
        if (space != std::string::npos) {
            statement.rest = TrimSpaces(std::string_view(line).substr(space));
        }
        statements.push_back(std::move(statement));
    }
    return statements;
}

// The base is initialized first, so `file` is still whole for the message when moved afterwards.
DataFileError::DataFileError(std::string file, int line, const std::string& message)
    : std::runtime_error(file + ":" + std::to_string(line) + ": " + message), file_(std::move(file)), line_(line)
{
}

}  // namespace engine
