/*
 * Checks that menu music plays on across scene loads and obeys its setting. The fixture swaps the
 * global audio output for a recorder that logs plays and stops, then registers one scene that adds
 * the music and one that does not. Tests load these scenes in turn and look at the manager through
 * its global Instance.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_output.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/app.h"
#include "league/core/pennantry_settings.h"
#include "screens/common/common_widgets.h"
#include "screens/common/menu_song_manager.h"

namespace {

struct Recording : engine::AudioOutput {
    std::vector<std::string>* log;
    explicit Recording(std::vector<std::string>* l) : log(l) {}
    int Play(const engine::AudioClipRef& c, bool, float) override
    {
        log->push_back("play " + c->id);
        return 1;
    }
    void Stop(int) override { log->push_back("stop"); }
    void SetVolume(int, float) override {}
};

class MenuMusic : public ::testing::Test {
protected:
    MenuMusic() : previous(engine::SetAudioOutput(std::make_unique<Recording>(&log)))
    {
        app.RegisterScene("menu", [this](engine::Scene& s) { pennantry::AddMenuMusic(s, settings); });
        app.RegisterScene("other", [](engine::Scene& s) { s.Add("Thing"); });
    }
    ~MenuMusic() override
    {
        // Instance and the audio output are global, so skipping either step would hand the next
        // test this test's manager or a recorder whose log is gone.
        pennantry::MenuSongManager::Instance.Clear();
        engine::SetAudioOutput(std::move(previous));
    }
    // Counts under both roots, because the surviving object and a copy from a fresh scene can hang
    // in different trees.
    size_t MusicObjects() const
    {
        size_t n = 0;
        for (const auto& child : app.appRoot().children()) {
            n += child->name() == "MenuMusic" ? 1 : 0;
        }
        for (const auto& child : app.scene().root().children()) {
            n += child->name() == "MenuMusic" ? 1 : 0;
        }
        return n;
    }

    std::vector<std::string> log;
    std::unique_ptr<engine::AudioOutput> previous;
    pennantry::PennantrySettings settings;
    engine::App app;
};

TEST_F(MenuMusic, SurvivesSceneLoadsAndASecondCopyRemovesItself)
{
    app.LoadSceneNow("menu");
    auto* first = pennantry::MenuSongManager::Instance.get();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->audiosource->isPlaying());
    app.LoadSceneNow("other");
    app.LoadSceneNow("menu");
    app.RunFrames(2);
    EXPECT_EQ(pennantry::MenuSongManager::Instance.get(), first);
    EXPECT_EQ(MusicObjects(), 1u);
    EXPECT_TRUE(first->audiosource->isPlaying());
    // Started once, never stopped or restarted by the second copy.
    EXPECT_EQ(log, (std::vector<std::string>{"play music/menu"}));
}

TEST_F(MenuMusic, StaysSilentWhenTheSettingIsOffAndTheSettingsToggleStartsIt)
{
    settings.Music = false;
    app.LoadSceneNow("menu");
    auto* music = pennantry::MenuSongManager::Instance.get();
    ASSERT_NE(music, nullptr);
    EXPECT_FALSE(music->audiosource->isPlaying());
    // StartMusic plays although settings.Music is still false: the toggle acts on the source
    // directly and sets playOnAwake to match, as StopMusic does in reverse.
    music->StartMusic();
    EXPECT_TRUE(music->audiosource->isPlaying());
    EXPECT_TRUE(music->audiosource->playOnAwake);
    music->StopMusic();
    EXPECT_FALSE(music->audiosource->isPlaying());
    EXPECT_FALSE(music->audiosource->playOnAwake);
}

}  // namespace
