/*
 * Makes up one franchise event at a time: a league news line, a commissioner line or a reporter's
 * question about the user team. GameEventTexts reads and checks the text files once. CreateEvent
 * clears the last event, draws the kind and fills eventText; for a question, GetReporterQuestion
 * also picks the players and sets the answers and right_, which IsRight reads by answer index.
 * News lines and reporters are drawn from LooksRandom, while the kind, the question and the
 * players come from RulesRandom.
 */
#include "screens/franchise_event/franchise_event.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>

#include "engine/core/keyword_lines.h"
#include "engine/core/random.h"
#include "engine/core/text_resources.h"
#include "league/core/pennantry.h"
#include "league/views/view_text.h"

namespace pennantry {

namespace {

// Whose ratings a question's ATTR names: a hitter's, a pitcher's, or a
// pitcher's value grades (which only comparisons ask about).
enum class Group { hitter, pitcher, grade };

// Ties the ATTR word of a question to the rating it asks about, so that a new word needs just a
// row in kAttrs.
struct Attr {
    std::string_view name;
    Group group;
    int (*value)(const Player&);
};

constexpr Attr kAttrs[] = {
    {"HIT", Group::hitter, [](const Player& p) { return p.hit; }},
    {"POWER", Group::hitter, [](const Player& p) { return p.power; }},
    {"SPEED", Group::hitter, [](const Player& p) { return p.speed; }},
    {"DEFENSE", Group::hitter, [](const Player& p) { return p.defense; }},
    {"VELOCITY", Group::pitcher, [](const Player& p) { return p.velo; }},
    {"MOVEMENT", Group::pitcher, [](const Player& p) { return p.movement; }},
    {"CONTROL", Group::pitcher, [](const Player& p) { return p.control; }},
    {"STAMINA", Group::pitcher, [](const Player& p) { return p.stamina; }},
    {"CV", Group::grade, [](const Player& p) { return p.fv; }},
    {"FV", Group::grade, [](const Player& p) { return p.fv_potential; }},
    {"CVFV", Group::grade, [](const Player& p) { return p.fv + p.fv_potential; }},
};

// The match is exact, including case; an unknown word gives null, which callers must allow for.
const Attr* FindAttr(std::string_view name)
{
    const auto* it = std::find_if(std::begin(kAttrs), std::end(kAttrs), [name](const Attr& a) { return a.name == name; });
    return it != std::end(kAttrs) ? it : nullptr;
}

// The most hitters and pitchers, from the top of the team's lists, that a
// reporter asks about.
constexpr size_t kAskedHitters = 8;
constexpr size_t kAskedPitchers = 5;

// The fields are views into the split line, so that line must outlive the Question.
struct Question {
    std::string_view kind;
    std::string_view attr;
    std::string_view text;
};

// KIND|ATTR|TEXT; the text keeps any further "|". False for fewer than three fields.
bool SplitQuestion(std::string_view line, Question& q)
{
    // "STAT|HIT|Is [Player] hot|cold?" has its first bars at 4 and 8, so the text is all from 9
    // on, the third bar included.
    const size_t first = line.find('|');
    const size_t second = first == std::string_view::npos ? first : line.find('|', first + 1);
    if (second == std::string_view::npos) {
        return false;
    }
    q = {line.substr(0, first), line.substr(first + 1, second - first - 1), line.substr(second + 1)};
    return true;
}

// The search goes on behind each hit in the source text, so a placeholder inside `to` is not
// replaced again. `from` must not be empty, or the position would never advance.
std::string ReplaceAll(std::string_view text, std::string_view from, const std::string& to)
{
    std::string out;
    size_t at = 0;
    for (size_t hit = text.find(from); hit != std::string_view::npos; hit = text.find(from, at)) {
        out.append(text.substr(at, hit - at)).append(to);
        at = hit + from.size();
    }
    out.append(text.substr(at));
    return out;
}

std::string TrimmedEnd(const std::string& s)
{
    const size_t end = s.find_last_not_of(" \t\r\n\v\f");
    return end == std::string::npos ? std::string() : s.substr(0, end + 1);
}

// Trailing blanks are cut from both names so that they don't show up in the middle of a sentence.
std::string SpokenName(const Player& p) { return TrimmedEnd(p.fname) + " " + TrimmedEnd(p.lname); }

const std::string& RandomLine(const std::vector<std::string>& lines, engine::Random& stream, std::string_view draw)
{
    // Needed because the function returns a reference: an empty list still has to yield a string
    // that outlives the call. No number is drawn in that case.
    static const std::string kNone;
    if (lines.empty()) {
        return kNone;
    }
    return lines[static_cast<size_t>(stream.Range(0, static_cast<int>(lines.size()), draw))];
}

// One of the first `limit` players of `list`, or "" and a null player for an empty list.
std::string Draw(const std::vector<PlayerPtr>& list, size_t limit, std::string_view draw, PlayerPtr& p)
{
    // With 12 hitters and a limit of 8 the draw is 0 to 7; with 3 it is 0 to 2.
    const size_t n = std::min(limit, list.size());
    if (n == 0) {
        p = nullptr;
        return {};
    }
    p = list[static_cast<size_t>(engine::RulesRandom().Range(0, static_cast<int>(n), draw))];
    return SpokenName(*p);
}

// The user team's hitters or pitchers; none without a user team.
const std::vector<PlayerPtr>& Pool(const Pennantry& pny, bool hitters)
{
    static const std::vector<PlayerPtr> kNobody;
    if (pny.userTeam == nullptr) {
        return kNobody;
    }
    return hitters ? pny.userTeam->hitters : pny.userTeam->pitchers;
}

// Used by the draws and by the comparison's check for two players, so that both count the same
// candidates.
size_t Asked(bool hitters) { return hitters ? kAskedHitters : kAskedPitchers; }

constexpr std::string_view kEventsFolder = "events/";

std::vector<std::string> Entries(std::string_view file)
{
    const std::string path = std::string(kEventsFolder) + std::string(file);
    std::vector<std::string> entries;
    for (const std::string& line : engine::TextResourceLines(path)) {
        if (!line.empty()) {
            entries.push_back(line);
        }
    }
    // RandomLine would turn an empty list into an empty text, so a file without lines is refused
    // on loading instead.
    if (entries.empty()) {
        throw engine::DataFileError("assets/" + path, 1, "the card needs at least one line here");
    }
    return entries;
}

void CheckQuestions(std::string_view file)
{
    const std::string path = std::string(kEventsFolder) + std::string(file);
    const auto& lines = engine::TextResourceLines(path);
    Question q;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (!lines[i].empty() && !SplitQuestion(lines[i], q)) {
            throw engine::DataFileError("assets/" + path, static_cast<int>(i + 1),
                                        "a question is KIND|ATTR|TEXT");
        }
    }
}

}  // namespace

EventTexts ReadEventTexts()
{
    CheckQuestions("reporter_questions.txt");
    return EventTexts{Entries("reporters.txt"), Entries("reporter_questions.txt"), Entries("league_news.txt"),
                      Entries("commissioner_news.txt")};
}

const EventTexts& GameEventTexts()
{
    // Read on the first call and kept for the rest of the run. If reading throws, nothing is kept
    // and the next call tries again.
    static const EventTexts texts = ReadEventTexts();
    return texts;
}

// Keeps pointers only, so the league and the texts must outlive the event.
FranchiseEvent::FranchiseEvent(Pennantry& league, const EventTexts& t) : pny(&league), texts(&t) {}

void FranchiseEvent::Reset()
{
    player = player1 = player2 = nullptr;
    isStat = isComparison = false;
    eventText.clear();
    correct.clear();
    incorrect.clear();
    answers = {"Yes", "No"};
    right_ = {};
}

void FranchiseEvent::CreateEvent()
{
    // Must come first: a news event sets nothing but its kind and text, and would otherwise keep
    // the players and answers of the question before it.
    Reset();
    const int r = engine::RulesRandom().RangeInclusive(0, 99, "event.kind");
    // Of the 100 values, 0 to 4 give league news, 5 to 8 the commissioner and the other 91 a
    // reporter.
    if (r <= 4) {
        Event = EventType::league;
        eventText = GetLeagueNews();
    } else if (r <= 8) {
        Event = EventType::commisioner;
        eventText = GetCommissionerNews();
    } else {
        Event = EventType::reporter;
        eventText = "Coach, " + GetReporter() + " here.<br><br>";
        eventText += GetReporterQuestion();
    }
}

std::string FranchiseEvent::GetReporter() { return RandomLine(texts->reporters, engine::LooksRandom(), "event.reporter"); }

std::string FranchiseEvent::GetLeagueNews()
{
    return RandomLine(texts->breakingNews, engine::LooksRandom(), "event.news");
}

std::string FranchiseEvent::GetCommissionerNews()
{
    return RandomLine(texts->commish, engine::LooksRandom(), "event.news");
}

std::string FranchiseEvent::GetBatter(PlayerPtr& p) { return Draw(Pool(*pny, true), Asked(true), "event.batter", p); }

std::string FranchiseEvent::GetPitcher(PlayerPtr& p)
{
    return Draw(Pool(*pny, false), Asked(false), "event.pitcher", p);
}

std::string FranchiseEvent::GetReporterQuestion()
{
    Question q;
    // `q` may point into the drawn line because RandomLine returns a reference to the stored
    // string, not a copy.
    if (!SplitQuestion(RandomLine(texts->reporterQ, engine::RulesRandom(), "event.question"), q)) {
        return NoQuestion();
    }
    const Attr* attr = FindAttr(q.attr);
    // An unknown ATTR counts as not about hitters, so the question is put about a pitcher.
    const bool aboutHitters = attr != nullptr && attr->group == Group::hitter;
    auto draw = [&](PlayerPtr& p) { return aboutHitters ? GetBatter(p) : GetPitcher(p); };
    if (q.kind == "STAT") {
        const std::string name = draw(player);
        if (player == nullptr) {
            return NoQuestion();
        }
        isStat = true;
        // For a grade or an unknown ATTR the question is still asked, but right_ stays empty and
        // IsRight is false for both answers.
        if (attr != nullptr && attr->group != Group::grade) {
            IsAboveAverage(attr->value(*player));
        }
        return ReplaceAll(q.text, "[Player]", name);
    }
    if (q.kind == "COMPARISON") {
        // Two different players are needed; a team short of them gets no question.
        if (std::min(Asked(aboutHitters), Pool(*pny, aboutHitters).size()) < 2) {
            return NoQuestion();
        }
        const std::string name1 = draw(player1);
        std::string name2;
        // Draws again until the players differ, so the number of RulesRandom draws varies. The
        // check above for two candidates is what lets the loop end.
        do {
            name2 = draw(player2);
        } while (player2 == player1);
        isComparison = true;
        answers = {FullName(player1.get()), FullName(player2.get())};
        if (attr != nullptr) {
            ComparePlayers(attr->value(*player1), attr->value(*player2));
        }
        return ReplaceAll(ReplaceAll(q.text, "[Player1]", name1), "[Player2]", name2);
    }
    return NoQuestion();
}

// Each way out of GetReporterQuestion without a question comes through here, so no player stays
// set and neither answer counts as right.
std::string FranchiseEvent::NoQuestion()
{
    player = player1 = player2 = nullptr;
    isStat = isComparison = false;
    answers = {"Yes", "No"};
    right_ = {};
    return "Sorry, no question today.";
}

void FranchiseEvent::IsAboveAverage(int attr)
{
    // A rating of 6 makes "Yes" right, a 5 makes it "No". The flags in right_ follow the order of
    // `answers`, "Yes" first.
    const bool above = attr > 5;
    correct = above ? "Yes" : "No";
    incorrect = above ? "No" : "Yes";
    right_ = {above, !above};
}

void FranchiseEvent::ComparePlayers(int attr1, int attr2)
{
    // On a tie, say 6 and 6, both answers are right. With 7 and 4 only the first is.
    if (attr1 == attr2) {
        correct = "either";
        incorrect = "neither";
        right_ = {true, true};
        return;
    }
    const bool first = attr1 > attr2;
    correct = SpokenName(first ? *player1 : *player2);
    incorrect = SpokenName(first ? *player2 : *player1);
    right_ = {first, !first};
}

// The range is tested before the index is used, so a value such as -1 for no answer is simply not
// right.
bool FranchiseEvent::IsRight(int i) const { return i >= 0 && i < 2 && right_[static_cast<size_t>(i)]; }

}  // namespace pennantry
