/*
 * Turns players into text records and back. A record has three parts, the fields, the awards and
 * the season lines, and a list of players is such records joined by a separator. Values carry no
 * names in the text, so each writer and its reader must go through them in the same order. Reading
 * builds new Player objects and throws SaveFormatError on a value out of range, so a live player
 * is not touched here.
 */
#include "league/save/player_record.h"

#include <algorithm>
#include <array>

#include "league/core/league_limits.h"
#include "league/player/player_portrait.h"
#include "league/player/portrait_catalogue.h"
#include "league/save/save_format.h"

namespace pennantry::save {

namespace {

// A new field needs four changes that agree: the writer, the reader, this count and the same place
// in the order.
constexpr size_t kPlayerFields = 43;
constexpr size_t kSeasonLineFields = 18;

// Serves writing and reading alike. A new award type needs a case here and an entry in the list in
// ReadAwards, or its awards do not come back from a save.
std::string_view AwardName(AwardType type)
{
    switch (type) {
    case AwardType::ROTY: return "ROTY";
    case AwardType::HOTY: return "HOTY";
    case AwardType::POTY: return "POTY";
    case AwardType::MVP: return "MVP";
    }
    return "";
}

void ReadAwards(Player& player, std::string_view text)
{
    // Unknown names add nothing; an empty part is a player without awards.
    if (text.empty()) {
        return;
    }
    Pieces names(text, kFieldSep);
    for (std::string_view name; names.Next(name);) {
        // Each name is matched on its own, so a name that stands twice, such as MVP for two
        // seasons, calls AddAward twice.
        for (const AwardType type : {AwardType::ROTY, AwardType::HOTY, AwardType::POTY, AwardType::MVP}) {
            if (name == AwardName(type)) {
                player.AddAward(Award(type));
            }
        }
    }
}


}  // namespace

void WriteSeasonLine(std::string& out, const PlayerStats& s)
{
    FieldWriter(out)
        .Int(s.Year).Int(s.Games).Int(s.AB).Int(s.H).Int(s.doubles).Int(s.triples).Int(s.HR).Int(s.BB).Int(s.K)
        .Int(s.SB).Int(s.RBI).Int(s.CS).Int(s.IP).Int(s.SV).Int(s.BS).Int(s.ER).Int(s.outsRecorded).Int(s.errors);
}

void WritePlayer(std::string& out, const Player& p)
{
    // The pitching ratings stand in the order velo, stamina, movement, control.
    FieldWriter(out)
        .Text(p.fname).Text(p.lname).Name(p.gender == Gender::male ? "male" : "female").Text(p.country)
        .Int(p.age).Int(p.headNumber).Int(p.skinTone).Int(p.years)
        .Name(p.handedness == Handedness::left ? "left" : "right").Int(p.contract_years).Int(p.salary)
        .Text(p.position).Int(p.fv).Int(p.fv_potential)
        .Int(p.hit).Int(p.hit_potential).Int(p.power).Int(p.power_potential)
        .Int(p.speed).Int(p.speed_potential).Int(p.defense).Int(p.defense_potential)
        .Int(p.velo).Int(p.velo_potential).Int(p.stamina).Int(p.stamina_potential)
        .Int(p.movement).Int(p.movement_potential).Int(p.control).Int(p.control_potential)
        .Int(p.current_xp).Int(p.level).Int(p.level_up_xp).Bool(p.is_injured).Bool(p.isReplacement)
        .Int(p.games_injured).Int(p.hairImgIndex).Int(p.facialHairImgIndex).Int(p.earingsImgIndex)
        .Int(p.eyeblackImgIndex).Int(p.chainImgIndex).Int(p.hairColor).Int(p.battingOrder);
    // Both breaks are written even when the player has no awards, because ReadPlayer insists on
    // exactly three parts.
    out += kPlayerBreak;
    ListWriter awards(out, kFieldSep);
    for (const Award& award : p.myAwards) {
        awards.Next();
        out += AwardName(award.type);
    }
    out += kPlayerBreak;
    // Lines go out in the order the player holds them and are added back in that order, so the
    // last line, which the season counts into, is still the last after a load.
    ListWriter lines(out, kListSep);
    for (const PlayerStats& line : p.myStats) {
        lines.Next();
        WriteSeasonLine(out, line);
    }
}

// An empty list writes nothing, and ReadPlayerList takes empty text as an empty list.
void WritePlayerList(std::string& out, const std::vector<PlayerPtr>& players)
{
    ListWriter list(out, kPlayerSep);
    for (const PlayerPtr& player : players) {
        list.Next();
        WritePlayer(out, *player);
    }
}

// The names given to the reader serve the error's place and do not look a value up: each call
// takes the next value. Swapping two calls would swap two counts without an error, as most share
// one range.
PlayerStats ReadSeasonLine(std::string_view text, const PlaceRef& place)
{
    using limits::kMaxSeasonCount;
    FieldReader r(text, place, kSeasonLineFields);
    PlayerStats s;
    // A line made before any franchise year was set carries year 0.
    s.Year = r.IntIn("Year", 0, limits::kLastYear);
    s.Games = r.IntIn("Games", 0, kMaxSeasonCount);
    s.AB = r.IntIn("AB", 0, kMaxSeasonCount);
    s.H = r.IntIn("H", 0, kMaxSeasonCount);
    s.doubles = r.IntIn("doubles", 0, kMaxSeasonCount);
    s.triples = r.IntIn("triples", 0, kMaxSeasonCount);
    s.HR = r.IntIn("HR", 0, kMaxSeasonCount);
    s.BB = r.IntIn("BB", 0, kMaxSeasonCount);
    s.K = r.IntIn("K", 0, kMaxSeasonCount);
    s.SB = r.IntIn("SB", 0, kMaxSeasonCount);
    s.RBI = r.IntIn("RBI", 0, kMaxSeasonCount);
    s.CS = r.IntIn("CS", 0, kMaxSeasonCount);
    s.IP = r.IntIn("IP", 0, kMaxSeasonCount);
    s.SV = r.IntIn("SV", 0, kMaxSeasonCount);
    s.BS = r.IntIn("BS", 0, kMaxSeasonCount);
    s.ER = r.IntIn("ER", 0, kMaxSeasonCount);
    s.outsRecorded = r.IntIn("outsRecorded", 0, kMaxSeasonCount);
    s.errors = r.IntIn("errors", 0, kMaxSeasonCount);
    return s;
}

namespace {

int Rating(FieldReader& r, const char* field) { return r.IntIn(field, 0, limits::kMaxRating); }

// The 43 fields; the portrait's indices are checked against what it can draw.
void ReadFields(Player& p, FieldReader& r)
{
    using namespace limits;
    p.fname = r.Text("fname");
    p.lname = r.Text("lname");
    // Two-way choice: any word other than "male" reads as female, and below any word other than
    // "left" as right-handed. Neither raises an error.
    p.gender = r.Raw("gender") == "male" ? Gender::male : Gender::female;
    p.country = r.Text("country");
    p.age = r.IntIn("age", kMinAge, kMaxAge);
    // 0 for a record whose portrait was never rolled.
    p.headNumber = r.IntIn("headNumber", 0, portrait::kMaleHeads);
    // Counted from 0, so the highest index is one less than the number of tones. The head number
    // above may reach kMaleHeads itself, since its 0 is already taken.
    p.skinTone = r.IntIn("skinTone", 0, portrait::kSkinTones - 1);
    p.years = r.IntIn("years", 0, kRetirementAge - kMinAge);
    p.handedness = r.Raw("handedness") == "left" ? Handedness::left : Handedness::right;
    // Negative contract years are accepted, down to the same distance below zero as above it.
    p.contract_years = r.IntIn("contract_years", -kMaxContractYears, kMaxContractYears);
    p.salary = r.IntIn("salary", 0, kMaxSalary);
    p.position = r.Text("position");
    p.fv = r.IntIn("fv", 0, kMaxGrade);
    p.fv_potential = r.IntIn("fv_potential", 0, kMaxGrade);
    p.hit = Rating(r, "hit");
    p.hit_potential = Rating(r, "hit_potential");
    p.power = Rating(r, "power");
    p.power_potential = Rating(r, "power_potential");
    p.speed = Rating(r, "speed");
    p.speed_potential = Rating(r, "speed_potential");
    p.defense = Rating(r, "defense");
    p.defense_potential = Rating(r, "defense_potential");
    p.velo = Rating(r, "velo");
    p.velo_potential = Rating(r, "velo_potential");
    p.stamina = Rating(r, "stamina");
    p.stamina_potential = Rating(r, "stamina_potential");
    p.movement = Rating(r, "movement");
    p.movement_potential = Rating(r, "movement_potential");
    p.control = Rating(r, "control");
    p.control_potential = Rating(r, "control_potential");
    // Experience may be below zero in a save, while the level and the experience needed for the
    // next one start at 1.
    p.current_xp = r.IntIn("current_xp", -kMaxCareerCount, kMaxCareerCount);
    p.level = r.IntIn("level", 1, kMaxCareerCount);
    p.level_up_xp = r.IntIn("level_up_xp", 1, kMaxLevelUpXp);
    p.is_injured = r.Bool("is_injured");
    p.isReplacement = r.Bool("isReplacement");
    p.games_injured = r.IntIn("games_injured", 0, kMaxSeasonCount);
    // -1 is no such layer; the portrait check below knows each list's length by gender.
    p.hairImgIndex = r.IntIn("hairImgIndex", -1, std::max(portrait::kMaleHairStyles, portrait::kFemaleHairStyles) - 1);
    p.facialHairImgIndex = r.IntIn("facialHairImgIndex", -1, portrait::kFacialHairStyles - 1);
    p.earingsImgIndex = r.IntIn("earingsImgIndex", -1, std::max(portrait::kMaleEarrings, portrait::kFemaleEarrings) - 1);
    p.eyeblackImgIndex = r.IntIn("eyeblackImgIndex", -1, 1);
    p.chainImgIndex = r.IntIn("chainImgIndex", -1, portrait::kNecklaces - 1);
    p.hairColor = r.IntIn("hairColor", 0, portrait::kHairColors - 1);
    // Checked here, not at the first draw, where every portrait of the player would fail.
    if (const auto fault = FirstUndrawableIndex(p)) {
        // The check needs the gender and every portrait index, so it has to stay after the hair
        // colour. The fault names its field, and the error then points at that index rather than
        // at the player as a whole.
        throw SaveFormatError(r.PlaceOf(fault->field), fault->problem);
    }
    // The slot in the team's lineup, which numbers every hitter of the roster.
    p.battingOrder = r.IntIn("battingOrder", 0, kMaxRoster - 1);
}

}  // namespace

// Builds the player apart from the league and hands it over only when the whole record has been
// read; on a throw the half-filled object is freed with its pointer.
PlayerPtr ReadPlayer(std::string_view record, const PlaceRef& place)
{
    Pieces parts(record, kPlayerBreak);
    std::array<std::string_view, 3> part;
    size_t count = 0;
    // Counting goes on past the third part while only three are kept, so the error can give the
    // true number: a record with five parts reports "has 5 parts". The kept parts are views into
    // the record, whose text must last until the end of this method.
    for (std::string_view piece; parts.Next(piece); ++count) {
        if (count < part.size()) {
            part[count] = piece;
        }
    }
    if (count != part.size()) {
        throw SaveFormatError(place.Place(),
                              "has " + std::to_string(count) + " parts, needs 3 (fields, awards, season lines)");
    }
    auto player = std::make_shared<Player>();
    Player& p = *player;
    // Comes before any reading, so that what the record holds is set on top of the starting values
    // and not overwritten by them.
    p.InitForLoad();
    FieldReader r(part[0], place, kPlayerFields);
    ReadFields(p, r);
    // Has to follow ReadFields, so that it works on the fields just read and not on those of a
    // fresh player.
    p.SetPosCat();
    ReadAwards(p, part[1]);
    // Every season adds to the last line, so a player always has one.
    if (part[2].empty()) {
        throw SaveFormatError(place.Place(), "has no season line");
    }
    Pieces lines(part[2], kListSep);
    size_t number = 0;
    for (std::string_view line; lines.Next(line);) {
        p.AddStatline(ReadSeasonLine(line, PlaceRef(place, "season line", ++number)));
    }
    return player;
}

// One bad record throws away the whole list, so a caller never gets part of a roster or pool.
std::vector<PlayerPtr> ReadPlayerList(std::string_view text, const PlaceRef& place)
{
    std::vector<PlayerPtr> players;
    if (text.empty()) {
        return players;
    }
    Pieces records(text, kPlayerSep);
    size_t number = 0;
    for (std::string_view record; records.Next(record);) {
        players.push_back(ReadPlayer(record, PlaceRef(place, "player", ++number)));
    }
    return players;
}

}  // namespace pennantry::save
