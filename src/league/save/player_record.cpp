#include "league/save/player_record.h"

#include "league/player/player_portrait.h"
#include "league/save/save_format.h"

namespace pennantry::save {

namespace {

constexpr size_t kPlayerFields = 43;
constexpr size_t kSeasonLineFields = 18;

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
    for (const std::string_view name : SplitItems(text, kFieldSep)) {
        for (const AwardType type : {AwardType::ROTY, AwardType::HOTY, AwardType::POTY, AwardType::MVP}) {
            if (name == AwardName(type)) {
                player.AddAward(Award(type));
            }
        }
    }
}

SavePlace Within(const SavePlace& place, const std::string& inner)
{
    SavePlace within = place;
    within.record = within.record.empty() ? inner : within.record + ", " + inner;
    return within;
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
    out += kPlayerBreak;
    ListWriter awards(out, kFieldSep);
    for (const Award& award : p.myAwards) {
        awards.Next();
        out += AwardName(award.type);
    }
    out += kPlayerBreak;
    ListWriter lines(out, kListSep);
    for (const PlayerStats& line : p.myStats) {
        lines.Next();
        WriteSeasonLine(out, line);
    }
}

void WritePlayerList(std::string& out, const std::vector<PlayerPtr>& players)
{
    ListWriter list(out, kPlayerSep);
    for (const PlayerPtr& player : players) {
        list.Next();
        WritePlayer(out, *player);
    }
}

PlayerStats ReadSeasonLine(std::string_view text, const SavePlace& place)
{
    FieldReader r(text, place, kSeasonLineFields);
    PlayerStats s;
    s.Year = r.Int("Year");
    s.Games = r.Int("Games");
    s.AB = r.Int("AB");
    s.H = r.Int("H");
    s.doubles = r.Int("doubles");
    s.triples = r.Int("triples");
    s.HR = r.Int("HR");
    s.BB = r.Int("BB");
    s.K = r.Int("K");
    s.SB = r.Int("SB");
    s.RBI = r.Int("RBI");
    s.CS = r.Int("CS");
    s.IP = r.Int("IP");
    s.SV = r.Int("SV");
    s.BS = r.Int("BS");
    s.ER = r.Int("ER");
    s.outsRecorded = r.Int("outsRecorded");
    s.errors = r.Int("errors");
    return s;
}

PlayerPtr ReadPlayer(std::string_view record, const SavePlace& place)
{
    const auto parts = Split(record, kPlayerBreak);
    if (parts.size() != 3) {
        throw SaveFormatError(place, "has " + std::to_string(parts.size()) + " parts, needs 3 (fields, awards, season lines)");
    }
    auto player = std::make_shared<Player>();
    Player& p = *player;
    p.InitForLoad();
    FieldReader r(parts[0], place, kPlayerFields);
    p.fname = r.Text("fname");
    p.lname = r.Text("lname");
    p.gender = r.Raw("gender") == "male" ? Gender::male : Gender::female;
    p.country = r.Text("country");
    p.age = r.Int("age");
    p.headNumber = r.Int("headNumber");
    p.skinTone = r.Int("skinTone");
    p.years = r.Int("years");
    p.handedness = r.Raw("handedness") == "left" ? Handedness::left : Handedness::right;
    p.contract_years = r.Int("contract_years");
    p.salary = r.Int("salary");
    p.position = r.Text("position");
    p.fv = r.Int("fv");
    p.fv_potential = r.Int("fv_potential");
    p.hit = r.Int("hit");
    p.hit_potential = r.Int("hit_potential");
    p.power = r.Int("power");
    p.power_potential = r.Int("power_potential");
    p.speed = r.Int("speed");
    p.speed_potential = r.Int("speed_potential");
    p.defense = r.Int("defense");
    p.defense_potential = r.Int("defense_potential");
    p.velo = r.Int("velo");
    p.velo_potential = r.Int("velo_potential");
    p.stamina = r.Int("stamina");
    p.stamina_potential = r.Int("stamina_potential");
    p.movement = r.Int("movement");
    p.movement_potential = r.Int("movement_potential");
    p.control = r.Int("control");
    p.control_potential = r.Int("control_potential");
    p.current_xp = r.Int("current_xp");
    p.level = r.Int("level");
    p.level_up_xp = r.Int("level_up_xp");
    p.is_injured = r.Bool("is_injured");
    p.isReplacement = r.Bool("isReplacement");
    p.games_injured = r.Int("games_injured");
    p.hairImgIndex = r.Int("hairImgIndex");
    p.facialHairImgIndex = r.Int("facialHairImgIndex");
    p.earingsImgIndex = r.Int("earingsImgIndex");
    p.eyeblackImgIndex = r.Int("eyeblackImgIndex");
    p.chainImgIndex = r.Int("chainImgIndex");
    p.hairColor = r.Int("hairColor");
    // Checked here, not at the first draw, where every portrait of the player would fail.
    if (const auto fault = FirstUndrawableIndex(p)) {
        throw SaveFormatError(r.PlaceOf(fault->field), fault->problem);
    }
    p.battingOrder = r.Int("battingOrder");
    p.SetPosCat();
    ReadAwards(p, parts[1]);
    const auto lines = SplitItems(parts[2], kListSep);
    // Every season adds to the last line, so a player always has one.
    if (lines.empty()) {
        throw SaveFormatError(place, "has no season line");
    }
    for (size_t i = 0; i < lines.size(); ++i) {
        p.AddStatline(ReadSeasonLine(lines[i], Within(place, "season line " + std::to_string(i + 1))));
    }
    return player;
}

std::vector<PlayerPtr> ReadPlayerList(std::string_view text, const SavePlace& place)
{
    std::vector<PlayerPtr> players;
    const auto records = SplitItems(text, kPlayerSep);
    players.reserve(records.size());
    for (size_t i = 0; i < records.size(); ++i) {
        players.push_back(ReadPlayer(records[i], Within(place, "player " + std::to_string(i + 1))));
    }
    return players;
}

}  // namespace pennantry::save
