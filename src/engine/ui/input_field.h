#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/color.h"
#include "engine/gfx/draw_list.h"
#include "engine/scene/component.h"
#include "engine/ui/ui_event.h"

namespace engine {

// A one-line text input. A click or Tab focuses it (the UI system then sends
// it the keyboard); typing changes the text and calls `onValueChanged`;
// Enter, Tab, a click elsewhere or EndEdit() calls `onEndEdit`, and Escape
// does too after putting back the text the field had when it gained the
// focus. When empty it shows the placeholder. Put an Image on the same node
// for its background.
class InputField : public Component, public Drawable {
public:
    std::string placeholder;
    int fontSize = 24;
    Color textColor{0.1f, 0.1f, 0.12f, 1};
    Color placeholderColor{0.45f, 0.45f, 0.5f, 1};
    // In characters (code points); 0 for no limit.
    int characterLimit = 0;
    // Refuses characters at entry (names and codes that go into a save).
    std::function<bool(char32_t)> acceptChar;
    bool interactable = true;
    UiEvent<const std::string&> onValueChanged;
    UiEvent<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    // Sets the text (cut to the limit) and reports a change.
    void SetText(std::string_view text);
    void SetTextWithoutNotify(std::string_view text);
    // Keyboard entry: characters are checked one by one.
    void Type(std::string_view utf8);
    void Backspace();
    void Focus();
    void EndEdit();
    bool focused() const { return focused_; }

    bool HandlesPointer() const override { return true; }
    void OnPointerClick(const PointerEvent& e) override;
    void OnDestroy() override;
    void Draw(DrawList& list) const override;

private:
    friend class UiSystem;
    std::string Filter(std::string_view utf8, size_t existing) const;

    std::string text_;
    // What Escape gives back: the text when the field gained the focus.
    std::string textAtFocus_;
    bool focused_ = false;
};

// UTF-8 helpers for text entry.
size_t Utf8Length(std::string_view s);
void Utf8PopBack(std::string& s);

}  // namespace engine
