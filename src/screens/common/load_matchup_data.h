#pragma once

#include <string>

#include "engine/gfx/rect.h"
#include "engine/scene/component.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

namespace pennantry {

class Pennantry;

// The matchup preview of the day's game: both teams' places in the league's
// offense, defense and pitching rankings and their probable starters. It
// reads the user team's game of the day (the schedule in the regular season,
// the bracket pairing in the post-season); on a day without one it says so.
class LoadMatchupData : public engine::Component {
public:
    void Start() override { LoadMatchup(); }
    void LoadMatchup();

    Pennantry* pny = nullptr;
    engine::Text* myTeamName = nullptr;
    engine::Text* myOff = nullptr;
    engine::Text* myDef = nullptr;
    engine::Text* myPit = nullptr;
    engine::Text* oppTeamName = nullptr;
    engine::Text* oppOff = nullptr;
    engine::Text* oppDef = nullptr;
    engine::Text* oppPit = nullptr;
    engine::Text* pName = nullptr;
    engine::Text* pRecord = nullptr;
    engine::Text* pEra = nullptr;
    engine::Text* pK = nullptr;
    engine::Text* pBB = nullptr;
    engine::Text* oppName = nullptr;
    engine::Text* oppRecord = nullptr;
    engine::Text* oppEra = nullptr;
    engine::Text* oppK = nullptr;
    engine::Text* oppBB = nullptr;
    // Shown instead of the table on a day without a game.
    engine::Text* noGame = nullptr;
    engine::Node* table = nullptr;
};

// A titled panel "name" with the preview's table "Table" (rows of the user
// team, then the opponent, each label under the preview's own name, e.g.
// "Table/myOff", "Table/oppName") and the note "noGame".
LoadMatchupData* AddMatchupPreview(engine::Node& parent, std::string name, engine::Rect rect, Pennantry& pny,
                                   std::string title = "Matchup");

}  // namespace pennantry
