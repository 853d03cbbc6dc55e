// The played game's sounds: one effect for each sound the game announces,
// none while the Sound setting is off, and every effect its own clip.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "field/presentation/game_audio_manager.h"
#include "presentation_fixture.h"

namespace pennantry::presentation_test {
namespace {

using art::GameEffect;

// Checks the effect clips on their own, then plays pitches on the fixture and compares the clip
// ids gathered in played with the ids expected. The clip test walks the effects as integers from
// 0, while the game tests reach the audio manager through real pitches, raised cues and direct
// calls. Whole lists are compared, so an extra, missing or swapped sound fails as surely as a
// wrong one.
TEST(GameEffects, EveryEffectIsAShortClipOfItsOwn)
{
    // Keyed by the samples and not by the id, so two effects sharing the same audio fall into one
    // entry and the size check after the loop comes up short.
    std::set<std::vector<int16_t>> distinct;
    for (int e = 0; e < art::kGameEffectCount; ++e) {
        const engine::AudioClipRef clip = art::GameEffectClip(static_cast<GameEffect>(e));
        // An assertion and not an expectation, because the lines below dereference the clip.
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->id, "sfx/" + std::string(art::GameEffectName(static_cast<GameEffect>(e))));
        EXPECT_GT(clip->seconds(), 0.05) << clip->id;
        EXPECT_LT(clip->seconds(), 1.5) << clip->id;
        // The peak and not an average: one sample beyond 4000, about an eighth of the 16-bit
        // range, is enough to count as heard.
        int16_t loudest = 0;
        for (int16_t s : clip->samples) {
            loudest = std::max<int16_t>(loudest, static_cast<int16_t>(std::abs(s)));
        }
        EXPECT_GT(loudest, 4000) << clip->id << " is heard";
        distinct.insert(clip->samples);
    }
    EXPECT_EQ(distinct.size(), static_cast<size_t>(art::kGameEffectCount));
}

using GameSounds = PresentationTest;

// The clip each announced sound should play.
std::string ClipFor(const std::string& cue)
{
    struct Pair {
        const char* cue;
        GameEffect effect;
    };
    // Only the six sounds that a strikeout and a walk announce are listed. Any other cue comes
    // back as "unexpected" with its name, which equals no clip id, so the failure message tells
    // which cue slipped in.
    for (const Pair& p : {Pair{"PlayAudioStrike 1", GameEffect::Strike1}, Pair{"PlayAudioStrike 2", GameEffect::Strike2},
                          Pair{"PlayAudioStrike 3", GameEffect::Strike3}, Pair{"PlayAudioBall", GameEffect::UmpBall},
                          Pair{"PlayAudioWalk", GameEffect::Ball4}, Pair{"PlayAudioOut", GameEffect::UmpOut}}) {
        if (cue == p.cue) {
            return "sfx/" + std::string(art::GameEffectName(p.effect));
        }
    }
    return "unexpected " + cue;
}

TEST_F(GameSounds, EachAnnouncedSoundPlaysItsEffectOnce)
{
    // A strikeout (strikes 1, 2 and 3, the count by the call), then a walk.
    for (bool strike : {true, true, false, true, false, false, false, false}) {
        PitchAndWait(strike);
    }
    std::vector<std::string> expected;
    for (const std::string& cue : log().Of("sound")) {
        expected.push_back(ClipFor(cue));
    }
    // Pins the log itself before the clips are held against it; otherwise a log and a player that
    // were wrong in the same way would agree. The walk's first three balls give ump_ball and the
    // fourth gives only ball4.
    EXPECT_EQ(expected, (std::vector<std::string>{"sfx/strike1", "sfx/strike2", "sfx/ump_ball", "sfx/strike3",
                                                  "sfx/ump_ball", "sfx/ump_ball", "sfx/ump_ball", "sfx/ball4"}));
    EXPECT_EQ(played, expected) << log().Text();
}

TEST_F(GameSounds, NothingPlaysWhileSoundIsOffAndTurningItOnCountsFromTheNextSound)
{
    league.pny.settings.Sound = false;
    // The silent strike still counts, which is why the strike after the setting goes back on plays
    // strike2 and not strike1.
    PitchAndWait(true);
    // A direct call must be silenced too, not just the sounds that a pitch brings about.
    GameAudioManager::Instance->PlayAudioHomer();
    EXPECT_TRUE(played.empty());
    league.pny.settings.Sound = true;
    PitchAndWait(true);
    EXPECT_EQ(played, (std::vector<std::string>{"sfx/strike2"}));
}

TEST_F(GameSounds, TheSoundsOfTheBallAndTheFieldPlayByTheirNames)
{
    // Matched by position with the ids below, so a cue added here needs its id at the same place
    // there. Some names differ between the two: PlayMetalPipe gives foul_pole and
    // PlayAudioHomerOpp gives opp_homer.
    const char* const cues[] = {"PlayAudioWeakHit", "PlayAudioOkHit",     "PlayAudioGoodHit", "PlayAudioCatchBall",
                                "PlayAudioBallBounce", "PlayAudioBallHitWall", "PlayMetalPipe", "PlayAudioRunScored",
                                "PlayAudioHomer", "PlayAudioHomerOpp", "PlayAudioDouble", "PlayAudioFoul",
                                "PlayAudioSlide", "PlayAudioSafe", "PlayAudioSingle", "PlayAudioTriple",
                                "PlayAudioError"};
    for (const char* cue : cues) {
        RaiseCue(CueKind::Sound, cue);
    }
    EXPECT_EQ(played, (std::vector<std::string>{"sfx/weak_hit", "sfx/ok_hit", "sfx/good_hit", "sfx/catch_ball",
                                                "sfx/ball_bounce", "sfx/ball_hit_wall", "sfx/foul_pole",
                                                "sfx/run_scored", "sfx/homerun", "sfx/opp_homer", "sfx/double",
                                                "sfx/foul", "sfx/slide", "sfx/ump_safe", "sfx/single", "sfx/triple",
                                                "sfx/error"}));
    // Emptied so that the last check speaks only of the two bad strike numbers, 4 by name and 0 by
    // call.
    played.clear();
    EXPECT_FALSE(GameAudioManager::Instance->PlayCue("PlayAudioStrike 4"));
    GameAudioManager::Instance->PlayAudioStrike(0);
    EXPECT_TRUE(played.empty());
}

}  // namespace
}  // namespace pennantry::presentation_test
