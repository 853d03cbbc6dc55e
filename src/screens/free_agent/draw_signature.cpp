/*
 * Turns pointer presses and drags into line strokes under the pad's node. A press opens a stroke,
 * Update extends it while the pointer is held, and release ends it. Strokes are removed either at
 * once or after a delay, and a life token kept with each one lets a late removal skip those
 * already gone.
 */
#include "screens/free_agent/draw_signature.h"

#include <algorithm>
#include <string>

#include "engine/gfx/sprite_renderer.h"
#include "engine/scene/app.h"
#include "engine/scene/node.h"

namespace pennantry {

void drawSignature::OnPointerDown(const engine::PointerEvent& e) { StartStroke(OnPad(e.position)); }

void drawSignature::Update()
{
    const engine::PointerState& pointer = engine::Pointer();
    if (!pointer.held) {
        currentLineRenderer = nullptr;
    } else if (currentLineRenderer != nullptr && !pointer.downThisFrame) {
        // The frame of the press is left out because StartStroke places that frame's points.
        Extend(OnPad(pointer.position));
    }
}

void drawSignature::StartStroke(engine::Point2 at)
{
    if (signHere != nullptr) {
        signHere->SetActive(false);
    }
    // The count restarts at 0 after a clear, so names can repeat while old strokes wait to go;
    // removal works by pointer, not by name.
    engine::Node* stroke = brush->AddChild("stroke" + std::to_string(drawings.size()));
    auto* line = stroke->AddComponent<engine::LineRenderer>();
    line->color = ink;
    line->width = width;
    // Two points at the press, so a tap leaves a dot's worth of line.
    line->AddPoint(at);
    line->AddPoint(at);
    drawings.push_back(line);
    currentLineRenderer = line;
    lastPos = at;
}

void drawSignature::Extend(engine::Point2 at)
{
    const float dx = at.x - lastPos.x;
    const float dy = at.y - lastPos.y;
    // A pointer at rest gives 0 and adds nothing; a move of 1 unit gives 1 and adds a point.
    // lastPos changes only with an added point, so tiny moves add up.
    if (dx * dx + dy * dy >= kMinStepSquared) {
        currentLineRenderer->AddPoint(at);
        lastPos = at;
    }
}

void drawSignature::RemoveDrawings()
{
    // Taken aside now: a stroke begun before the second is up is not among them.
    std::vector<Stroke> going = Strokes();
    drawings.clear();
    Invoke(kClearDelaySeconds, [this, going] { DestroyStrokes(going); });
}

void drawSignature::ResetPad()
{
    DestroyStrokes(Strokes());
    drawings.clear();
    if (signHere != nullptr) {
        signHere->SetActive(true);
    }
}

std::vector<drawSignature::Stroke> drawSignature::Strokes() const
{
    std::vector<Stroke> strokes;
    strokes.reserve(drawings.size());
    for (engine::LineRenderer* line : drawings) {
        strokes.push_back({line, line->LifeToken()});
    }
    return strokes;
}

void drawSignature::DestroyStrokes(const std::vector<Stroke>& strokes)
{
    for (const Stroke& stroke : strokes) {
        // A pad reset in the meantime took it already.
        if (stroke.alive.expired() || stroke.line->node().destroyed()) {
            continue;
        }
        // A stroke cleared while still being drawn must be let go here, or the next Update would
        // extend a destroyed line.
        if (stroke.line == currentLineRenderer) {
            currentLineRenderer = nullptr;
        }
        engine::Destroy(stroke.line->node());
    }
}

engine::Point2 drawSignature::OnPad(engine::Point2 canvas) const
{
    const engine::Point2 origin = brush->WorldPosition();
    // On a pad 440 wide, a pointer 500 right of its origin gives x = 440, so the stroke follows
    // the edge.
    return {std::clamp(canvas.x - origin.x, 0.0f, brush->size.x), std::clamp(canvas.y - origin.y, 0.0f, brush->size.y)};
}

}  // namespace pennantry
