#pragma once

#include <string>

namespace pennantry {

// Steps of the first-run franchise tutorial, in order.
enum class TutorialState { greetings, teamInfo, teamInfo2, bytes, frontOffice, roster, summary, settings, play };

// App-wide settings that no save holds: tutorial progress and the version label.
class GlobalSettings {
public:
    void Init()
    {
        tutorialComplete = false;
        tutorialState = TutorialState::greetings;
    }
    const std::string& GetBuildString() const { return buildString; }

    bool tutorialComplete = false;
    bool tutorialInitiated = false;
    TutorialState tutorialState = TutorialState::greetings;
    std::string buildString = "v" PENNANTRY_VERSION;
};

}  // namespace pennantry
