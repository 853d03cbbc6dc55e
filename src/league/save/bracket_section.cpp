/*
 * Writes a tournament as the bracket section and reads it back in two steps. ReadBracket parses
 * and checks the text into a separate BracketImage, throwing on a malformed section before any
 * tournament is involved; ApplyBracket then moves the image's content into the live one. The file
 * stores the five lists as one flat run of entries, so the order in WriteEntries and the number
 * ranges in ListFor must agree.
 */
#include "league/save/bracket_section.h"

#include <array>

#include "league/save/save_format.h"
#include "league/save/save_names.h"
#include "league/team/team.h"

namespace pennantry::save {

namespace {

// How many entries each round's bracket holds: the quarter-finals (4 + 4),
// then the semi-finals (2 + 2), then the final (2).
size_t EntriesForRound(Round round)
{
    // The counts are cumulative because earlier rounds stay in the file: 8, then 8 + 4 = 12, then
    // 12 + 2 = 14.
    switch (round) {
    case Round::quarter_final: return 8;
    case Round::semi_final: return 12;
    case Round::finals: return 14;
    }
    return 0;
}

// The list an entry goes to by its number, as the lists stand in the file.
std::vector<TournamentEntryPtr>* ListFor(BracketImage& image, Round round, size_t i)
{
    // In the final, entries 0-3 are EVR quarter-finals, 4-5 EVR semi-finals, 6-9 WVR
    // quarter-finals, 10-11 WVR semi-finals and 12-13 the final.
    if (i < 4) {
        return &image.EVRQuarterFinals;
    }
    // No semi-finals are written yet in this round, so 4 to 7 follow directly as the other
    // quarter-finals. Without this test, 4 and 5 would go to the EVR semi-finals.
    if (round == Round::quarter_final) {
        return &image.WVRQuarterFinals;
    }
    if (i < 6) {
        return &image.EVRSemiFinals;
    }
    if (i < 10) {
        return &image.WVRQuarterFinals;
    }
    if (i < 12) {
        return &image.WVRSemiFinals;
    }
    return &image.finals;
}

// A later round holds the same entry objects as the one before, so that
// setting `alive` shows in every list; the file writes them apart.
void Relink(std::vector<TournamentEntryPtr>& later, const std::vector<const std::vector<TournamentEntryPtr>*>& earlier)
{
    for (TournamentEntryPtr& entry : later) {
        for (const auto* list : earlier) {
            for (const TournamentEntryPtr& same : *list) {
                // Team, seed and `alive` must all agree. An entry without a match keeps its own
                // object, and a later change to `alive` on the other object will not show in it.
                if (same->team == entry->team && same->seed == entry->seed && same->alive == entry->alive) {
                    entry = same;
                }
            }
        }
    }
}

void WriteEntries(std::string& out, const Tournament& t)
{
    ListWriter list(out, kDaySep);
    // This order is the file format: ListFor finds an entry's list from its number alone.
    for (const auto* entries : {&t.EVRQuarterFinals, &t.EVRSemiFinals, &t.WVRQuarterFinals, &t.WVRSemiFinals,
                                &t.finals}) {
        for (const TournamentEntryPtr& e : *entries) {
            list.Next();
            WriteEntry(out, *e);
        }
    }
}

}  // namespace

void WriteEntry(std::string& out, const TournamentEntry& e)
{
    FieldWriter(out).Text(e.team != nullptr ? e.team->ogLocCode : "").Int(e.seed).Bool(e.alive);
}

void WriteBracket(std::string& out, const Tournament& t)
{
    out += EnumName(t.round, kRoundNames);
    out += kListSep;
    if (t.champion != nullptr) {
        out += t.champion->ogLocCode;
    }
    // Both separators are written even with no champion or no entries, so the reader still finds
    // three parts.
    out += kListSep;
    WriteEntries(out, t);
}

BracketImage ReadBracket(std::string_view section, const TeamIndex& index)
{
    BracketImage image;
    // A league without a bracket writes nothing here, and the last section holds nothing else.
    if (section.empty()) {
        return image;
    }
    const SavePlace sectionPlace = SectionPlace(kBracketSection);
    const auto parts = Split(section, kListSep);
    if (parts.size() != 3) {
        throw SaveFormatError(sectionPlace, "has " + std::to_string(parts.size()) +
                                                " parts, needs 3 (round, champion, entries) or none");
    }
    image.round = EnumFromName<Round>(parts[0], kRoundNames);
    if (!image.round) {
        SavePlace place = sectionPlace;
        place.field = "round";
        // Quotes at most 40 characters, so a damaged section cannot flood the message.
        throw SaveFormatError(place, "'" + std::string(parts[0].substr(0, 40)) + "' is not a round");
    }
    const Round round = *image.round;
    // True for any section that is not empty, even when the champion's code is blank; ApplyBracket
    // then sets the champion to null instead of keeping the old one.
    image.hasChampion = true;
    if (!parts[1].empty()) {
        image.champion = &index.Require(parts[1], sectionPlace, "champion");
    }
    const auto entries = SplitItems(parts[2], kDaySep);
    // ListFor sorts entries by number and round, so a wrong count would put teams in the wrong
    // lists. A semi-final with 8 entries is refused; one with none is accepted.
    if (!entries.empty() && entries.size() != EntriesForRound(round)) {
        throw SaveFormatError(sectionPlace, "has " + std::to_string(entries.size()) + " entries, the round " +
                                                std::string(EnumName(round, kRoundNames)) + " needs " +
                                                std::to_string(EntriesForRound(round)));
    }
    for (size_t i = 0; i < entries.size(); ++i) {
        const PlaceRef place(sectionPlace, "entry", i + 1);
        FieldReader r(entries[i], place, 3);
        Team* team = &index.Require(r.Raw("team"), place, "team");
        const int seed = r.IntIn("seed", 1, 4);
        const bool alive = r.Bool("alive");
        ListFor(image, round, i)->push_back(std::make_shared<TournamentEntry>(team, seed, alive));
    }
    // Semi-finals must be linked before the final. The final then picks up the objects shared with
    // the quarter-finals; linked first, it would hold the semi-finals' own copies, which these two
    // calls go on to replace.
    Relink(image.EVRSemiFinals, {&image.EVRQuarterFinals});
    Relink(image.WVRSemiFinals, {&image.WVRQuarterFinals});
    Relink(image.finals, {&image.EVRSemiFinals, &image.WVRSemiFinals});
    return image;
}

void ApplyBracket(const BracketImage& image, Tournament& t)
{
    // Cleared before the image is looked at, so an empty section still empties the lists while the
    // round and the champion stay.
    t.EVRQuarterFinals.clear();
    t.EVRSemiFinals.clear();
    t.WVRQuarterFinals.clear();
    t.WVRSemiFinals.clear();
    t.finals.clear();
    if (image.round) {
        t.round = *image.round;
    }
    if (!image.hasChampion) {
        return;
    }
    t.champion = image.champion;
    // Copies the pointers, not the entries, so the links made by Relink carry over and the image
    // shares its entries with the tournament.
    t.EVRQuarterFinals = image.EVRQuarterFinals;
    t.EVRSemiFinals = image.EVRSemiFinals;
    t.WVRQuarterFinals = image.WVRQuarterFinals;
    t.WVRSemiFinals = image.WVRSemiFinals;
    t.finals = image.finals;
}

}  // namespace pennantry::save
