#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The plain format of the game's data files (the league file, the ballpark
// files): one statement a line, a keyword first and its text after it. "#"
// starts a comment that runs to the end of the line, and blank lines are
// skipped, so every data file comments and trims the same way.
struct KeywordLine {
    int line = 0;  // from 1, for the messages that point at it
    std::string keyword;
    std::string rest;  // the text after the keyword, trimmed; empty when there is none
};

// The statements among `lines`, in order.
std::vector<KeywordLine> ReadKeywordLines(const std::vector<std::string>& lines);

// `text` without the spaces and tabs at either end.
std::string TrimSpaces(std::string_view text);

// A fault in a data file, reported as "file:line: message".
class DataFileError : public std::runtime_error {
public:
    DataFileError(std::string file, int line, const std::string& message);
    const std::string& file() const { return file_; }
    int line() const { return line_; }

private:
    std::string file_;
    int line_;
};

}  // namespace engine
