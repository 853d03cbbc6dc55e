#pragma once

#include <memory>
#include <vector>

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "engine/scene/point.h"

namespace engine {
class LineRenderer;
class Node;
}  // namespace engine

namespace pennantry {

// The signing pad on the cheque. A press of the pointer on the pad (not on a
// button over it or beside it) starts a stroke, a line under `brush` that
// grows while the pointer is held;
// RemoveDrawings takes the strokes made so far away one second later on the
// game clock. Nothing reads the signature: it is the user's flourish.
class drawSignature : public engine::Component {
public:
    static constexpr double kClearDelaySeconds = 1.0;
    // A held pointer adds a point once it moved this far (squared) from the last one.
    static constexpr float kMinStepSquared = 9.9999994e-11f;

    void OnPointerDown(const engine::PointerEvent& e) override;
    bool HandlesPointer() const override { return true; }
    void Update() override;
    // The clear button: every stroke made so far goes a second later. The
    // list is emptied at once, so strokes drawn within that second stay.
    void RemoveDrawings();
    // A blank pad with its hint, at once (a cheque written anew).
    void ResetPad();

    // The pad's area; its top-left is the origin of every stroke's points.
    engine::Node* brush = nullptr;
    // Shown until the first stroke.
    engine::Node* signHere = nullptr;
    std::vector<engine::LineRenderer*> drawings;
    engine::LineRenderer* currentLineRenderer = nullptr;
    // Relative to `brush`.
    engine::Point2 lastPos;
    engine::Color ink{0.08f, 0.12f, 0.35f, 1};
    float width = 4;

private:
    void StartStroke(engine::Point2 at);
    void Extend(engine::Point2 at);
    // The pointer relative to the pad, kept inside it.
    engine::Point2 OnPad(engine::Point2 canvas) const;
    // A stroke with the token that tells whether it is still there.
    struct Stroke {
        engine::LineRenderer* line;
        std::weak_ptr<int> alive;
    };
    std::vector<Stroke> Strokes() const;
    void DestroyStrokes(const std::vector<Stroke>& strokes);
};

}  // namespace pennantry
