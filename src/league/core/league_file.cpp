/*
 * Reads the league text file into a plain LeagueFile and builds the league root from it. Parser
 * checks order, counts and field formats as it goes and throws LeagueFileError with a line number
 * at the first violation. LoadLeagueFile finishes reading before BuildLeague starts, so a bad file
 * leaves the root untouched. The file's order of leagues, divisions and teams is carried through
 * to the root.
 */
#include "league/core/league_file.h"

#include <array>
#include <charconv>
#include <map>

#include "engine/core/keyword_lines.h"
#include "engine/core/text_resources.h"
#include "league/core/pennantry.h"

namespace pennantry {

namespace {

constexpr size_t kDivisionsPerLeague = 4;
constexpr size_t kTeamsPerDivision = 4;
// The order counts as well: StartLeague expects these names in turn, and BuildLeague puts the
// first league into EVR and the second into WVR.
constexpr std::array<const char*, 2> kLeagueNames = {"EVR", "WVR"};

// Empty fields are kept, so "A,,B" gives three fields and an empty text gives one; the caller's
// field count relies on this.
std::vector<std::string> SplitFields(std::string_view text)
{
    std::vector<std::string> fields;
    size_t start = 0;
    for (;;) {
        const size_t comma = text.find(',', start);
        // A length of npos makes substr take the rest, so the last field needs no separate case.
        const size_t length = comma == std::string_view::npos ? comma : comma - start;
        fields.push_back(engine::TrimSpaces(text.substr(start, length)));
        if (comma == std::string_view::npos) {
            return fields;
        }
        start = comma + 1;
    }
}

// The last league in `file_`, and its last division, are the open ones that new statements add to.
// Upper limits are checked on adding, lower limits on closing. Parse moves `file_` out, so a
// Parser serves for one file.
class Parser {
public:
    explicit Parser(std::string fileName) : fileName_(std::move(fileName)) {}

    LeagueFile Parse(const std::vector<std::string>& lines)
    {
        for (const engine::KeywordLine& statement : engine::ReadKeywordLines(lines)) {
            // Set before the statement is handled, because Fail reports this line.
            lineNumber_ = statement.line;
            if (statement.keyword == "league") {
                StartLeague(statement.rest);
            } else if (statement.keyword == "division") {
                StartDivision(statement.rest);
            } else if (statement.keyword == "team") {
                AddTeam(statement.rest);
            } else {
                Fail("unknown statement '" + statement.keyword + "' (expected league, division or team)");
            }
        }
        lineNumber_ = static_cast<int>(lines.size());
        // No later statement closes the last league, so its counts are checked here.
        CloseLeague();
        if (file_.leagues.size() != kLeagueNames.size()) {
            Fail("the file ends after " + std::to_string(file_.leagues.size()) + " league(s); it needs EVR and WVR");
        }
        return std::move(file_);
    }

private:
    [[noreturn]] void Fail(const std::string& message) const { throw LeagueFileError(fileName_, lineNumber_, message); }
    [[noreturn]] void FailAt(int line, const std::string& message) const
    {
        throw LeagueFileError(fileName_, line, message);
    }

    void StartLeague(const std::string& name)
    {
        // Must come before the new league is added, as it checks the last one in the list. A short
        // league is thus reported at its own heading.
        CloseLeague();
        const size_t index = file_.leagues.size();
        if (index >= kLeagueNames.size()) {
            Fail("a third league '" + name + "'; the file holds EVR and WVR only");
        }
        if (name != kLeagueNames[index]) {
            Fail("league '" + name + "' where " + kLeagueNames[index] + " is expected");
        }
        file_.leagues.push_back(LeagueFileLeague{name, {}});
        leagueLine_ = lineNumber_;
    }

    void StartDivision(const std::string& name)
    {
        if (file_.leagues.empty()) {
            Fail("division '" + name + "' before any league");
        }
        if (name.empty()) {
            Fail("a division needs a name");
        }
        // Checks the division before this one; for a league's first division there is nothing to
        // check and it returns at once.
        CloseDivision();
        auto& divisions = file_.leagues.back().divisions;
        if (divisions.size() >= kDivisionsPerLeague) {
            Fail("a fifth division in league " + file_.leagues.back().name + "; a league has four");
        }
        divisions.push_back(LeagueFileDivision{name, {}});
        divisionLine_ = lineNumber_;
    }

    void AddTeam(const std::string& rest)
    {
        if (file_.leagues.empty() || file_.leagues.back().divisions.empty()) {
            Fail("team before any division");
        }
        auto& teams = file_.leagues.back().divisions.back().teams;
        if (teams.size() >= kTeamsPerDivision) {
            Fail("a fifth team in division " + file_.leagues.back().divisions.back().name + "; a division has four");
        }
        const std::vector<std::string> fields = SplitFields(rest);
        // A comma inside a location would make seven fields, so locations can't contain one.
        if (fields.size() != 6) {
            Fail("a team line needs 6 fields (code, location, primary, secondary, alternate, uniform style), found " +
                 std::to_string(fields.size()));
        }
        LeagueFileTeam team;
        team.code = ParseCode(fields[0]);
        team.location = fields[1];
        if (team.location.empty()) {
            Fail("team " + team.code + " needs a location name");
        }
        team.primary = ParseColor(fields[2], "primary");
        team.secondary = ParseColor(fields[3], "secondary");
        team.alternate = ParseColor(fields[4], "alternate");
        team.uniformStyle = ParseStyle(fields[5]);
        // emplace keeps an existing entry, so on a repeat `it->second` is the line of the first
        // use. The map spans both leagues, which makes codes unique in the whole file.
        if (auto [it, added] = codeLines_.emplace(team.code, lineNumber_); !added) {
            Fail("team code " + team.code + " is already used on line " + std::to_string(it->second));
        }
        teams.push_back(std::move(team));
    }

    std::string ParseCode(const std::string& code) const
    {
        bool valid = code.size() >= 2 && code.size() <= 4;
        for (char c : code) {
            valid = valid && c >= 'A' && c <= 'Z';
        }
        if (!valid) {
            Fail("team code '" + code + "' must be 2 to 4 capital letters");
        }
        return code;
    }

    engine::Color32 ParseColor(const std::string& text, const char* which) const
    {
        auto hex = [](char c) -> int {
            if (c >= '0' && c <= '9') {
                return c - '0';
            }
            if (c >= 'A' && c <= 'F') {
                return c - 'A' + 10;
            }
            if (c >= 'a' && c <= 'f') {
                return c - 'a' + 10;
            }
            return -1;
        };
        std::array<int, 3> channels{};
        // The loop runs only on a length of six, so the indexes up to 5 stay within the text.
        bool valid = text.size() == 6;
        for (size_t i = 0; valid && i < channels.size(); ++i) {
            const int high = hex(text[2 * i]);
            const int low = hex(text[2 * i + 1]);
            valid = high >= 0 && low >= 0;
            // "1F" gives 1 * 16 + 15 = 31. A bad digit can leave a wrong value here, but `valid`
            // then stops the loop and Fail throws before a colour is made.
            channels[i] = high * 16 + low;
        }
        if (!valid) {
            Fail(std::string(which) + " colour '" + text + "' must be six hex digits RRGGBB");
        }
        return engine::Color32{static_cast<uint8_t>(channels[0]), static_cast<uint8_t>(channels[1]),
                               static_cast<uint8_t>(channels[2]), 255};
    }

    int ParseStyle(const std::string& text) const
    {
        int style = -1;
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), style);
        // The whole text must be used up: "3x" parses as 3 but stops before the x, and is refused.
        if (ec != std::errc() || end != text.data() + text.size() || style < 0 || style > 5) {
            Fail("uniform style '" + text + "' must be a whole number 0 to 5");
        }
        return style;
    }

    void CloseDivision() const
    {
        if (file_.leagues.empty() || file_.leagues.back().divisions.empty()) {
            return;
        }
        const auto& division = file_.leagues.back().divisions.back();
        // AddTeam already refuses a fifth team, so this catches divisions with too few.
        if (division.teams.size() != kTeamsPerDivision) {
            FailAt(divisionLine_, "division " + division.name + " has " + std::to_string(division.teams.size()) +
                                      " team(s); it needs four");
        }
    }

    void CloseLeague() const
    {
        if (file_.leagues.empty()) {
            return;
        }
        CloseDivision();
        const auto& league = file_.leagues.back();
        if (league.divisions.size() != kDivisionsPerLeague) {
            FailAt(leagueLine_, "league " + league.name + " has " + std::to_string(league.divisions.size()) +
                                    " division(s); it needs four");
        }
    }

    std::string fileName_;
    LeagueFile file_;
    int lineNumber_ = 0;
    int leagueLine_ = 0;
    int divisionLine_ = 0;
    std::map<std::string, int> codeLines_;
};

}  // namespace

LeagueFile ParseLeagueFile(const std::vector<std::string>& lines, const std::string& fileName)
{
    return Parser(fileName).Parse(lines);
}

LeagueFile ReadLeagueFile(const std::filesystem::path& file)
{
    std::vector<std::string> lines;
    try {
        lines = engine::ReadTrimmedLines(file);
    } catch (const std::runtime_error&) {
        throw LeagueFileError(file.string(), 0, "cannot read the league file");
    }
    return ParseLeagueFile(lines, file.string());
}

std::filesystem::path DefaultLeagueFilePath() { return engine::AssetsDir() / "league" / "teams.txt"; }

void BuildLeague(Pennantry& pny, const LeagueFile& file)
{
    // Checked before anything changes, as a second build would add its teams to those already
    // there.
    if (!pny.teams.empty()) {
        throw std::logic_error("the league root already holds its teams");
    }
    std::array<League*, 2> leagues = {&pny.EVR, &pny.WVR};
    for (size_t l = 0; l < file.leagues.size() && l < leagues.size(); ++l) {
        League& league = *leagues[l];
        league.league_name = file.leagues[l].name;
        for (const LeagueFileDivision& d : file.leagues[l].divisions) {
            Division& division = pny.NewDivision(league);
            division.division_name = d.name;
            for (const LeagueFileTeam& t : d.teams) {
                Team& team = pny.NewTeam();
                team.OgLocation = t.location;
                team.ogLocCode = t.code;
                team.league = &league;
                team.division = &division;
                team.ogPrimary = t.primary;
                team.ogSecondary = t.secondary;
                team.ogAlternate = t.alternate;
                team.UniformIdx = t.uniformStyle;
                // Called once the file's values, the league and the division are set, so InitTeam
                // finds them in place.
                team.InitTeam();
                // The division keeps the team's address, so a team must stay where it is while
                // later ones are created.
                division.teams.push_back(&team);
            }
        }
    }
    // These run after the loops, when all 2 * 4 * 4 = 32 teams of a parsed file exist.
    pny.FindUserTeam();
    pny.LoadTeamsDict();
}

void LoadLeagueFile(Pennantry& pny, const std::filesystem::path& file) { BuildLeague(pny, ReadLeagueFile(file)); }

}  // namespace pennantry
