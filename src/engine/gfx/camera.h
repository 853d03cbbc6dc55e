#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/point.h"
#include "engine/scene/system.h"

namespace engine {

class App;

// A field camera: an orthographic view of the world, centred on its node's
// world position, onto the 1280 x 720 canvas (y grows upward in the world
// and downward on the canvas). A scene may hold several; the one that draws
// is the enabled camera on a shown node with the highest depth (the newest
// on a tie), so switching cameras is showing one node and hiding another.
// Game code moves a camera by moving its node, any time in the frame.
class Camera : public Component {
public:
    static constexpr float kCanvasWidth = 1280;
    static constexpr float kCanvasHeight = 720;

    Camera() = default;
    explicit Camera(float orthographicSizeIn, int depthIn = 0) : orthographicSize(orthographicSizeIn), depth(depthIn) {}

    void Awake() override;
    void OnDestroy() override;

    /* MAPPING */
    // Canvas pixels per world unit.
    float PixelsPerUnit() const { return kCanvasHeight / (2 * orthographicSize); }
    Point2 WorldToScreen(Point2 world) const;
    // A canvas position (a pointer) as the world point under it.
    Point2 ScreenToWorld(Point2 canvas) const;
    // The world point at the canvas centre.
    Point2 Center() const;
    // Half the visible world width and height.
    Point2 HalfExtents() const;
    bool Sees(Point2 world) const;

    /* SELECTION */
    // Enabled and on a shown node.
    bool IsOn() const { return ActiveAndEnabled(); }
    // The camera that draws this frame, or null when every one is off.
    static Camera* Current(App& app);

    // Half the visible world height, in world units; must be above 0.
    float orthographicSize = 5;
    int depth = 0;
    // The field's sprites (the players, the ball) are drawn this much larger
    // than their world size, each round its own place, so that they stay
    // readable in a wide view; positions are not scaled.
    float spriteScale = 1;
};

// Keeps the app's cameras in creation order for Camera::Current.
class CameraRegistry : public System {
public:
    Camera* Current() const;

private:
    friend class Camera;

    std::vector<Camera*> cameras_;
};

}  // namespace engine
