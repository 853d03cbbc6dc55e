/*
 * Drives the UI as a user would, by queueing input events and running a frame before returning.
 * The click, press and typing methods first look up the node and ask the UiSystem whether it would
 * refuse a press; a refusal leaves the reason in lastError_ and queues nothing. The raw pointer
 * and key methods skip that check. The readers take values straight from components without
 * running a frame, and throw when the node or the component they need is missing.
 */
#include "engine/ui/test_driver.h"

#include <stdexcept>
#include <utility>

#include "engine/gfx/canvas.h"
#include "engine/scene/app.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_tree.h"

namespace engine {

TestDriver::TestDriver(App& app) : app_(app) { app_.system<UiSystem>(); }

Node* TestDriver::Find(std::string_view path) const { return app_.Find(path); }

Node& TestDriver::Get(std::string_view path) const
{
    if (Node* n = Find(path)) {
        return *n;
    }
    throw std::runtime_error("no node '" + std::string(path) + "' in scene '" + app_.sceneName() + "'");
}

bool TestDriver::Refused(const Node& node, std::string_view what)
{
    UiSystem& ui = app_.system<UiSystem>();
    // A real pointer sees the laid-out screen; widgets built outside a frame
    // have not been through the layout pass yet.
    ui.Layout();
    // An empty reason means the press is accepted; lastError_ is then cleared so that an old
    // refusal is not mistaken for a new one.
    const std::string why = ui.PressRefusal(app_, node);
    if (why.empty()) {
        lastError_.clear();
        return false;
    }
    lastError_ = "'" + std::string(what) + "' " + why;
    return true;
}

Node* TestDriver::Clickable(std::string_view path)
{
    Node* n = Find(path);
    if (n == nullptr) {
        lastError_ = "no node '" + std::string(path) + "'";
        return nullptr;
    }
    return Refused(*n, path) ? nullptr : n;
}

bool TestDriver::TryPress(std::string_view path)
{
    Node* n = Clickable(path);
    if (n == nullptr) {
        return false;
    }
    // The point is kept, not the node, so Release lifts the pointer where it went down even if the
    // node has moved or gone.
    pressedAt_ = CanvasRect(*n).Center();
    pressed_ = true;
    app_.QueueInput({InputEvent::Kind::PointerDown, pressedAt_, {}});
    app_.RunFrame();
    return true;
}

void TestDriver::Release()
{
    if (!pressed_) {
        return;
    }
    pressed_ = false;
    app_.QueueInput({InputEvent::Kind::PointerUp, pressedAt_, {}});
    app_.RunFrame();
}

bool TestDriver::TryClick(std::string_view path)
{
    Node* n = Clickable(path);
    if (n != nullptr) {
        ClickAt(*n);
    }
    return n != nullptr;
}

bool TestDriver::TryClick(Node& node)
{
    if (Refused(node, node.Path())) {
        return false;
    }
    ClickAt(node);
    return true;
}

void TestDriver::ClickAt(const Node& node)
{
    const Point2 at = CanvasRect(node).Center();
    // Down and up are queued for the same frame, so a test cannot look at the state between them;
    // TryPress and Release split them when the held state matters.
    app_.QueueInput({InputEvent::Kind::PointerDown, at, {}});
    app_.QueueInput({InputEvent::Kind::PointerUp, at, {}});
    app_.RunFrame();
}

void TestDriver::Click(std::string_view path)
{
    if (!TryClick(path)) {
        throw std::runtime_error("click refused: " + lastError_);
    }
}

bool TestDriver::TryType(std::string_view path, std::string_view text, bool submit)
{
    return TypeInto(path, text, submit, false);
}

bool TestDriver::TryReplaceText(std::string_view path, std::string_view text, bool submit)
{
    return TypeInto(path, text, submit, true);
}

bool TestDriver::TypeInto(std::string_view path, std::string_view text, bool submit, bool replace)
{
    Node* n = Clickable(path);
    if (n == nullptr) {
        return false;
    }
    const auto* field = n->GetComponent<InputField>();
    if (field == nullptr) {
        lastError_ = "'" + std::string(path) + "' is not an input field";
        return false;
    }
    const Point2 at = CanvasRect(*n).Center();
    // The click has to come first, as it gives the field the focus that the keys after it depend
    // on.
    app_.QueueInput({InputEvent::Kind::PointerDown, at, {}});
    app_.QueueInput({InputEvent::Kind::PointerUp, at, {}});
    // One Backspace takes off one code point, hence characters and not bytes: a field holding "né"
    // has 3 bytes and needs 2. The count is taken before the frame runs, while the old text is
    // still there.
    const size_t erase = replace ? Utf8Length(field->text()) : 0;
    for (size_t i = 0; i < erase; ++i) {
        app_.QueueInput({InputEvent::Kind::Backspace, at, {}});
    }
    app_.QueueInput({InputEvent::Kind::Text, at, std::string(text)});
    if (submit) {
        app_.QueueInput({InputEvent::Kind::Submit, at, {}});
    }
    app_.RunFrame();
    return true;
}

void TestDriver::PressKey(Key key)
{
    InputEvent::Kind kind = InputEvent::Kind::Backspace;
    switch (key) {
    case Key::Backspace: kind = InputEvent::Kind::Backspace; break;
    case Key::Enter: kind = InputEvent::Kind::Submit; break;
    case Key::Escape: kind = InputEvent::Kind::Cancel; break;
    case Key::Tab: kind = InputEvent::Kind::FocusNext; break;
    }
    app_.QueueInput({kind, app_.pointer().position, {}});
    app_.RunFrame();
}

void TestDriver::QueueKey(InputEvent::Kind kind, ControlKey key)
{
    InputEvent e{kind, app_.pointer().position, {}};
    e.key = key;
    app_.QueueInput(std::move(e));
}

void TestDriver::PressKey(ControlKey key)
{
    // Both events go in before the frame; HoldKey and ReleaseKey spread them over separate frames.
    QueueKey(InputEvent::Kind::KeyDown, key);
    QueueKey(InputEvent::Kind::KeyUp, key);
    app_.RunFrame();
}

void TestDriver::HoldKey(ControlKey key)
{
    QueueKey(InputEvent::Kind::KeyDown, key);
    app_.RunFrame();
}

void TestDriver::ReleaseKey(ControlKey key)
{
    QueueKey(InputEvent::Kind::KeyUp, key);
    app_.RunFrame();
}

bool TestDriver::TryScroll(std::string_view path, float dy)
{
    Node* n = Find(path);
    // Unlike a click, this does not ask for a pressable node, just a shown one: the wheel goes to
    // whatever is at its centre.
    if (n == nullptr || !n->ActiveInHierarchy()) {
        lastError_ = n == nullptr ? "no node '" + std::string(path) + "'" : "'" + std::string(path) + "' is hidden";
        return false;
    }
    UiSystem& ui = app_.system<UiSystem>();
    ui.Layout();
    const Point2 at = CanvasRect(*n).Center();
    // The receiver may be a widget inside the list, so the search goes upwards from it.
    // ScrollViewAround accepts a null receiver and returns null for it.
    if (ScrollViewAround(ui.ReceiverAt(app_, at)) == nullptr) {
        lastError_ = "no scroll list takes the wheel at the centre of '" + std::string(path) + "'";
        return false;
    }
    lastError_.clear();
    // The scroll event carries the amount where others carry a position, so the move before it is
    // what puts the pointer over the list.
    app_.QueueInput({InputEvent::Kind::PointerMove, at, {}});
    app_.QueueInput({InputEvent::Kind::Scroll, {0, dy}, {}});
    app_.RunFrame();
    return true;
}

void TestDriver::PointerDown(Point2 p)
{
    // Leaves pressed_ alone, so Release will not end this press; PointerUp does.
    app_.QueueInput({InputEvent::Kind::PointerDown, p, {}});
    app_.RunFrame();
}

void TestDriver::PointerMove(Point2 p)
{
    app_.QueueInput({InputEvent::Kind::PointerMove, p, {}});
    app_.RunFrame();
}

void TestDriver::PointerUp(Point2 p)
{
    app_.QueueInput({InputEvent::Kind::PointerUp, p, {}});
    app_.RunFrame();
}

void TestDriver::Frames(int count) { app_.RunFrames(count); }

std::vector<Node*> TestDriver::Clickables() const
{
    UiSystem& ui = app_.system<UiSystem>();
    ui.Layout();
    std::vector<Node*> out;
    ForEachUiNode(app_, [&](Node& node, const Rect&) {
        if (TakesPointer(node) && ui.PressRefusal(app_, node).empty()) {
            out.push_back(&node);
        }
    });
    return out;
}

std::string TestDriver::ReadText(std::string_view path) const
{
    Node& n = Get(path);
    // A Text wins over an InputField when the node has both. An empty field reads as empty, not as
    // its placeholder.
    if (const auto* t = n.GetComponent<Text>()) {
        return t->text;
    }
    if (const auto* f = n.GetComponent<InputField>()) {
        return f->text();
    }
    throw std::runtime_error("'" + std::string(path) + "' has no text");
}

namespace {
const Image& ImageAt(const TestDriver& d, std::string_view path)
{
    const auto* img = d.Get(path).GetComponent<Image>();
    if (img == nullptr) {
        throw std::runtime_error("'" + std::string(path) + "' has no image");
    }
    return *img;
}
}  // namespace

float TestDriver::ReadFill(std::string_view path) const
{
    Node& n = Get(path);
    // The bar may be the node itself or what its Find gives for "Fill". An Image with no fill
    // method is passed over, so a plain background does not hide the amount of the bar inside it.
    for (const Node* at : {static_cast<const Node*>(&n), static_cast<const Node*>(n.Find("Fill"))}) {
        const auto* img = at != nullptr ? at->GetComponent<Image>() : nullptr;
        if (img != nullptr && img->fillMethod != Image::Fill::None) {
            return img->fillAmount();
        }
    }
    throw std::runtime_error("'" + std::string(path) + "' is no fill bar");
}

Color TestDriver::ReadColor(std::string_view path) const
{
    Node& n = Get(path);
    if (const auto* img = n.GetComponent<Image>()) {
        // This is the colour as set on the component; Image::Draw still tints it when the node has
        // a Button.
        return img->color;
    }
    if (const auto* t = n.GetComponent<Text>()) {
        return t->color;
    }
    throw std::runtime_error("'" + std::string(path) + "' has no colour");
}

std::string TestDriver::ReadSprite(std::string_view path) const { return ImageAt(*this, path).spriteId(); }

bool TestDriver::Visible(std::string_view path) const
{
    Node* n = Find(path);
    return n != nullptr && n->ActiveInHierarchy();
}

bool TestDriver::Interactable(std::string_view path) const
{
    Node* n = Find(path);
    // The qualifier is needed: inside the class the plain name finds this member, which takes a
    // path.
    return n != nullptr && engine::Interactable(*n);
}

const std::string& TestDriver::SceneName() const { return app_.sceneName(); }

}  // namespace engine
