/*
 * Registers cameras with the app between Awake and OnDestroy, and maps points between world and
 * canvas. The mappings read the node's position and the orthographic size on every call, so a
 * moved camera counts at once.
 */
#include "engine/gfx/camera.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/scene/app.h"

namespace engine {

void Camera::Awake()
{
    // Written as a negation so that NaN fails too; throwing before the push keeps a bad camera out
    // of the registry.
    if (!(orthographicSize > 0) || !std::isfinite(orthographicSize)) {
        throw std::invalid_argument("camera '" + node().Path() + "': orthographic size must be above 0");
    }
    node().app().system<CameraRegistry>().cameras_.push_back(this);
}

void Camera::OnDestroy()
{
    // The registry holds plain pointers, so a camera left in it would dangle.
    std::erase(node().app().system<CameraRegistry>().cameras_, this);
}

Point2 Camera::Center() const
{
    return node().WorldPosition();
}

Point2 Camera::HalfExtents() const
{
    return {orthographicSize * kCanvasWidth / kCanvasHeight, orthographicSize};
}

Point2 Camera::WorldToScreen(Point2 world) const
{
    const Point2 c = Center();
    const float ppu = PixelsPerUnit();
    // With the camera at (0, 0) and size 5 a unit is 72 pixels, so world (1, 1) lands on (712,
    // 288).
    return {kCanvasWidth / 2 + (world.x - c.x) * ppu, kCanvasHeight / 2 - (world.y - c.y) * ppu};
}

Point2 Camera::ScreenToWorld(Point2 canvas) const
{
    const Point2 c = Center();
    const float ppu = PixelsPerUnit();
    return {c.x + (canvas.x - kCanvasWidth / 2) / ppu, c.y - (canvas.y - kCanvasHeight / 2) / ppu};
}

bool Camera::Sees(Point2 world) const
{
    const Point2 c = Center();
    const Point2 h = HalfExtents();
    return std::fabs(world.x - c.x) <= h.x && std::fabs(world.y - c.y) <= h.y;
}

Camera* Camera::Current(App& app)
{
    const CameraRegistry* registry = app.FindSystem<CameraRegistry>();
    return registry != nullptr ? registry->Current() : nullptr;
}

Camera* CameraRegistry::Current() const
{
    Camera* best = nullptr;
    for (Camera* c : cameras_) {
        // The list is in waking order, so >= gives a tie in depth to the later camera.
        if (c->IsOn() && (best == nullptr || c->depth >= best->depth)) {
            best = c;
        }
    }
    return best;
}

}  // namespace engine
