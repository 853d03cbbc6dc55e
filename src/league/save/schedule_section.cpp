/*
 * Turns the two league schedules into one text section and back. Separators nest from leagues to
 * days to games to the two team codes, and reading resolves each code to a team through the index.
 * Order carries the meaning: a day is known only by its position.
 */
#include "league/save/schedule_section.h"

#include "league/save/save_format.h"
#include "league/team/team.h"

namespace pennantry::save {

namespace {

// Empty text gives no days at all. The team pointers in the result refer to the index's teams and
// are not owned here.
std::vector<Schedule::GameDay> ReadLeagueSchedule(std::string_view text, const TeamIndex& index, const char* days)
{
    std::vector<Schedule::GameDay> schedule;
    if (text.empty()) {
        return schedule;
    }
    const SavePlace sectionPlace = SectionPlace(kScheduleSection);
    Pieces dayTexts(text, kDaySep);
    for (std::string_view dayText; dayTexts.Next(dayText);) {
        // Places count from 1: with two days already read, a fault in the next is reported as day
        // 3.
        const PlaceRef dayPlace(sectionPlace, days, schedule.size() + 1);
        Schedule::GameDay day;
        // An empty text is a day without games and still takes its place in the list. Parsed as a
        // game it would be rejected for lacking a separator.
        if (!dayText.empty()) {
            Pieces games(dayText, kFieldSep);
            for (std::string_view game; games.Next(game);) {
                const PlaceRef place(dayPlace, "game", day.size() + 1);
                // Exactly one separator is allowed: for KSR as home team `cut` is 3, and a second
                // separator in the rest makes the game invalid.
                const size_t cut = game.find(kGameTeamSep);
                const std::string_view away = cut == std::string_view::npos ? "" : game.substr(cut + 1);
                if (cut == std::string_view::npos || away.find(kGameTeamSep) != std::string_view::npos) {
                    // Quotes at most 40 characters, so a damaged section cannot flood the message.
                    throw SaveFormatError(place.Place(), "'" + std::string(game.substr(0, 40)) + "' is not HOME_AWAY");
                }
                Team* home = &index.Require(game.substr(0, cut), place, "home");
                day.push_back({home, &index.Require(away, place, "away")});
            }
        }
        schedule.push_back(std::move(day));
    }
    return schedule;
}

}  // namespace

void WriteLeagueSchedule(std::string& out, const std::vector<Schedule::GameDay>& days)
{
    ListWriter dayList(out, kDaySep);
    for (const Schedule::GameDay& day : days) {
        // Called for a day without games too, so that later days keep their positions.
        dayList.Next();
        ListWriter gameList(out, kFieldSep);
        for (const Schedule::Game& game : day) {
            gameList.Next();
            out += game[Schedule::home_index]->ogLocCode;
            out += kGameTeamSep;
            out += game[Schedule::away_index]->ogLocCode;
        }
    }
}

void WriteSchedule(std::string& out, const Schedule& schedule)
{
    WriteLeagueSchedule(out, schedule.EVQ_Schedule);
    out += kLeagueSep;
    WriteLeagueSchedule(out, schedule.WVQ_Schedule);
}

ScheduleImage ReadSchedule(std::string_view section, const TeamIndex& index)
{
    const auto leagues = Split(section, kLeagueSep);
    // Both halves must be there even when one has no days; the separator alone marks which league
    // is which.
    if (leagues.size() != 2) {
        throw SaveFormatError(SectionPlace(kScheduleSection),
                              "has " + std::to_string(leagues.size()) + " league schedules, needs 2 joined by \"|!|\"");
    }
    ScheduleImage image;
    image.EVQ_Schedule = ReadLeagueSchedule(leagues[0], index, "first league day");
    image.WVQ_Schedule = ReadLeagueSchedule(leagues[1], index, "second league day");
    return image;
}

}  // namespace pennantry::save
