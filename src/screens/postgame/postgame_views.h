#pragma once

#include <string>

#include "engine/gfx/rect.h"

namespace engine {
class Image;
class Node;
class Text;
}  // namespace engine

namespace pennantry {

class PostGameManager;
struct LineScoreBoard;

// The post-game screen's panels and rows, with the names the manager and
// the tests use (postgame_scene.h).

// A line-score board "boxscore6" or "boxscore9": a heading row, the visitors'
// row and the home row. The cells: awayTeam9, Away_Inn9_runs1 .. 9,
// awayRuns9, awayHits9, awayErrors9, awayHrDerby9, and the same for home.
LineScoreBoard AddLineScoreBoard(engine::Node& parent, engine::Rect rect, int innings);

// One row of the players' results under `content`: "row<index>" with its
// labels "position", "name", "stats" and its experience bar "xp".
struct ResultRowLabels {
    engine::Text* position = nullptr;
    engine::Text* name = nullptr;
    engine::Text* stats = nullptr;
    engine::Image* xp = nullptr;
};
ResultRowLabels AddResultRow(engine::Node& content, int index);

// A copy of the achievement template "_achievement" under `layout`: the
// title in "text", its Bytes in "bytes".
void AddAchievementRow(engine::Node& layout, const std::string& title, int bytes);

// The level-up card "LevelUpCard" in `rect`, its widgets bound to `manager`.
void AddLevelUpCard(engine::Node& canvas, engine::Rect rect, PostGameManager& manager);

}  // namespace pennantry
