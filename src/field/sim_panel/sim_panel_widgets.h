#pragma once

#include <array>

namespace engine {
class Button;
class Image;
class Node;
class Text;
}  // namespace engine

namespace pennantry {

class TeamBadge;

// The simulation panel's widgets, set by its builder (sim_panel_view.cpp);
// a handle left null is simply not drawn.
struct SimPanelWidgets {
    // One row of the CPU batting order; `image` marks the batter due up.
    struct BatterRow {
        engine::Text* name = nullptr;
        engine::Text* hits = nullptr;
        engine::Node* image = nullptr;
    };
    // A pitcher shown by his position, his name and his stamina.
    struct PitcherRow {
        engine::Text* pos = nullptr;
        engine::Text* name = nullptr;
        engine::Image* stamina = nullptr;
    };
    // The user's pitcher now pitching, with his four tiring ratings.
    struct CurrentPitcher {
        engine::Text* pos = nullptr;
        engine::Text* name = nullptr;
        engine::Image* stamina = nullptr;
        engine::Image* velo = nullptr;
        engine::Image* control = nullptr;
        engine::Image* movement = nullptr;
    };

    std::array<BatterRow, 9> battingOrder{};
    PitcherRow cpuPitcher;
    CurrentPitcher currentPitcher;
    std::array<PitcherRow, 3> relievers{};
    engine::Text* userTeamName = nullptr;
    engine::Text* cpuTeamName = nullptr;
    // The team colours along the two teams' panels.
    engine::Image* userStripe = nullptr;
    engine::Image* cpuStripe = nullptr;
    engine::Text* inning = nullptr;
    engine::Node* inningArrow = nullptr;
    TeamBadge* homeTeamLoc = nullptr;
    TeamBadge* awayTeamLoc = nullptr;
    engine::Text* homeRuns = nullptr;
    engine::Text* awayRuns = nullptr;
    engine::Text* homeHits = nullptr;
    engine::Text* awayHits = nullptr;
    engine::Text* homeErrors = nullptr;
    engine::Text* awayErrors = nullptr;
    engine::Text* popupResult = nullptr;
    engine::Text* popupName = nullptr;
    // The runner marks of first, second and third base, and the three outs.
    std::array<engine::Node*, 3> bases{};
    std::array<engine::Node*, 3> outs{};
    engine::Button* simButton = nullptr;
    engine::Button* simInningButton = nullptr;
    engine::Button* continueButton = nullptr;
    engine::Button* changePitcherButton = nullptr;
    engine::Node* simView = nullptr;
    engine::Node* bullpenView = nullptr;
    // Today's line: IP, H, HR, ER, BB, K, ERA.
    std::array<engine::Text*, 7> todayStats{};
};

}  // namespace pennantry
