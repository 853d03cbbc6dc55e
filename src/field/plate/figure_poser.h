#pragma once

#include <string>
#include <vector>

#include "engine/gfx/sprite.h"
#include "engine/scene/component.h"

namespace engine {
class Animator;
class SpriteRenderer;
}  // namespace engine

namespace pennantry {

// Shows a figure's drawing for the moment of its animation: the last pose
// of the playing state whose time has come.
class FigurePoser : public engine::Component {
public:
    struct Pose {
        std::string state;
        float fromSeconds = 0;
        engine::SpriteRef sprite;
    };

    FigurePoser(const engine::Animator& animator, engine::SpriteRenderer& renderer, std::vector<Pose> poses)
        : animator_(animator), renderer_(renderer), poses_(std::move(poses))
    {
    }

    void Update() override;

private:
    const engine::Animator& animator_;
    engine::SpriteRenderer& renderer_;
    std::vector<Pose> poses_;  // by state, in time order
};

}  // namespace pennantry
