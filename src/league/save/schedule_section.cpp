#include "league/save/schedule_section.h"

#include "league/save/save_format.h"
#include "league/team/team.h"

namespace pennantry::save {

namespace {

std::vector<Schedule::GameDay> ReadLeagueSchedule(std::string_view text, const TeamIndex& index, const char* league)
{
    std::vector<Schedule::GameDay> days;
    const auto dayTexts = SplitItems(text, kDaySep);
    for (size_t d = 0; d < dayTexts.size(); ++d) {
        Schedule::GameDay day;
        const auto games = SplitItems(dayTexts[d], kFieldSep);
        for (size_t g = 0; g < games.size(); ++g) {
            SavePlace place = SectionPlace(kScheduleSection);
            place.record = std::string(league) + " day " + std::to_string(d + 1) + ", game " + std::to_string(g + 1);
            const auto teams = Split(games[g], kGameTeamSep);
            if (teams.size() != 2) {
                throw SaveFormatError(place, "'" + std::string(games[g].substr(0, 40)) + "' is not HOME_AWAY");
            }
            place.field = "home";
            Team* home = &index.Require(teams[0], place);
            place.field = "away";
            Team* away = &index.Require(teams[1], place);
            day.push_back({home, away});
        }
        days.push_back(std::move(day));
    }
    return days;
}

}  // namespace

void WriteLeagueSchedule(std::string& out, const std::vector<Schedule::GameDay>& days)
{
    ListWriter dayList(out, kDaySep);
    for (const Schedule::GameDay& day : days) {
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
    if (leagues.size() != 2) {
        throw SaveFormatError(SectionPlace(kScheduleSection),
                              "has " + std::to_string(leagues.size()) + " league schedules, needs 2 joined by \"|!|\"");
    }
    ScheduleImage image;
    image.EVQ_Schedule = ReadLeagueSchedule(leagues[0], index, "first league");
    image.WVQ_Schedule = ReadLeagueSchedule(leagues[1], index, "second league");
    return image;
}

}  // namespace pennantry::save
