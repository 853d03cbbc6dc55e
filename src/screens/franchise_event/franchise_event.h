#pragma once

#include <array>
#include <string>
#include <vector>

#include "league/player/player.h"

namespace pennantry {

class Pennantry;

// The four text resources of the card, one entry per line.
struct EventTexts {
    std::vector<std::string> reporters;
    // KIND|ATTR|TEXT: KIND "STAT" or "COMPARISON", TEXT with "[Player]" or
    // "[Player1]" and "[Player2]".
    std::vector<std::string> reporterQ;
    std::vector<std::string> breakingNews;
    std::vector<std::string> commish;
};

// The card texts of assets/events/ (reporters.txt, reporter_questions.txt,
// league_news.txt, commissioner_news.txt). Throws engine::DataFileError naming
// the file and line of a fault: a resource with no entry, or a question that
// is not three fields split at "|". Blank lines are no entries.
EventTexts ReadEventTexts();
// The same, read once. The game reads them at start-up, so a fault stops it there.
const EventTexts& GameEventTexts();

// One between-games card: league or commissioner news, or a reporter's
// question about one or two of the user team's players. CreateEvent draws it;
// the screen shows it and asks `IsRight` of the chosen answer.
//
// Draws: the kind ("event.kind"), the question ("event.question") and the
// players ("event.batter", "event.pitcher") come from the rules stream, as
// they decide whether Bytes are won; the reporter ("event.reporter") and the
// news line ("event.news") only change words, so they come from the looks stream.
class FranchiseEvent {
public:
    // In order; cards of kind player and owner are never drawn.
    enum class EventType { reporter, league, player, commisioner, owner };

    explicit FranchiseEvent(Pennantry& league, const EventTexts& texts = GameEventTexts());

    // Draws the kind, then the card's text and, for a question, its answers.
    void CreateEvent();
    std::string GetReporter();
    // The question's text with its players' names in; sets the answers.
    std::string GetReporterQuestion();
    std::string GetLeagueNews();
    std::string GetCommissionerNews();
    // One of the first eight hitters (or five pitchers) of the user team: his
    // name, first and last without trailing white space; `p` is the player.
    // A team with none leaves `p` null and returns "".
    std::string GetBatter(PlayerPtr& p);
    std::string GetPitcher(PlayerPtr& p);
    // "Yes" is right when the rating is above 5, else "No".
    void IsAboveAverage(int attr);
    // The higher value's player is right; equal values make both right.
    void ComparePlayers(int attr1, int attr2);

    bool IsNews() const { return Event == EventType::league || Event == EventType::commisioner; }
    // Whether the answer button `i` (0 the first, 1 the second) is right.
    // Judged by the answer's place, never by its label: a name shown with
    // trailing white space is still the same player.
    bool IsRight(int i) const;

    Pennantry* pny = nullptr;
    EventType Event = EventType::reporter;
    PlayerPtr player;
    PlayerPtr player1;
    PlayerPtr player2;
    bool isStat = false;
    bool isComparison = false;
    std::string eventText;
    // The right and the wrong answer as words ("Yes", a name, "either").
    std::string correct;
    std::string incorrect;
    // The labels of the two answer buttons of a question: "Yes" and "No", or
    // the two players' names.
    std::array<std::string, 2> answers{"Yes", "No"};
    const EventTexts* texts = nullptr;

private:
    void Reset();
    // The question for a KIND the card does not know, or players it cannot find.
    std::string NoQuestion();

    // Which answer is right; none for a question the card cannot judge.
    std::array<bool, 2> right_{};
};

}  // namespace pennantry
