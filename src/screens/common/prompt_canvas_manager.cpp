/*
 * Swaps between two canvases and writes the prompt's labels, with each method going through a
 * check that its pointer was bound. The two display calls are mirror images, so after either one
 * exactly one of the two canvases is active. Setting a label does not show the prompt.
 */
#include "screens/common/prompt_canvas_manager.h"

#include <stdexcept>

#include "engine/scene/node.h"
#include "engine/ui/text.h"

namespace pennantry {
namespace {
// Returns the pointer as a reference, or throws a runtime_error naming the field when the builder
// left it null.
template <typename T>
T& Bound(T* p, const char* field)
{
    if (p == nullptr) {
        throw std::runtime_error(std::string("promptCanvasManager has no ") + field);
    }
    return *p;
}
}  // namespace

void promptCanvasManager::DisplayPromptCanvas()
{
    Bound(promptCanvas, "promptCanvas").SetActive(true);
    Bound(otherCanvas, "otherCanvas").SetActive(false);
}

void promptCanvasManager::DisplayOtherCanvas()
{
    Bound(promptCanvas, "promptCanvas").SetActive(false);
    Bound(otherCanvas, "otherCanvas").SetActive(true);
}

void promptCanvasManager::SetContextText(const std::string& text) { Bound(contextText, "contextText").text = text; }

void promptCanvasManager::SetConfirmationText(const std::string& text)
{
    Bound(confirmationText, "confirmationText").text = text;
}

void promptCanvasManager::SetNegativeResponseText(const std::string& text)
{
    Bound(negativeButtonText, "negativeButtonText").text = text;
}

void promptCanvasManager::SetPositiveResponseText(const std::string& text)
{
    Bound(positiveButtonText, "positiveButtonText").text = text;
}

}  // namespace pennantry
