#pragma once

#include <string>

#include "engine/gfx/rect.h"

namespace engine {
class Node;
class Scene;
class Text;
}  // namespace engine

namespace pennantry {

class GameSession;
class Pennantry;

// What the three editors share: the page with the user team's badge, the
// editor's title and how-to line, the way back to the hub and a note line;
// the save after every change; and the roster-fill rule (the team is shown
// but nothing can change).
struct EditorPage {
    engine::Node* canvas = nullptr;
    // Why a change was not kept, or that the team cannot change now.
    engine::Text* note = nullptr;
};

// The page on a new canvas; null canvas (and an error on the page) when no
// league is loaded.
EditorPage AddEditorPage(engine::Scene& scene, Pennantry& pny, const std::string& title, const std::string& howTo);

// The scene's closing objects: menu music and the focus save.
void FinishEditorScene(engine::Scene& scene, GameSession& session, Pennantry& pny);

// Between the draft and the new season the editors accept no change.
bool EditsLocked(const Pennantry& pny);

// Saves the league after a change; a failed save says so in `note` (the
// change stays in memory, and the next save keeps it).
void SaveEdit(Pennantry& pny, engine::Text& note);

namespace editor_page {
inline constexpr const char* kBack = "Canvas/Back";
inline constexpr const char* kNote = "Canvas/note";
inline constexpr const char* kTitle = "Canvas/Title";
}  // namespace editor_page

}  // namespace pennantry
