#pragma once

#include <memory>

#include "engine/core/color.h"
#include "engine/core/material.h"
#include "engine/gfx/draw_list.h"
#include "engine/gfx/sprite.h"
#include "engine/scene/component.h"

namespace engine {

// Draws a sprite on the field, centred on its node's world position, sized by
// the sprite's pixels per unit and the node's scale (negative mirrors). A
// material tints the sprite's mask layers (uniform colours, skin tone).
//
// The shared material (a team's jersey) is drawn as it stands, and many
// sprites may share it. A sprite that is recoloured on its own (a player's
// skin tone) asks for material(): its own copy, made from the shared one the
// first time, so that no other sprite changes with it.
class SpriteRenderer : public Component, public Drawable {
public:
    SpriteRef sprite;
    Color color{1, 1, 1, 1};
    int sortingOrder = 0;
    bool flipX = false;
    // At node scale 1 drawn at least this many canvas pixels wide, so that a
    // small thing stays in sight in a wide view; the node's scale still
    // applies on top. 0: true to the view.
    float minPixels = 0;

    /* MATERIAL */
    // Draws with `shared` from now on; any copy of this sprite's own is dropped.
    void SetSharedMaterial(const Material* shared);
    const Material* sharedMaterial() const { return shared_; }
    // This sprite's own material: on first use a copy of the shared one as it
    // stands then (or an empty one), which later changes of the shared one
    // do not reach.
    Material& material();
    bool hasOwnMaterial() const { return own_ != nullptr; }
    // What the sprite is drawn with: its own material, else the shared one.
    const Material* drawnMaterial() const { return own_ ? own_.get() : shared_; }

    void Draw(DrawList& list) const override;
    int SortingOrder() const override { return sortingOrder; }

private:
    const Material* shared_ = nullptr;
    std::unique_ptr<Material> own_;
};

// A polyline through a growing list of points (the signing pad). Points are
// relative to the node: canvas pixels under a canvas, world units on the field.
class LineRenderer : public Component, public Drawable {
public:
    Color color{0.1f, 0.1f, 0.15f, 1};
    float width = 4;
    int sortingOrder = 0;

    void AddPoint(Point2 p) { points_.push_back(p); }
    void Clear() { points_.clear(); }
    size_t positionCount() const { return points_.size(); }
    const std::vector<Point2>& points() const { return points_; }

    void Draw(DrawList& list) const override;
    int SortingOrder() const override { return sortingOrder; }

private:
    std::vector<Point2> points_;
};

}  // namespace engine
