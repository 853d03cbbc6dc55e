/*
 * Follows audio sources from Play or waking to their end, through an output that makes no sound
 * and writes each start and stop to a log. The game clock decides when a one-shot is over, so the
 * tests run frames instead of waiting. Each test puts back the previous output once its app is
 * gone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/audio_output.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/app.h"

namespace {

struct CountingOutput : engine::AudioOutput {
    std::vector<std::string>* log;
    explicit CountingOutput(std::vector<std::string>* l) : log(l) {}
    int Play(const engine::AudioClipRef& c, bool loop, float) override
    {
        log->push_back("play " + c->id + (loop ? " loop" : ""));
        // The entry is pushed first, so the returned number is at least 1.
        return static_cast<int>(log->size());
    }
    void Stop(int) override { log->push_back("stop"); }
    void SetVolume(int, float) override {}
};

// Silence of the wanted length: the sample count is seconds times the clip's own rate.
engine::AudioClipRef Clip(double seconds)
{
    auto c = std::make_shared<engine::AudioClip>();
    c->id = "beep";
    c->samples.assign(static_cast<size_t>(seconds * c->sampleRate), 0);
    return c;
}

TEST(AudioSource, OneShotEndsAfterItsLengthOnTheGameClockAndLoopsDoNot)
{
    std::vector<std::string> log;
    auto previous = engine::SetAudioOutput(std::make_unique<CountingOutput>(&log));
    {
        engine::App app;
        auto* shot = app.scene().Add("shot")->AddComponent<engine::AudioSource>();
        shot->clip = Clip(0.1);
        auto* music = app.scene().Add("music")->AddComponent<engine::AudioSource>();
        music->clip = Clip(0.1);
        music->loop = true;
        shot->Play();
        music->Play();
        // The clip lasts 0.1 s. With a step of 1/60 s, five frames make 0.083 s and seven make
        // 0.117 s.
        app.RunFrames(5);
        EXPECT_TRUE(shot->isPlaying());
        app.RunFrames(2);
        EXPECT_FALSE(shot->isPlaying());
        EXPECT_TRUE(music->isPlaying());
        music->Stop();
        EXPECT_FALSE(music->isPlaying());
    }
    engine::SetAudioOutput(std::move(previous));
    // The only "stop" is from music->Stop(); a one-shot that runs out sends none.
    EXPECT_EQ(log, (std::vector<std::string>{"play beep", "play beep loop", "stop"}));
}

TEST(AudioSource, PlayOnAwakeStartsWhenItWakesAndStopsWhenDestroyed)
{
    std::vector<std::string> log;
    auto previous = engine::SetAudioOutput(std::make_unique<CountingOutput>(&log));
    {
        engine::App app;
        app.RegisterScene("s", [](engine::Scene& s) {
            auto* a = s.Add("a")->AddComponent<engine::AudioSource>();
            // Set after AddComponent has returned, so the source must wake later than that to see
            // them.
            a->clip = Clip(1);
            a->playOnAwake = true;
        });
        app.RegisterScene("empty", [](engine::Scene&) {});
        app.LoadSceneNow("s");
        app.LoadSceneNow("empty");
    }
    engine::SetAudioOutput(std::move(previous));
    EXPECT_EQ(log, (std::vector<std::string>{"play beep", "stop"}));
}

}  // namespace
