/*
 * Saves nine generated leagues, three seeds for each of three league types, and loads each text
 * into an empty league. Loading takes two steps: ParseLeague builds an image from the text, then
 * ApplyLeague puts that image into the league. Saving the loaded league must give the first text
 * again.
 */
#include <gtest/gtest.h>

#include <string>

#include "league/save/league_text.h"
#include "league/save/save_error.h"
#include "support/save_test_league.h"

namespace pennantry {
namespace {

using save_test::EmptyLeague;
using save_test::FirstDifference;
using save_test::NewLeague;
using LeagueType = PennantrySettings::LeagueType;

// The reader refuses portraits the widget cannot draw; nothing the generator
// rolls may be among them, in a league of either gender or of both.
TEST(SavePortraits, EveryGeneratedLeagueReadsBackWhole)
{
    for (const LeagueType type : {LeagueType::coed, LeagueType::male, LeagueType::female}) {
        for (const uint64_t seed : {5u, 38u, 1009u}) {
            auto source = NewLeague(seed, "KP", type);
            const std::string text = source->GetSaveString();
            const std::string which = "league type " + std::to_string(static_cast<int>(type)) + ", seed " +
                                      std::to_string(seed);
            bool men = false;
            bool women = false;
            for (const Team* t : source->teams) {
                for (const PlayerPtr& p : t->players) {
                    (p->gender == Gender::female ? women : men) = true;
                }
            }
            // Guards the test itself: a coed league must hold both genders and the others just
            // one, or one gender's portraits might never be read.
            EXPECT_EQ(men, type != LeagueType::female) << which;
            EXPECT_EQ(women, type != LeagueType::male) << which;
            auto fresh = EmptyLeague();
            try {
                auto image = save::ParseLeague(text, *fresh);
                save::ApplyLeague(image, *fresh);
            } catch (const SaveFormatError& e) {
                ADD_FAILURE() << which << ": " << e.what();
                // A refused league leaves nothing to compare, so the loop goes on with the next
                // seed.
                continue;
            }
            EXPECT_EQ(FirstDifference(fresh->GetSaveString(), text), "") << which;
        }
    }
}

}  // namespace
}  // namespace pennantry
