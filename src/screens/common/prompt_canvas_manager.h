#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

namespace pennantry {

// A yes/no prompt: shows the prompt panel in place of the rest of the screen
// and sets its four labels. Only controls bound by the builder call it.
class promptCanvasManager : public engine::Component {
public:
    void DisplayPromptCanvas();
    void DisplayOtherCanvas();
    void SetContextText(const std::string& text);
    void SetConfirmationText(const std::string& text);
    void SetNegativeResponseText(const std::string& text);
    void SetPositiveResponseText(const std::string& text);

    engine::Node* promptCanvas = nullptr;
    engine::Node* otherCanvas = nullptr;
    engine::Text* contextText = nullptr;
    engine::Text* confirmationText = nullptr;
    engine::Text* negativeButtonText = nullptr;
    engine::Text* positiveButtonText = nullptr;
    // Held for the screens that share this panel; never read here.
    const std::vector<std::string>* injuries = nullptr;
    const std::vector<std::string>* breakingNews = nullptr;
    const std::vector<std::string>* postgame = nullptr;
};

}  // namespace pennantry
