#pragma once

#include <stdexcept>
#include <string>

namespace pennantry {

// Where in a save text a read went wrong: the section (by index and name), the
// record inside it ("team 7 (KSR), player 3") and the field ("age"). Any part
// may be empty when the fault lies above it (a missing section has no record).
struct SavePlace {
    int sectionIndex = -1;
    std::string section;
    std::string record;
    std::string field;

    // "section 4 (teams), team 7 (KSR), player 3, field age"
    std::string Describe() const;
};

// A save text that cannot be read. The message names the place and the problem,
// e.g. "section 4 (teams), team 7 (KSR), player 3, field age: 'x1' is not a whole number".
class SaveFormatError : public std::runtime_error {
public:
    SaveFormatError(SavePlace place, const std::string& problem);

    const SavePlace& place() const { return place_; }
    const std::string& problem() const { return problem_; }

private:
    SavePlace place_;
    std::string problem_;
};

}  // namespace pennantry
