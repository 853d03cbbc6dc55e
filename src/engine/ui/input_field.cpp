/*
 * Keeps the text of an input field and filters whatever is put into it. Typed and set text both
 * pass through Filter, so text_ holds whole code points that met the rules in force at entry.
 * Focus is not changed here but asked of the UiSystem, which is a friend and can write the private
 * focus state.
 */
#include "engine/ui/input_field.h"

#include "engine/core/utf8.h"
#include "engine/scene/app.h"
#include "engine/gfx/canvas.h"
#include "engine/ui/ui_system.h"

namespace engine {

size_t Utf8Length(std::string_view s)
{
    size_t n = 0;
    for (unsigned char c : s) {
        // Continuation bytes have the form 10xxxxxx, so counting the others counts code points:
        // the two bytes C3 A9 give 1.
        n += (c & 0xC0) != 0x80 ? 1 : 0;
    }
    return n;
}

void Utf8PopBack(std::string& s)
{
    while (!s.empty()) {
        const unsigned char c = static_cast<unsigned char>(s.back());
        s.pop_back();
        if ((c & 0xC0) != 0x80) {
            return;
        }
    }
}

std::string InputField::Filter(std::string_view utf8, size_t existing) const
{
    std::string out;
    size_t count = existing;
    for (size_t i = 0; i < utf8.size();) {
        const size_t begin = i;
        // NextCodePoint moves i past the character; the loop has no step of its own.
        const char32_t cp = NextCodePoint(utf8, i);
        if (cp == 0xFFFD || cp < 0x20 || cp == 0x7F) {
            continue;  // control characters and broken bytes never enter
        }
        // Refused characters do not use up the limit. With a limit of 5 and 3 existing, "abc" adds
        // "ab"; a limit of 0 or less is no limit.
        if (characterLimit > 0 && count >= static_cast<size_t>(characterLimit)) {
            break;
        }
        if (acceptChar && !acceptChar(cp)) {
            continue;
        }
        out.append(utf8.substr(begin, i - begin));
        ++count;
    }
    return out;
}

void InputField::SetTextWithoutNotify(std::string_view text) { text_ = Filter(text, 0); }

void InputField::SetText(std::string_view text)
{
    const std::string before = text_;
    SetTextWithoutNotify(text);
    if (text_ != before) {
        onValueChanged.Invoke(text_);
    }
}

void InputField::Type(std::string_view utf8)
{
    const std::string add = Filter(utf8, Utf8Length(text_));
    if (add.empty()) {
        return;
    }
    text_ += add;
    onValueChanged.Invoke(text_);
}

void InputField::Backspace()
{
    if (text_.empty()) {
        return;
    }
    Utf8PopBack(text_);
    onValueChanged.Invoke(text_);
}

void InputField::Focus()
{
    if (focused_ || !interactable) {
        return;
    }
    node().app().system<UiSystem>().SetFocus(this);
}

void InputField::EndEdit()
{
    if (!focused_) {
        return;
    }
    node().app().system<UiSystem>().SetFocus(nullptr);
}

void InputField::OnPointerClick(const PointerEvent&) { Focus(); }

void InputField::OnDestroy()
{
    if (focused_) {
        // Drops the focus so that the UiSystem does not keep pointing at a destroyed field.
        node().app().system<UiSystem>().SetFocus(nullptr);
    }
}

void InputField::Draw(DrawList& list) const
{
    const Rect r = CanvasRect(node());
    const float pad = 8;
    auto& cmd = list.Add(DrawCommand::Kind::Text);
    cmd.dest = {r.x + pad, r.y, r.w - 2 * pad, r.h};
    cmd.fontSize = fontSize;
    cmd.wrap = false;
    cmd.valign = TextVAlign::Middle;
    if (text_.empty()) {
        cmd.text = placeholder;
        cmd.color = placeholderColor;
    } else {
        cmd.text = text_;
        cmd.color = textColor;
    }
    // Replaces the placeholder too: an empty focused field shows just the caret.
    if (focused_) {
        // A caret after the text; the backend places it by measuring.
        cmd.text = text_ + "|";
        cmd.color = textColor;
    }
}

}  // namespace engine
