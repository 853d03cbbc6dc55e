#pragma once

#include <string>
#include <vector>

#include "engine/gfx/sprite.h"
#include "engine/scene/component.h"
#include "engine/scene/instance.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

namespace pennantry {

class Achievements;
class Bytes;
class FranchiseManager;
class GeneralManager;
class GlobalSettings;
class Pennantry;
class Schedule;
class buttonPressed;

// The league summary: the user's season, the manager's career and the
// milestones, one tab at a time. It reads the league and changes only the
// milestones it finds reached (paying their rewards).
class LeagueSummaryManager : public engine::Component {
public:
    static inline engine::InstanceSlot<LeagueSummaryManager> Instance;

    // The tabs as ChangeTab takes them.
    static constexpr int kAchievementsTab = 1;
    static constexpr int kManagerTab = 2;
    static constexpr int kSeasonTab = 3;

    void Awake() override;
    void Start() override;
    // Shows tab `i` (1 achievements, 2 manager, 3 season); other values do nothing.
    void ChangeTab(int i);

    // The manager tab's rate lines from the career record: "Win %: " over
    // every game managed, played or simulated ("NA" before the first), and
    // the batting rates over the at-bats (0.000 before the first).
    static std::string WinPercentageText(const GeneralManager& gm);
    static std::string AvgText(const GeneralManager& gm);
    static std::string ObpText(const GeneralManager& gm);
    static std::string SlgText(const GeneralManager& gm);

    Achievements* achievements = nullptr;
    GeneralManager* GM = nullptr;
    GlobalSettings* gSettings = nullptr;
    Pennantry* pny = nullptr;
    Schedule* schedule = nullptr;
    FranchiseManager* franchise = nullptr;
    Bytes* bytes = nullptr;
    buttonPressed* managerButton = nullptr;
    buttonPressed* seasonButton = nullptr;
    buttonPressed* achievementsButton = nullptr;
    engine::Node* managerGO = nullptr;
    engine::Node* seasonGO = nullptr;
    engine::Node* achievementsGO = nullptr;
    engine::Text* versionString = nullptr;
    // One row per milestone: a text child "Text" and a check image "Image".
    std::vector<engine::Node*> achievementsList;
    engine::SpriteRef isChecked;
    engine::SpriteRef isUnchecked;
    // One label per game-result line, hidden until it has one.
    std::vector<engine::Text*> gameResults;
    engine::Text *team = nullptr, *year = nullptr, *record = nullptr, *rundiff = nullptr, *runsScored = nullptr,
                 *runsAllowed = nullptr, *bytesEarned = nullptr, *bytesSpent = nullptr, *bytesPurchased = nullptr;
    engine::Text *managerName = nullptr, *managerSeasons = nullptr, *managerRecord = nullptr, *managerDif = nullptr,
                 *managerGP = nullptr, *managerGS = nullptr, *managerPlayoffs = nullptr,
                 *managerChampionships = nullptr, *managerWinPercentage = nullptr, *managerHits = nullptr,
                 *managerHrs = nullptr, *managerAvg = nullptr, *managerObp = nullptr, *managerSlg = nullptr,
                 *managerSB = nullptr;

private:
    void DrawAchievements();
    void DrawManager();
    void DrawSeason();
};

}  // namespace pennantry
