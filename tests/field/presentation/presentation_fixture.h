#pragma once

// A played game on the headless harness (stand-ins at the plate, as the
// game's tests have them) with every sound the game plays recorded by clip.

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_output.h"
#include "field/game/game_fixture.h"
#include "field/presentation/umpire.h"
#include "field/presentation/umpire_manager.h"

namespace pennantry::presentation_test {

struct RecordingOutput : engine::AudioOutput {
    explicit RecordingOutput(std::vector<std::string>* out) : played(out) {}
    int Play(const engine::AudioClipRef& clip, bool, float) override
    {
        played->push_back(clip->id);
        return static_cast<int>(played->size());
    }
    void Stop(int) override {}
    void SetVolume(int, float) override {}
    std::vector<std::string>* played;
};

class PresentationTest : public game_test::GameTest {
protected:
    PresentationTest()
        : GameTest(Setup(false)), previous_(engine::SetAudioOutput(std::make_unique<RecordingOutput>(&played)))
    {
        harness->Open();
    }
    ~PresentationTest() override { engine::SetAudioOutput(std::move(previous_)); }

    UmpireManager& umpires() { return *UmpireManager::Instance; }
    Umpire& home() { return *umpires().home; }
    // The bubbles up, first, second, third, home ("" where none is).
    std::vector<std::string> Bubbles()
    {
        std::vector<std::string> out;
        for (int b = 1; b <= 4; ++b) {
            out.emplace_back(umpires().AtBase(b)->bubbleShown());
        }
        return out;
    }

    std::vector<std::string> played;

private:
    std::unique_ptr<engine::AudioOutput> previous_;
};

}  // namespace pennantry::presentation_test
