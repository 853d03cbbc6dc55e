#pragma once

#include <string>

#include "engine/core/material.h"
#include "engine/gfx/rect.h"
#include "engine/gfx/sprite.h"
#include "engine/scene/component.h"

namespace engine {
class Image;
class Node;
}  // namespace engine

namespace pennantry {

class Player;
class Team;

// The layered portrait of a player in a team's uniform, or in the free-agent
// look when it never had a team. Every reference is set by its builder.
class PlayerDisplay : public engine::Component {
public:
    // A non-null team replaces `team`; a null one keeps the one shown before.
    void Init(Team* t, Player* p);
    void DisplayPlayer();

    Player* player = nullptr;
    Team* team = nullptr;
    engine::Image* background = nullptr;
    engine::Image* head = nullptr;
    engine::Image* hair = nullptr;
    engine::Image* eyeblack = nullptr;
    engine::Image* earings = nullptr;
    engine::Image* facialhair = nullptr;
    engine::Image* hat = nullptr;
    engine::Image* jersey = nullptr;
    engine::Image* necklace = nullptr;
    engine::Image* hatShadow = nullptr;
    engine::SpriteRef M14Hat, M2Hat, M3Hat, F12Hat, F3Hat;
    engine::SpriteRef M14HatShadow, M2HatShadow, M3HatShadow, F12HatShadow, F3HatShadow;
    const engine::Material* FAHat = nullptr;
    const engine::Material* FAJersey = nullptr;
};

// Child names of a portrait made by AddPlayerDisplay, bottom layer first.
namespace portrait_nodes {
inline constexpr const char* kBackground = "background";
inline constexpr const char* kHead = "head";
inline constexpr const char* kHair = "hair";
inline constexpr const char* kJersey = "jersey";
inline constexpr const char* kNecklace = "necklace";
inline constexpr const char* kFacialHair = "facialhair";
inline constexpr const char* kEyeblack = "eyeblack";
inline constexpr const char* kEarings = "earings";
inline constexpr const char* kHatShadow = "hatShadow";
inline constexpr const char* kHat = "hat";
}  // namespace portrait_nodes

// A portrait widget at `rect` under `parent`: a background and the layers,
// with the cap sprites and the free-agent materials bound.
PlayerDisplay* AddPlayerDisplay(engine::Node& parent, std::string name, engine::Rect rect);

}  // namespace pennantry
